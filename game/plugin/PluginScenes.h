#pragma once
// The plugin's pieces of the game's scenes.

namespace engine {
class World;
}

namespace game::scenes {

// The persistent "Ads" object the plugin's callbacks reach. Made once per run: a later visit
// to the start scene keeps the first.
void buildAdsObject(engine::World& world);

// The house's notification manager, so leaving the house or quitting from it asks the
// plugin for the notifications.
void buildNotifications(engine::World& world);

}  // namespace game::scenes
