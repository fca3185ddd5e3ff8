/*
 * Checks the process-wide Application state: opening links, orientation changes, the development
 * flag and the request to quit. That state, the log and the probe journal are shared between
 * tests, so the fixture resets them before each one. The link table uses a RecordingUrlOpener to
 * compare what was passed on, and the quit test reads the order of hooks from the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "support/Probe.h"

using namespace engine;
using probe::journal;

namespace {

class PlatformApplicationTest : public ::testing::Test {
protected:
  void SetUp() override {
    Application::reset();
    Log::setEcho(false);
    Log::clear();
    journal().clear();
  }
  // An opener or orientation listener set by a test refers to locals that are already gone here,
  // so Application must not carry them into the next test.
  void TearDown() override { Application::reset(); }
};

}  // namespace

TEST_F(PlatformApplicationTest, OpensOnlyWellFormedHttpAndHttpsLinks) {
  struct Case {
    // A std::string rather than a char pointer, so the row with an embedded zero keeps all 14
    // characters instead of ending at the zero.
    std::string url;
    bool opens;
  };
  // The rows ask for an http or https scheme in either case, right at the start, then two slashes
  // and a host. Spaces and control characters are refused, even as the last character, while query
  // characters such as & and ; are accepted.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://x", true},
      {"HtTp://x/?q=a&b=c;rm", true},
      {"https://play.example/store/apps/details?id=com.a.b", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"mailto:a@b.c", false},
      {"https://a b", false},
      {"https://", false},
      {"https:///path", false},
      {"http:/x", false},
      {" https://x", false},
      {"https://x\n", false},
      {"https://x\tY", false},
      {std::string("https://x\0evil", 14), false},
      {"https://x\x7f", false},
      {"", false},
      {"x-https://y", false},
  };
  RecordingUrlOpener opener;
  Application::setUrlOpener(&opener);
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(Application::openUrl(c.url), c.opens) << c.url;
    if (c.opens) expected.push_back(c.url);
  }
  // Comparing the whole list shows that accepted links arrive unchanged and in order, and that a
  // refused one never reached the opener.
  EXPECT_EQ(opener.opened(), expected);
}

TEST_F(PlatformApplicationTest, ARefusedLinkIsLoggedWithItsControlCharactersEscaped) {
  RecordingUrlOpener opener;
  Application::setUrlOpener(&opener);
  EXPECT_FALSE(Application::openUrl("file:///x\nwarning: forged"));
  ASSERT_EQ(Log::lines().size(), 1u);
  EXPECT_EQ(Log::lines()[0].level, LogLevel::Warning);
  // The newline appears as the four characters \x0a, so the text after it stays inside the quoted
  // link and cannot pass for a log line of its own.
  EXPECT_NE(Log::lines()[0].text.find("'file:///x\\x0awarning: forged'"), std::string::npos);
}

TEST_F(PlatformApplicationTest, WithoutAnOpenerAGoodLinkIsLoggedAndNotOpened) {
  EXPECT_FALSE(Application::openUrl("https://example.org"));
  EXPECT_TRUE(Log::contains("no link opener"));
}

TEST_F(PlatformApplicationTest, OrientationListenerHearsEachChangeOnce) {
  std::vector<Orientation> heard;
  Application::setOrientationListener([&](Orientation o) { heard.push_back(o); });
  EXPECT_EQ(Application::orientation(), Orientation::Portrait);

  Application::setOrientation(Orientation::Landscape);
  Application::setOrientation(Orientation::Landscape);
  Application::setOrientation(Orientation::Portrait);
  // Setting Landscape twice adds one entry, and registering the listener does not report the
  // initial Portrait.
  EXPECT_EQ(heard, (std::vector{Orientation::Landscape, Orientation::Portrait}));
  EXPECT_EQ(Application::orientation(), Orientation::Portrait);
}

TEST_F(PlatformApplicationTest, DevelopmentFlagIsOffUntilSet) {
  EXPECT_FALSE(Application::isDevelopmentEnvironment());
  Application::setDevelopmentEnvironment(true);
  EXPECT_TRUE(Application::isDevelopmentEnvironment());
  Application::reset();
  EXPECT_FALSE(Application::isDevelopmentEnvironment());
}

TEST_F(PlatformApplicationTest, QuitReachesTheWorldAtTheStartOfItsNextFrame) {
  World world;
  world.setReportFocusAtStart(false);
  world.registerScene(0, "s", [](World& w) { w.createObject("a").addComponent<probe::Probe>(); });
  world.loadScene(0);
  world.tick(0.1f);
  // Drops the entries of the first frame, so front() below is the first hook after the quit.
  journal().clear();

  Application::quit();
  // quit() only leaves a request; the world acts on it in its next tick.
  EXPECT_FALSE(world.hasQuit());
  EXPECT_TRUE(journal().empty());
  world.tick(0.1f);
  EXPECT_TRUE(world.hasQuit());
  ASSERT_FALSE(journal().empty());
  EXPECT_EQ(journal().front(), "p.quit") << "quit comes before any hook of the frame";
}

TEST_F(PlatformApplicationTest, QuitWithoutAWorldIsLoggedNotACrash) {
  // A world still current here would take the request, and the message would not be logged.
  ASSERT_EQ(World::current(), nullptr);
  Application::quit();
  EXPECT_TRUE(Log::contains("quit asked with no world"));
}
