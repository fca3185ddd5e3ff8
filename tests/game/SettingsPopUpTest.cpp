/*
 * Checks the settings pop-up from the button that opens it to what it leaves behind: hidden gift,
 * mixer level, pet state, stored name and opened links. The fixture starts the house and swaps in
 * a URL opener that records addresses, so clicks can be compared with the link settings. Other
 * tests hand JSON text straight to the link parser and look at the fields it fills and the lines
 * it logs. The last one drives the press animation of an icon in two different rooms.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/InputField.h"
#include "game/rooms/Iconclick.h"
#include "game/rooms/SettingsLinks.h"
#include "game/rooms/Settingspan.h"
#include "LightTestHouse.h"

using game::SettingsLinks;

namespace {

class SettingsPopUp : public lights_test::House {
protected:
  void SetUp() override {
    startHouse();
    engine::Application::setUrlOpener(&opener);
  }
  game::Settingspan& settings() { return *object("SettingsButton").getComponent<game::Settingspan>(); }
  engine::InputField& nameField() { return *object("CharacterNameTextField").getComponent<engine::InputField>(); }
  void open() { game.click("SettingsButton"); }
  void close() { game.click("QuitSettings"); }
  // Sets the text and then ends the edit, as a player leaving the field would; the tests look for
  // the stored name only after both.
  void typeName(const std::string& name) {
    nameField().setText(name);
    nameField().endEdit();
  }

  engine::RecordingUrlOpener opener;
};

}  // namespace

TEST_F(SettingsPopUp, OpensOverASilentWaitingPetWithTheGiftHiddenAndTheStoredName) {
  // The gift is switched on first, so finding it hidden later shows that opening did it.
  room().Gift->setActive(true);
  game.prefs().setString("CharacterName", "Mrvica");
  ASSERT_FALSE(shown("SetPopUp"));

  open();
  EXPECT_TRUE(shown("SetPopUp"));
  EXPECT_FALSE(room().Gift->activeSelf());
  EXPECT_FLOAT_EQ(mixer("TukVolume"), -80);
  EXPECT_EQ(petState(), "Settings");
  EXPECT_EQ(nameField().text(), "Mrvica");
  EXPECT_EQ(room().CharacterName, "Mrvica");

  close();
  EXPECT_FALSE(shown("SetPopUp"));
  EXPECT_FLOAT_EQ(mixer("TukVolume"), 0);
  EXPECT_EQ(petState(), "1_Idle");
}

class SettingsClosing : public SettingsPopUp, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsClosing, ShowsTheGiftAgainExactlyWhenAVideoIsReady) {
  room().Gift->setActive(true);
  open();
  // Set between opening and closing because closing is what has to read it. Opening has already
  // hidden the gift, so the true case proves that closing shows it again and the false case that
  // it leaves it hidden.
  game::Ads::IHaveWW = GetParam();
  close();
  EXPECT_EQ(room().Gift->activeSelf(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(VideoReady, SettingsClosing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ready" : "NotReady"; });

TEST_F(SettingsPopUp, TheNameTypedIsStoredAsItIsAndShownNextTimeEvenWhenEmpty) {
  EXPECT_EQ(room().CharacterName, "Bibi") << "the scene's default name";
  for (const std::string name : {"Mrvica", ""}) {
    SCOPED_TRACE("name \"" + name + "\"");
    open();
    typeName(name);
    EXPECT_TRUE(game.prefs().hasKey("CharacterName"));
    EXPECT_EQ(game.prefs().getString("CharacterName", "<none>"), name);
    close();
    // Overwrites the field while the pop-up is closed, so the name seen after reopening must come
    // from the stored preference.
    nameField().setText("something else");
    open();
    EXPECT_EQ(nameField().text(), name);
    EXPECT_EQ(room().CharacterName, name);
    close();
  }
}

TEST_F(SettingsPopUp, EveryLinkButtonOpensItsAddressFromTheBuildSettings) {
  const SettingsLinks links = SettingsLinks::load();
  const struct {
    const char* button;
    std::string address;
  } buttons[] = {
      {"MoreGames", links.developerPage},         {"Privacy", links.privacyPage},
      {"App1", links.siblingApps[0].address},     {"App2", links.siblingApps[1].address},
      {"App3", links.siblingApps[2].address},     {"App4", links.siblingApps[3].address},
      {"App1Icon", links.siblingApps[0].address}, {"App2Icon", links.siblingApps[1].address},
      {"App3Icon", links.siblingApps[2].address},
  };
  open();
  for (const auto& entry : buttons) {
    SCOPED_TRACE(entry.button);
    ASSERT_FALSE(entry.address.empty());
    // The count catches a click that opens nothing or opens twice, which looking at the last
    // address alone could miss.
    const size_t before = opener.opened().size();
    game.click(entry.button);
    ASSERT_EQ(opener.opened().size(), before + 1);
    EXPECT_EQ(opener.opened().back(), entry.address);
  }
  EXPECT_TRUE(shown("SetPopUp")) << "a link changes nothing else";
}

struct BrokenLinks {
  const char* name;
  const char* text;
  const char* logged;
};

void PrintTo(const BrokenLinks& links, std::ostream* out) { *out << links.name; }

class SettingsLinksFile : public ::testing::TestWithParam<BrokenLinks> {
protected:
  // The log is shared between tests, so a line left by an earlier one could otherwise satisfy the
  // check.
  void SetUp() override { engine::Log::clear(); }
  // The opener is a local of the test body and is gone by now, so the application must not carry
  // its address into the next test.
  void TearDown() override { engine::Application::reset(); }
};

// A bare member without the outer braces, to be joined into a larger object by the test that uses
// it.
constexpr const char* kFourApps =
    R"("siblingApps": [{"title": "A", "address": "https://a.example"}, {"title": "B", "address": "https://b.example"},
                       {"title": "C", "address": "https://c.example"}, {"title": "D", "address": "https://d.example"}])";

TEST_P(SettingsLinksFile, ABadAddressIsLoggedAndItsButtonOpensNothing) {
  engine::RecordingUrlOpener opener;
  engine::Application::setUrlOpener(&opener);
  const SettingsLinks links = SettingsLinks::parse(GetParam().text, "links.json");
  SettingsLinks::open(links.developerPage, "the developer page");
  EXPECT_TRUE(opener.opened().empty());
  EXPECT_TRUE(engine::Log::contains(GetParam().logged)) << "log lacks: " << GetParam().logged;
}

// The Script case needs the js delimiter because its text contains a parenthesis followed by a
// quote, which would end a plain raw string early.
INSTANTIATE_TEST_SUITE_P(
    Refused, SettingsLinksFile,
    ::testing::Values(
        BrokenLinks{"NotJson", "{developerPage:", "links.json: not a JSON object"},
        BrokenLinks{"Missing", R"({"privacyPage": "https://p.example"})", "links.json: developerPage is missing"},
        BrokenLinks{"NotAString", R"({"developerPage": 42})", "developerPage must be a string"},
        BrokenLinks{"LocalFile", R"({"developerPage": "file:///etc/passwd"})", "developerPage must be an http or https"},
        BrokenLinks{"Script", R"js({"developerPage": "javascript:alert(1)"})js", "developerPage must be an http or https"},
        BrokenLinks{"ShellWords", R"({"developerPage": "; rm -rf ~"})", "developerPage must be an http or https"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLinksFileShape, AppsAreReadOneByOneAndAWrongListIsRefusedWhole) {
  engine::Log::clear();
  const std::string good = std::string(R"({"developerPage": "https://dev.example", "privacyPage": "http://p.example", )") +
                           kFourApps + "}";
  const SettingsLinks links = SettingsLinks::parse(good, "links.json");
  EXPECT_EQ(links.developerPage, "https://dev.example");
  EXPECT_EQ(links.privacyPage, "http://p.example");
  EXPECT_EQ(links.siblingApps[2].title, "C");
  EXPECT_EQ(links.siblingApps[3].address, "https://d.example");
  EXPECT_FALSE(engine::Log::contains("links.json"));

  const SettingsLinks icons = SettingsLinks::parse(
      R"({"siblingApps": [{"icon": "ui/app_chef"}, {"icon": "../../etc/passwd"}, {"icon": 3}, {}]})", "links.json");
  EXPECT_EQ(icons.siblingApps[0].icon, "ui/app_chef");
  EXPECT_TRUE(icons.siblingApps[1].icon.empty()) << "a path out of the art is left out";
  EXPECT_TRUE(icons.siblingApps[2].icon.empty());
  EXPECT_TRUE(icons.siblingApps[3].icon.empty()) << "an icon is optional";
  // Two refusals from four apps: the path with dots and the number 3. The app without an icon logs
  // nothing.
  EXPECT_EQ(engine::Log::count("icon must be a picture path inside the art"), 2u);

  // Three entries, the last not an object. The first two are well formed, yet their addresses stay
  // empty too, because nothing is taken from a refused list.
  const SettingsLinks three = SettingsLinks::parse(
      R"({"siblingApps": [{"address": "https://a.example"}, {"address": "https://b.example"}, "x"]})", "links.json");
  EXPECT_TRUE(three.siblingApps[0].address.empty());
  EXPECT_TRUE(engine::Log::contains("siblingApps must be an array of 4 apps"));

  const SettingsLinks missingFile = SettingsLinks::load("settings/none.json");
  EXPECT_TRUE(missingFile.privacyPage.empty());
  EXPECT_TRUE(engine::Log::contains("settings/none.json: no link addresses"));
}

// The settings icon is one of the HUD icons with the press animation.
TEST_F(SettingsPopUp, AnIconPulsesInTheLivingRoomAndOnlyShowsThePressElsewhere) {
  game::Iconclick& icon = *object("SettingsButton").getComponent<game::Iconclick>();
  auto state = [&] {
    game.step(1);
    return icon.anima->currentStateName();
  };
  icon.Klik();
  EXPECT_EQ(state(), "klik");
  game.run(0.3f);
  EXPECT_EQ(state(), "pocetno");

  room().goToKitchen();
  icon.Klik();
  EXPECT_EQ(state(), "kliknuto");
  game.run(1);
  EXPECT_EQ(state(), "kliknuto") << "Klik outside the living room never returns to rest";

  // The room is still the kitchen here, and both of these presses go back to rest, unlike Klik
  // there.
  const struct {
    void (game::Iconclick::*press)();
    const char* pressed;
  } others[] = {{&game::Iconclick::Klik1, "klik 1"}, {&game::Iconclick::Klik2, "klik"}};
  for (const auto& other : others) {
    SCOPED_TRACE(other.pressed);
    (icon.*other.press)();
    EXPECT_EQ(state(), other.pressed);
    game.run(0.3f);
    EXPECT_EQ(state(), "pocetno");
  }
}
