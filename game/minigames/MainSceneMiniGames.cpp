/*
 * Builds the house's mini-game hub and wires it from the room manager's objects. buildMiniGameHub
 * puts the hub component on the console and fills its references, then adds the close button, the
 * five cards and their views to the panel. A card press reaches the Minigamelist selector, and a
 * view's play button reaches GameMiniMAnager, which loads the scene. Buttons are bound by
 * operation name, so the strings in the card table must match names registered with ENGINE_OP.
 */
#include "game/minigames/MainSceneMiniGames.h"

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/KARTICA.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Minigamelist.h"
#include "game/rooms/RoomManager.h"

namespace game::scenes {

using engine::GameObject;
using engine::Vec2;

namespace {

// One card and one view per game, in the order of the panel's selector F1 ... F5.
struct GameCard {
  // Prefix for the names of the objects built for this game: "ColorSwitch" gives ColorSwitchCard,
  // ColorSwitchView, ColorSwitchPlay and so on.
  const char* name;
  const char* title;
  const char* howToPlay;
  const char* picture;  // minigames/card_<picture> and minigames/preview_<picture>
  // Must keep the registered spelling exactly, odd ones such as "Numbershoter" and "towerjump"
  // included.
  const char* open;     // the GameMiniMAnager operation
  const char* select;   // the Minigamelist operation
};
// The row number is used as the index everywhere: it places the card, fills views[i] and so
// decides which of f1 to f5 a view becomes. Moving a row means changing its F operation to match.
constexpr std::array<GameCard, 5> kCards{{
    {"ColorSwitch", "Color Switch", "Flip the switches so every car meets its own colour.", "colorswitch",
     "OpenColor", "F1"},
    {"NumberShooter", "Number Shooter", "Shoot the numbers down before they reach you.", "numbershooter",
     "Numbershoter", "F2"},
    {"DropTheBox", "Drop the Box", "Drop each box on the stack. How high can it go?", "dropthebox", "Dropbox", "F3"},
    {"TowerJump", "Tower Jump", "Tap to jump onto each sliding block. Mind their sides!", "towerjump", "towerjump",
     "F4"},
    {"WhackAMole", "Whack-a-Mole", "Tap the moles, spare the carrots and never touch a bomb.", "whackamole", "Mole",
     "F5"},
}};

constexpr Vec2 kCardSize{164, 200};
constexpr float kCardRowY = 360;
// Distance from one card's centre to the next; with cards 164 wide this leaves 12 units between
// neighbours.
constexpr float kCardGap = 176;
constexpr Vec2 kConsoleTouchSize{3.0f, 1.7f};
// Over the console on the HUD (canvas units from the centre).
constexpr Vec2 kSleepyHintAt{-250, -470};
constexpr int kSleepyHintOrder = 4;

// The name may contain a folder: "minigames/card_flip" loads sound/minigames/card_flip.json under
// the asset root.
std::shared_ptr<engine::AudioClip> sound(const char* recipe) {
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (std::string(recipe) + ".json"));
}

// Gives the label the HUD's ink and bold; the label is returned so a caller can override that, as
// the play button does with cream.
engine::Text& words(engine::World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                    const std::string& text, int fontSize) {
  engine::Text& label = uiLabel(world, name, parent.transform(), at, size, text, fontSize);
  label.setColor(kHudInk);
  label.setBold(true);
  return label;
}

// A game's view: its picture, name, how to play and the play button.
GameObject& gameView(engine::World& world, GameObject& card, const GameCard& game, GameMiniMAnager& open) {
  // All five views share this position on the card, so they overlap and just one should be active
  // at a time.
  GameObject& view = uiElement(world, std::string(game.name) + "View", card.transform(), {0, -120}, {880, 900});
  uiPicture(world, std::string(game.name) + "Preview", view.transform(), {0, 140}, {780, 520},
            std::string("minigames/preview_") + game.picture);
  words(world, std::string(game.name) + "Title", view, {0, -175}, {800, 100}, game.title, 64);
  words(world, std::string(game.name) + "HowTo", view, {0, -265}, {800, 90}, game.howToPlay, 34);
  GameObject& play = uiElement(world, std::string(game.name) + "Play", view.transform(), {0, -385}, {360, 130});
  play.addComponent<engine::Image>().setSprite("minigames/play_wide");
  words(world, std::string(game.name) + "PlayText", play, {0, 0}, {300, 110}, "Play", 56).setColor(kHudCream);
  auto& button = play.addComponent<engine::Button>();
  addClickSound(button);
  // Binds to the shared GameMiniMAnager on the panel; the operation name alone decides which game
  // starts.
  button.addClick(open, game.open);
  return view;
}

void gameCard(engine::World& world, GameObject& card, size_t i, Minigamelist& selector,
              const std::shared_ptr<engine::AudioClip>& klik) {
  const GameCard& game = kCards[i];
  // Centres the row on the middle card: index 0 lands at -352, index 2 at 0 and index 4 at 352.
  // The 2 is half of the last index, so it must change with the number of cards.
  const float x = (float(i) - 2) * kCardGap;
  GameObject& tile = uiElement(world, std::string(game.name) + "Card", card.transform(), {x, kCardRowY}, kCardSize);
  tile.addComponent<engine::Image>().setSprite(std::string("minigames/card_") + game.picture);
  auto& kartica = tile.addComponent<KARTICA>();
  kartica.kartica = &tile.addComponent<engine::Animator>(engine::AnimatorController::load("anim/game_card.json"));
  kartica.klik = klik;
  kartica.zvuk = &tile.addComponent<engine::AudioSource>();
  // The tile carries both a Button and a KARTICA: the first selects the view, the second gives the
  // bounce and click.
  tile.addComponent<engine::Button>().addClick(selector, game.select);
}

void buildCards(engine::World& world, GameObject& panel, GameObject& card) {
  auto& open = panel.addComponent<GameMiniMAnager>();
  auto& selector = panel.addComponent<Minigamelist>();
  selector.Play = sound("minigames/card_flip");
  selector._audioSrc = &panel.addComponent<engine::AudioSource>();
  // Loaded once and shared by all five cards, while each card has an audio source of its own.
  const auto klik = sound("click");
  std::array<GameObject*, 5> views{};
  for (size_t i = 0; i < kCards.size(); ++i) {
    gameCard(world, card, i, selector, klik);
    views[i] = &gameView(world, card, kCards[i], open);
    // Leaves only the last game's view, index 4, showing at the start; the others are built
    // hidden.
    views[i]->setActive(i == kCards.size() - 1);
  }
  // Follows the table order, so that F1 belongs to the first row's view and F5 to the last. A
  // sixth card would need a field here and larger arrays.
  selector.f1 = views[0];
  selector.f2 = views[1];
  selector.f3 = views[2];
  selector.f4 = views[3];
  selector.f5 = views[4];
}

// On a layer of its own: a sleeping pet's house hides the HUD, yet the hint must show.
GameObject& sleepyHint(engine::World& world) {
  GameObject& layer = uiCanvas(world, "SleepyHintLayer", kSleepyHintOrder);
  GameObject& hint = uiElement(world, "SleepyHint", layer.transform(), kSleepyHintAt, {420, 300});
  hint.addComponent<engine::Image>().setSprite("minigames/sleepy_hint");
  // Lets touches through the picture, which lies over the console and would otherwise take its
  // presses.
  hint.getComponent<engine::Image>()->setRaycastTarget(false);
  words(world, "SleepyHintText", hint, {0, -40}, {360, 120}, "Too sleepy to play", 36);
  // Built hidden; the hub holds the pointer through SleepPotion.
  hint.setActive(false);
  return hint;
}

void closeButton(engine::World& world, GameObject& card, MiniGames& hub) {
  GameObject& close = uiElement(world, "MiniGameExit", card.transform(), {400, 590}, {110, 110});
  close.addComponent<engine::Image>().setSprite("ui/close_x");
  auto& button = close.addComponent<engine::Button>();
  addClickSound(button);
  button.addClick(hub, "Close");
}

}  // namespace

