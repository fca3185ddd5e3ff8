#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/plugin/NotificationManager.h"
#include "game/plugin/PluginScenes.h"

namespace game::scenes {

// The request's two scene values: not asleep, notifications on.
void buildNotifications(engine::World& world) {
  auto& notifications = world.createObject("NotificationManager").addComponent<NotificationManager>();
  notifications.IsSleep = 0;
  notifications.isNotifx = 1;
}

}  // namespace game::scenes
