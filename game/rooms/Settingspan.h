#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "game/rooms/SettingsLinks.h"

namespace engine {
class GameObject;
}

namespace game {

// The settings button's pop-up: the pet's name field and the links to the maker's pages and
// sibling apps. While it is open the pet waits in "Settings", silent, and the gift is hidden.
class Settingspan : public engine::Component {
public:
  engine::GameObject* SetPopUp = nullptr;
  // Build settings; the scene gives them.
  SettingsLinks links;

  void OpenSet();
  void QuitSettings();
  void MoreGames();
  void Privacy();
  // The sibling apps' store pages: one button each, and a second one for the first three.
  void App1();
  void App2();
  void App3();
  void App4();
  void App1Icon();
  void App2Icon();
  void App3Icon();

  void onStart() override;

  ENGINE_OPERATIONS(Settingspan, ENGINE_OP(OpenSet), ENGINE_OP(QuitSettings), ENGINE_OP(MoreGames),
                    ENGINE_OP(Privacy), ENGINE_OP(App1), ENGINE_OP(App2), ENGINE_OP(App3), ENGINE_OP(App4),
                    ENGINE_OP(App1Icon), ENGINE_OP(App2Icon), ENGINE_OP(App3Icon))

private:
  void openSiblingApp(size_t index) const;
};

}  // namespace game