// Without a console object in the room nothing is built, not even the cards. Call it once per
// house, since it adds components and objects every time.
void buildMiniGameHub(RoomManager& room) {
  if (!room.Play) return;
  engine::World& world = room.world();
  GameObject& console = *room.Play;
  auto& hub = console.addComponent<MiniGames>();
  // The touch area is resized in place, and the hub gets its collider only if the console already
  // has one.
  if (auto* touch = console.getComponent<engine::BoxCollider2D>()) {
    touch->setSize(kConsoleTouchSize);
    hub.ovaj = touch;
  }
  hub.MiniGamesPanel = room.MiniGamePanel;
  hub.Facijalne = room.Character;
  // Looked up by name, so the settings popup must exist by now for the hub to get it.
  hub.Settings = world.findAny("SetPopUp");
  hub.HudCanvas = room.HudCanvas;
  hub.GiftPan = room.Gift;
  hub.Play1 = sound("minigames/console_open");
  hub._audioSrc = &console.addComponent<engine::AudioSource>();
  hub.Macka = room.GlobalAudioSource;
  hub.MiniGame = &console.addComponent<engine::Animator>(engine::AnimatorController::load("anim/console.json"));
  hub.SleepPotion = &sleepyHint(world);

  // Both this card and room.MiniGamePanel are dereferenced without a check, so the panels have to
  // be built before this runs.
  GameObject& card = *world.findAny("MiniGameCard");
  closeButton(world, card, hub);
  buildCards(world, *room.MiniGamePanel, card);
  // The HUD button is optional; it calls an operation on the same hub as the console.
  if (room.minigamehud) {
    auto& button = room.minigamehud->addComponent<engine::Button>();
    addClickSound(button);
    button.addClick(hub, "OpenMiniButton");
  }
}

}  // namespace game::scenes
