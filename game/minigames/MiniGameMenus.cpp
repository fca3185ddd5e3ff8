/*
 * Builds a mini-game's menus in code on one canvas and leaves pointers to their parts in the
 * frame, which shows, hides and updates them from then on. buildMiniGameMenus makes the canvas,
 * then runs gameMenu, startMenu and gameOverMenu; each fills its own fields of the frame, so the
 * visibility calls at the end depend on all three having run. Buttons reach the frame by operation
 * name, and those strings have to match the names in MINI_GAME_FRAME_OPERATIONS. Positions are
 * offsets from the parent's centre, with separate figures for portrait and landscape.
 */
#include "game/minigames/MiniGameMenus.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameFrame.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using scenes::uiElement;
using scenes::uiLabel;
using scenes::uiPicture;

namespace {

constexpr int kMenuOrder = 10;
// Portrait card: against the 1080 width that gameMenu lays out for, 860 leaves 110 free on each
// side.
constexpr Vec2 kCardSize{860, 1000};
// Landscape card: 860 high on a 1080 high screen, which again leaves 110 above and below.
constexpr Vec2 kWideCardSize{1180, 860};
constexpr Vec2 kRoundButton{190, 190};
constexpr engine::Color kDim{0.13f, 0.1f, 0.2f, 0.55f};

// A screen-wide shade that also keeps the pointer off the play below a menu.
void shade(engine::World& world, GameObject& menu) {
  // A child of the menu, so it appears and disappears together with it.
  GameObject& dim = world.createObject(menu.name() + "Shade", &menu.transform());
  auto& box = dim.addComponent<engine::RectTransform>();
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  dim.addComponent<engine::Image>().setColor(kDim);
}

// Returns the card, not the screen-wide menu around it: callers place their parts on the card and
// reach the menu as the card's parent.
GameObject& menuCard(engine::World& world, GameObject& canvas, const char* name, const MiniGameLook& look) {
  GameObject& menu = uiElement(world, name, canvas.transform(), {0, 0}, {0, 0});
  auto& box = *menu.getComponent<engine::RectTransform>();
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  shade(world, menu);
  const Vec2 size = look.landscape ? kWideCardSize : kCardSize;
  GameObject& card = uiElement(world, std::string(name) + "Card", menu.transform(), {0, 0}, size);
  card.addComponent<engine::Image>().setSprite("ui/panel");
  return card;
}

// Hands back the button with its click sound but no action yet; the caller adds the operation.
engine::Button& roundButton(engine::World& world, const std::string& name, GameObject& parent, Vec2 at,
                            const std::string& sprite) {
  GameObject& object = uiElement(world, name, parent.transform(), at, kRoundButton);
  object.addComponent<engine::Image>().setSprite(sprite);
  auto& button = object.addComponent<engine::Button>();
  scenes::addClickSound(button);
  return button;
}

engine::Text& words(engine::World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                    const std::string& text, int fontSize, engine::Color colour) {
  engine::Text& label = uiLabel(world, name, parent.transform(), at, size, text, fontSize);
  label.setColor(colour);
  label.setBold(true);
  return label;
}

// The play, home and sound buttons in a row along the bottom of a menu card.
void buttonRow(engine::World& world, MiniGameFrame& frame, GameObject& card, const std::string& prefix, float y,
               engine::Image*& soundImage) {
  // Buttons are 190 wide, so a step of 250 leaves 60 between them, and the row reaches from -345
  // to 345, inside both card widths.
  const float gap = 250;
  roundButton(world, prefix + "Play", card, {0, y}, "minigames/play_button").addClick(frame, "StartGame");
  roundButton(world, prefix + "Home", card, {-gap, y}, "minigames/home_button").addClick(frame, "GoHome");
  engine::Button& sound = roundButton(world, prefix + "Sound", card, {gap, y}, "ui/sound_icon");
  sound.addClick(frame, "MusicOnOff");
  // An out parameter: it fills the frame's musicImage or gameOverMusicImage, so each menu's sound
  // button can be redrawn when the switch changes.
  soundImage = sound.gameObject().getComponent<engine::Image>();
}

void startMenu(engine::World& world, GameObject& canvas, MiniGameFrame& frame, const MiniGameLook& look) {
  GameObject& card = menuCard(world, canvas, "StartMenu", look);
  // Measured from the card's centre: 380 is 120 below the top of the portrait card (half of 1000),
  // 300 is 130 below that of the landscape card (half of 860).
  const float top = look.landscape ? 300 : 380;
  // A long name ("Number Shooter") stays on one line.
  const int titleSize = look.title.size() > 12 ? 82 : 96;
  words(world, "StartTitle", card, {0, top}, {800, 140}, look.title, titleSize, look.accent);
  words(world, "StartHowTo", card, {0, top - 190}, {760, 200}, look.howToPlay, 44, scenes::kHudInk);
  // The picture stays clear of the button row and of the sound light beside it.
  if (!look.landscape && !look.picture.empty())
    uiPicture(world, "StartPicture", card.transform(), {0, -75}, {410, 271}, look.picture);
  // In portrait the row covers y from -425 to -235. The picture ends above it at about -210, and
  // its right edge at 205 stays left of the light, which begins at 215. Moving any of the three
  // means checking these again.
  buttonRow(world, frame, card, "Start", look.landscape ? -250 : -330, frame.musicImage);
  // The little light by the sound button glows while the sound is on.
  frame.paligasi = &uiPicture(world, "paligasi", card.transform(), {250, look.landscape ? -120.f : -200.f}, {70, 70},
                              "minigames/sound_light")
                        .gameObject();
  // The frame gets the whole menu, not the card, so that hiding it takes the shade away too;
  // otherwise the shade would go on blocking the play.
  frame.startMenu = &card.transform().parent()->gameObject();
}

void gameOverMenu(engine::World& world, GameObject& canvas, MiniGameFrame& frame, const MiniGameLook& look) {
  GameObject& card = menuCard(world, canvas, "GameOverMenu", look);
  const float top = look.landscape ? 300 : 380;
  words(world, "GameOverTitle", card, {0, top}, {800, 130}, "Game over", 90, look.accent);
  // Coin and score form one centred group: the coin covers x from -210 to -90, the score label
  // from -90 to 210.
  uiPicture(world, "GameOverCoin", card.transform(), {-150, top - 190}, {120, 120}, "ui/coin");
  frame.gameOverScoreDisplay = &words(world, "gameOverScoreDisplay", card, {60, top - 190}, {300, 140}, "0", 100,
                                      scenes::kHudGoldInk);
  GameObject& video = uiElement(world, "watchVideoButton", card.transform(), {0, top - 360}, {520, 130});
  video.addComponent<engine::Image>().setSprite("ui/button");
  words(world, "watchVideoText", video, {40, 0}, {400, 120}, "Double coins", 46, scenes::kHudInk);
  uiPicture(world, "watchVideoIcon", video.transform(), {-190, 0}, {90, 90}, "minigames/video_icon");
  auto& watch = video.addComponent<engine::Button>();
  scenes::addClickSound(watch);
  watch.addClick(frame, "WatchVideo");
  // Kept apart from the menu because the button is shown only when a video is ready.
  frame.watchVideoButton = &video;
  buttonRow(world, frame, card, "GameOver", look.landscape ? -300 : -360, frame.gameOverMusicImage);
  frame.gameOverMenu = &card.transform().parent()->gameObject();
}

// Unlike the other two menus this one has no shade, so the play stays visible and open to the
// pointer. The frame gets the menu, the caller gets the bar to put labels on.
GameObject& gameMenu(engine::World& world, GameObject& canvas, MiniGameFrame& frame, const MiniGameLook& look) {
  GameObject& menu = uiElement(world, "GameMenu", canvas.transform(), {0, 0}, {0, 0});
  auto& box = *menu.getComponent<engine::RectTransform>();
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  const float width = look.landscape ? 1920 : 1080;
  const float height = look.landscape ? 1080 : 1920;
  // In portrait the bar is 1020 wide and centred at y 870, so it ends at 945, 15 short of the
  // screen's top edge at 960.
  GameObject& bar = uiElement(world, "GameBar", menu.transform(), {0, height / 2 - 90}, {width - 60, 150});
  bar.addComponent<engine::Image>().setSprite("minigames/score_bar");
  frame.gameMenu = &menu;
  return bar;
}

}  // namespace

MiniGameMenus buildMiniGameMenus(engine::World& world, MiniGameFrame& frame, const MiniGameLook& look) {
  GameObject& canvas = scenes::uiCanvas(world, "MiniGameCanvas", kMenuOrder);
  canvas.getComponent<engine::Canvas>()->setLandscape(look.landscape);
  // The same picture buttonRow gives new sound buttons, so they start out showing the sound as on.
  frame.musicOnSprite = "ui/sound_icon";
  frame.musicOffSprite = "ui/sound_off_icon";
  MiniGameMenus menus;
  menus.canvas = &canvas;
  menus.gameBar = &gameMenu(world, canvas, frame, look);
  startMenu(world, canvas, frame, look);
  gameOverMenu(world, canvas, frame, look);
  frame.startMenu->setActive(true);
  frame.gameMenu->setActive(false);
  frame.gameOverMenu->setActive(false);
  return menus;
}

}  // namespace game
