#pragma once
// The rooms of the house, one builder per room, and the small helpers they share.
//
// World sprites use 100 picture pixels per world unit and the camera shows the 10.8 x 19.2
// units of a room picture, centred on the origin. Props are placed by the bottom centre of
// their picture, in the pixels of the 1080 x 1920 room picture (y grows downward), so the
// numbers read against the room art.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/base/DrawOrder.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class SpriteRenderer;
class Transform;
class World;
}  // namespace engine

namespace game {
class RoomManager;
}

namespace game::scenes {

struct MainSceneContext;

// A room group with its picture, shown or hidden.
engine::GameObject& roomGroup(engine::World& world, const char* name, std::string_view picture, bool shown);
// The world point of a room-picture pixel.
engine::Vec3 worldAt(engine::Vec2 pixel);
// A prop whose picture's bottom centre stands on `bottom` (room-picture pixels).
engine::GameObject& prop(engine::World& world, std::string name, engine::GameObject& parent, std::string_view picture,
                         engine::Vec2 bottom, int order, float scale = 1);
// An empty, hidden UI layer that a later part of the house fills (arrangement, wardrobe).
engine::GameObject& hiddenCanvas(engine::World& world, const char* name, int sortOrder);
// A sound effect from its recipe under assets/sound; none (logged) when the recipe is broken.
std::shared_ptr<engine::AudioClip> roomSound(std::string_view recipe);

void buildCamera(engine::World& world);
// Where the pet stands in each place: the pixel under its feet. Out of sight while paused.
void placePoses(RoomManager& room);
// The makeup colours of the pet's face live in these materials, shared with the makeup scene.
void bindFaceMaterials(RoomManager& room);
void buildRoomSounds(engine::World& world, RoomManager& room);
void buildLivingRoom(MainSceneContext& ctx, RoomManager& room);
void buildKitchen(MainSceneContext& ctx, RoomManager& room);
void buildWC(MainSceneContext& ctx, RoomManager& room);
void buildBedRoom(MainSceneContext& ctx, RoomManager& room);
void buildGym(MainSceneContext& ctx, RoomManager& room);
void buildWardrobeCorner(MainSceneContext& ctx, RoomManager& room);
// The pet's things that follow it: the after-shower sparkle, the weights, the sleep potion.
void buildPetProps(MainSceneContext& ctx, RoomManager& room);
// The room buttons with their highlights, the side icons, the arrangement layers.
void buildRoomHud(MainSceneContext& ctx, RoomManager& room);
// The quit panel and the mini-game panel, each a layer of its own over the HUD.
void buildHousePanels(MainSceneContext& ctx, RoomManager& room);

}  // namespace game::scenes
