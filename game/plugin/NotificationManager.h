#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Hands the plugin one notification request whenever the house is left: when this object
// goes with its scene and when the app quits.
class NotificationManager : public engine::Component {
public:
  // The first one created (and still there).
  static NotificationManager* instance;
  static void resetStatics() { instance = nullptr; }

  std::array<float, 4> ListFloats{};
  int32_t IsSleep = 0;
  int32_t isNotifx = 0;

  // Sent only while the house is the loaded scene.
  void SetNotifs();
  // The four slots, IsSleep and isNotifx joined by "_".
  std::string request() const;

  void onCreate() override;
  void onQuit() override;
  void onDisable() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(NotificationManager, ENGINE_OP(SetNotifs))
};

}  // namespace game
