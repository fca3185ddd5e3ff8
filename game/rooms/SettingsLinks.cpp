/*
 * Reads the addresses behind the settings links from a JSON text and opens them on request. load
 * fetches the text and hands it to parse, which fills one SettingsLinks field by field through
 * member and address. A bad entry costs only itself: it is logged with its path in the document
 * and left empty, and the rest is still read. open then treats an empty address as a link that
 * does nothing.
 */
#include "game/rooms/SettingsLinks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

using nlohmann::json;

// The address at `member`, or empty with a log line naming what is wrong with it.
std::string address(const json& value, std::string_view source, const std::string& path) {
  if (!value.is_string()) {
    engine::Log::warning(std::string(source) + ": " + path + " must be a string holding an address");
    return {};
  }
  std::string text = value.get<std::string>();
  // Checked while reading, so an address that cannot be opened is reported with its place in the
  // file and never reaches open.
  if (!engine::Application::isOpenableUrl(text)) {
    engine::Log::warning(std::string(source) + ": " + path + " must be an http or https address");
    return {};
  }
  return text;
}

std::string member(const json& object, std::string_view source, const std::string& where, const char* name) {
  // At the top level where is empty and the path is just the name; inside an app it becomes, for
  // example, "siblingApps[1].address".
  const std::string path = where.empty() ? name : where + "." + name;
  const auto it = object.find(name);
  if (it == object.end()) {
    engine::Log::warning(std::string(source) + ": " + path + " is missing");
    return {};
  }
  return address(*it, source, path);
}

void readSiblingApps(const json& document, std::string_view source, SettingsLinks& links) {
  const auto apps = document.find("siblingApps");
  // The count must match exactly, since the loop below indexes both the JSON array and the fixed
  // links.siblingApps by the same i. A shorter or longer list is dropped whole.
  if (apps == document.end() || !apps->is_array() || apps->size() != SettingsLinks::kSiblingApps) {
    engine::Log::warning(std::string(source) + ": siblingApps must be an array of " +
                         std::to_string(SettingsLinks::kSiblingApps) + " apps");
    return;
  }
  for (size_t i = 0; i < SettingsLinks::kSiblingApps; ++i) {
    const json& app = (*apps)[i];
    const std::string where = "siblingApps[" + std::to_string(i) + "]";
    if (!app.is_object()) {
      engine::Log::warning(std::string(source) + ": " + where + " must be an object with a title and an address");
      // The slot keeps its defaults and the later apps keep their own positions.
      continue;
    }
    const auto title = app.find("title");
    // A missing or mistyped title is passed over without a log line, and the default title stays.
    if (title != app.end() && title->is_string()) links.siblingApps[i].title = title->get<std::string>();
    const auto icon = app.find("icon");
    if (icon != app.end()) {
      // The path comes from the document, so it is stored only if isSafePath accepts it. An absent
      // icon is allowed and not logged.
      if (icon->is_string() && engine::Resources::isSafePath(icon->get<std::string>()))
        links.siblingApps[i].icon = icon->get<std::string>();
      else
        engine::Log::warning(std::string(source) + ": " + where + ".icon must be a picture path inside the art");
    }
    links.siblingApps[i].address = member(app, source, where, "address");
  }
}

}  // namespace

SettingsLinks SettingsLinks::load(std::string_view path) {
  const auto text = engine::Resources::readText(path);
  if (!text) {
    engine::Log::warning(std::string(path) + ": no link addresses, the settings links open nothing");
    return {};
  }
  return parse(*text, path);
}

SettingsLinks SettingsLinks::parse(std::string_view text, std::string_view source) {
  SettingsLinks links;
  // The false turns exceptions off: broken JSON gives a discarded value, which is not an object
  // and so is caught by the next test together with valid JSON of another kind.
  const json document = json::parse(text, nullptr, false);
  if (!document.is_object()) {
    engine::Log::warning(std::string(source) + ": not a JSON object, the settings links open nothing");
    return links;
  }
  links.developerPage = member(document, source, {}, "developerPage");
  links.privacyPage = member(document, source, {}, "privacyPage");
  readSiblingApps(document, source, links);
  return links;
}

void SettingsLinks::open(const std::string& address, std::string_view what) {
  if (address.empty()) {
    engine::Log::warning("Settings: no address for " + std::string(what));
    return;
  }
  engine::Application::openUrl(address);
}

}  // namespace game
