/*
 * Creates the food prompt, fire and stars as hidden children of the pet and hands back pointers to
 * them. sprite() and emitter() do the shared setup, and foodPrompt(), fire() and stars() add what
 * differs. Positions are relative to the character, so the effects travel with it. The object
 * names are part of the contract with the animation clips, so renaming one breaks that link.
 */
#include "game/character/PetEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;

// Over the pet's own parts and what it wears.
constexpr int kOverPetOrder = 14;
constexpr engine::Color kFlame{1, 0.55f, 0.15f, 0.9f};
constexpr engine::Color kStar{1, 0.92f, 0.35f, 1};

GameObject& sprite(engine::World& world, std::string name, GameObject& parent, const char* picture, engine::Vec3 at,
                   float scale, int order) {
  GameObject& object = world.createObject(std::move(name), &parent.transform());
  object.transform().setLocalPosition(at);
  object.transform().setLocalScale({scale, scale, 1});
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(picture);
  renderer.setSortingOrder(order);
  return object;
}

// A thought bubble by the head with a sandwich in it: "feed me".
GameObject& foodPrompt(engine::World& world, GameObject& character) {
  GameObject& bubble = sprite(world, "FoodPrompt", character, "props/thought_bubble", {2.5f, 6.0f, -0.1f}, 0.8f, kOverPetOrder);
  // Position and scale are relative to the bubble: 0.75 inside a bubble of 0.8 shows the sandwich
  // at 0.6 of the character's scale. Order 15 keeps it in front of the bubble at 14.
  sprite(world, "FoodPromptFood", bubble, "Textures/food/meals/food-meals-2-Sandwich", {0.15f, 0.15f, -0.01f}, 0.75f,
         kOverPetOrder + 1);
  // Hiding the bubble hides the sandwich with it, as that is its child.
  bubble.setActive(false);
  return bubble;
}

// Makes an emitter with the settings fire and stars share. The object comes back already inactive,
// and the callers finish setting up its emitter in that state.
GameObject& emitter(engine::World& world, const char* name, GameObject& character, engine::Vec3 at,
                    const char* picture, engine::Color colour) {
  GameObject& object = world.createObject(name, &character.transform());
  object.transform().setLocalPosition(at);
  auto& particles = object.addComponent<engine::ParticleEmitter>(64);
  particles.setSprite(engine::Picture::load(picture));
  particles.setStartColor(colour);
  particles.setSortingOrder(kOverPetOrder);
  particles.setFadeOut(true);
  object.setActive(false);
  return object;
}

// Flames lick up from the pet's feet while it works out hard.
GameObject& fire(engine::World& world, GameObject& character) {
  GameObject& object = emitter(world, "EfekatVatra", character, {0, 0.15f, -0.15f}, "props/flame", kFlame);
  auto& flames = *object.getComponent<engine::ParticleEmitter>();
  flames.setSpawnArea({2.8f, 0.2f});
  flames.setRate(22);
  flames.setLifetime(0.6f);
  flames.setStartSpeed(1.8f);
  flames.setStartSize(0.5f);
  flames.setSpread(14);
  // A negative modifier turns gravity round, so the flames are drawn upward instead of falling
  // back.
  flames.setGravityModifier(-0.2f);
  return object;
}

// Stars twinkle round the dazed head after a fall.
GameObject& stars(engine::World& world, GameObject& character) {
  GameObject& object = emitter(world, "EfekatZvezdice", character, {0, 4.9f, -0.15f}, "props/star", kStar);
  auto& twinkle = *object.getComponent<engine::ParticleEmitter>();
  twinkle.setSpawnArea({3.0f, 0.8f});
  twinkle.setRate(12);
  twinkle.setLifetime(0.9f);
  twinkle.setStartSpeed(0.4f);
  twinkle.setStartSize(0.45f);
  twinkle.setSpread(180);
  return object;
}

}  // namespace

PetEffects buildPetEffects(engine::World& world, GameObject& character) {
  return {.food = &foodPrompt(world, character), .fire = &fire(world, character), .stars = &stars(world, character)};
}

}  // namespace game
