#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

// The addresses behind the settings pop-up's link buttons, a setting of the build kept in
// assets/settings/links.json:
//   {"developerPage": "https://...", "privacyPage": "https://...",
//    "siblingApps": [four of {"title": "...", "icon": "ui/...", "address": "https://..."}]}
// Only http and https addresses are kept; anything else is logged and its button opens nothing.
// An icon (a picture under assets/art, optional) must be a safe resource path or is left out.
class SettingsLinks {
public:
  static constexpr const char* kPath = "settings/links.json";
  static constexpr size_t kSiblingApps = 4;

  struct SiblingApp {
    std::string title;
    std::string icon;
    std::string address;
  };

  std::string developerPage;
  std::string privacyPage;
  std::array<SiblingApp, kSiblingApps> siblingApps;

  // A missing or broken file is logged and gives no links; the rest of the game is untouched.
  static SettingsLinks load(std::string_view path = kPath);
  // `source` names the text in log lines.
  static SettingsLinks parse(std::string_view text, std::string_view source);

  // Opens the address in the browser or store app; an empty one is logged as `what`.
  static void open(const std::string& address, std::string_view what);
};

}  // namespace game
