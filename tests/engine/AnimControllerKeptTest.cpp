/*
 * Takes animation controllers through their binary form and through the cache folder that spares a
 * later run the JSON. The first tests work in memory: they encode a controller, decode the bytes
 * and compare, then cut, lengthen, change or spoil the input. The later ones use a fixture with
 * its own asset and cache folders, where a load writes the kept file and clearing the in-memory
 * cache stands for a restart. The asset root and the keeping folder are static settings that
 * outlive a test, so the fixture sets them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerBinary.h"
#include "engine/animation/ControllerDiskCache.h"
#include "engine/core/Log.h"
#include "engine/resources/CheckedCacheFile.h"
#include "engine/resources/ContentHash.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// What the fixture controller lacks: sprite names, stepped keys, a silent layer.
constexpr const char* kNamedKeys = R"({
  "parameters": [{"name": "Mood", "type": "float", "default": -0.5}],
  "layers": [{"name": "Face", "weight": 0, "states": [{"name": "Blink", "clip": "blink", "speed": 2.5,
              "transitions": [{"to": "Blink", "conditions": [{"parameter": "Mood", "mode": "Less", "threshold": -1}]}]}]}],
  "clips": {"blink": {"length": 0.75, "curves": [
    {"path": "Eyes", "property": "sprite", "keys": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "closed"}]},
    {"property": "scale.x", "keys": [{"time": 0, "value": 1, "interpolation": "step"}, {"time": 0.3, "value": 1.2}]}],
    "events": [{"time": 0.75, "operation": "Done", "float": -2.25}]}}})";

// Hands the file's text straight to the parser, so the file need not lie under the asset root. The
// name is just the label the controller gets.
std::shared_ptr<const AnimatorController> fromFile(const std::filesystem::path& file, const char* name) {
  return AnimatorController::fromText(support::readBytes(file), name);
}

// Each controller the game or its tests read: kept and read back, it is the same controller.
TEST(ControllerBinary, ReadBackItIsTheControllerTheJsonGave) {
  const std::shared_ptr<const AnimatorController> controllers[] = {
      fromFile(std::filesystem::path(PC_FIXTURES_DIR) / "anim/pet.json", "pet"),
      fromFile(std::filesystem::path(PC_ASSETS_DIR) / "anim/character.json", "character"),
      AnimatorController::fromText(kNamedKeys, "named"),
  };
  for (const auto& controller : controllers) {
    // A null here means the source did not parse; stopping now keeps the next lines from
    // dereferencing it.
    ASSERT_NE(controller, nullptr);
    SCOPED_TRACE(controller->name());
    const auto read = ControllerBinary::decode(ControllerBinary::encode(*controller), controller->name());
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == *controller);
  }
}

// Bytes cut short or changed anywhere never read past their end; what does read is sound
// enough to be written again byte for byte.
TEST(ControllerBinary, CutOrChangedBytesAreRefusedOrReadSafely) {
  const auto controller = fromFile(std::filesystem::path(PC_FIXTURES_DIR) / "anim/pet.json", "pet");
  ASSERT_NE(controller, nullptr);
  const std::vector<std::uint8_t> bytes = ControllerBinary::encode(*controller);
  // Tries each proper prefix, from no bytes up to one byte short. The full length is left out
  // because that one is sound.
  for (size_t length = 0; length < bytes.size(); ++length)
    ASSERT_FALSE(ControllerBinary::decode({bytes.data(), length}, "cut")) << length;
  // One byte too many must be refused as well, so the decoder has to end exactly where the input
  // ends.
  std::vector<std::uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(ControllerBinary::decode(longer, "longer"));
  for (size_t at = 0; at < bytes.size(); ++at) {
    // The three masks flip the lowest bit, the highest bit and the whole byte: 0x02 becomes 0x03,
    // 0x82 and 0xFD.
    for (std::uint8_t change : {std::uint8_t(0x01), std::uint8_t(0x80), std::uint8_t(0xFF)}) {
      // A fresh copy for each change, so exactly one byte differs from the sound form.
      std::vector<std::uint8_t> changed = bytes;
      changed[at] ^= change;
      // Some changes still give a valid controller, such as one with another number in it, so a
      // refusal is not demanded. Encoding the result must then give the changed bytes back, which
      // shows that decode did not quietly correct or drop anything.
      if (const auto read = ControllerBinary::decode(changed, "changed"))
        ASSERT_EQ(ControllerBinary::encode(*read), changed) << at;
    }
  }
}

// A controller the JSON reader would refuse is refused when read back too, so a crafted cache
// file cannot hand the animator an index outside its lists.
TEST(ControllerBinary, WhatTheJsonReaderRefusesIsRefusedReadBack) {
  const auto good = fromFile(std::filesystem::path(PC_FIXTURES_DIR) / "anim/pet.json", "pet");
  ASSERT_NE(good, nullptr);
  using Layers = std::vector<AnimatorLayer>;
  using Clips = std::vector<AnimationClip>;
  // NaN compares false with everything, so a range check like "less than zero" lets it through. It
  // needs a check of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const AnimationCurve& firstCurve = good->clips()[0].curves()[0];
  // One way to break a controller. The function gets its own copies of the layers and clips and
  // spoils a single thing in them, so a refusal can be traced to that thing.
  struct Case {
    const char* what;
    std::function<void(Layers&, Clips&)> spoil;
  } cases[] = {
      {"a state's clip past the clips", [](Layers& l, Clips&) { l[0].states[0].clip = 99; }},
      {"a clip below -1", [](Layers& l, Clips&) { l[0].states[0].clip = -2; }},
      {"a transition to no state", [](Layers& l, Clips&) { l[0].states[0].transitions[0].target = 6; }},
      {"an any-state transition to no state", [](Layers& l, Clips&) { l[0].anyState[0].target = -1; }},
      {"a condition on no parameter", [](Layers& l, Clips&) { l[0].states[0].transitions[0].conditions[0].parameter = 6; }},
      {"a mode that cannot test its parameter",
       [](Layers& l, Clips&) { l[0].states[0].transitions[0].conditions[0].mode = ConditionMode::If; }},
      {"an unknown mode", [](Layers& l, Clips&) { l[0].states[0].transitions[0].conditions[0].mode = ConditionMode(9); }},
      {"a transition that would fire every frame",
       [](Layers& l, Clips&) { l[0].states[0].transitions[0].conditions.clear(); }},
      {"a default state past the states", [](Layers& l, Clips&) { l[1].defaultState = 2; }},
      {"a layer without states", [](Layers& l, Clips&) { l[1].states.clear(); }},
      {"no layers", [](Layers& l, Clips&) { l.clear(); }},
      {"a weight that is not a number", [nan](Layers& l, Clips&) { l[0].weight = nan; }},
      {"a negative speed", [](Layers& l, Clips&) { l[0].states[1].speed = -1; }},
      {"a clip of no length", [](Layers&, Clips& c) { c[1] = AnimationClip("plain", 0, true, {}, {}); }},
      {"keys out of time order",
       [&](Layers&, Clips& c) {
         // The second key, at 0.2, lies before the first, at 0.5.
         c[1] = AnimationClip("plain", 1, true,
                              {AnimationCurve(firstCurve.path(), "position.x", {{.time = 0.5f}, {.time = 0.2f}}, false)}, {});
       }},
      {"a curve without keys",
       [&](Layers&, Clips& c) { c[1] = AnimationClip("plain", 1, true, {AnimationCurve("", "position.x", {}, false)}, {}); }},
      {"an event after the clip's end",
       [](Layers&, Clips& c) { c[1] = AnimationClip("plain", 1, true, {}, {{.time = 2, .operation = "Late"}}); }},
      {"an event without an operation",
       [](Layers&, Clips& c) { c[1] = AnimationClip("plain", 1, true, {}, {{.time = 0.5f, .operation = ""}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Copied anew for each case, so the damage of one does not carry over into the next.
    Layers layers = good->layers();
    Clips clips = good->clips();
    c.spoil(layers, clips);
    // Built through the constructor and not from JSON, because the JSON reader would turn these
    // faults away before they could be encoded.
    const AnimatorController spoilt("pet", good->parameters(), std::move(layers), std::move(clips));
    EXPECT_FALSE(ControllerBinary::decode(ControllerBinary::encode(spoilt), "pet"));
  }
}

// Gives each test a private copy of the pet controller and an empty cache folder, with keeping
// switched on.
class KeptControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    // A controller still in memory from an earlier test would answer the load, and no file would
    // be read or kept.
    AnimatorController::clearCache();
    // A copy, because one test overwrites this file and the shared fixture must stay as it is.
    assets_.copyFrom(std::filesystem::path(PC_FIXTURES_DIR) / "anim/pet.json", "anim/pet.json");
    Resources::setAssetRoot(assets_.path());
    AnimatorController::keepParsedIn(cache_.path());
  }
  void TearDown() override {
    // The setting is static while the cache folder belongs to this test, so later loads must not
    // be left pointing at it.
    AnimatorController::keepParsedIn(std::nullopt);
    AnimatorController::clearCache();
    Resources::setAssetRoot(PC_FIXTURES_DIR);
  }
  // A later run: nothing loaded, only the cache folder left.
  std::shared_ptr<const AnimatorController> nextRun(bool inBackground = false) {
    // With the memory emptied, the next load has to go to the disk again.
    AnimatorController::clearCache();
    if (inBackground) AnimatorController::loadInBackground("anim/pet.json");
    return AnimatorController::load("anim/pet.json");
  }
  // Read afresh at each call, so the key made from it follows an edit of the file.
  std::string json() const { return support::readBytes(assets_.path() / "anim/pet.json"); }
  // Builds the kept file's path from the format number and the hash of the present JSON text. It
  // must spell the key just as the disk cache does; if either side changes, the existence check
  // after the first load fails. Another JSON text leads to another file.
  std::filesystem::path keptFile() const {
    return CheckedCacheFile::fileFor(cache_.path(),
                                     "controller " + std::to_string(ControllerBinary::kFormat) + ", source " +
                                         std::to_string(contentHash(json())),
                                     ".controller");
  }

  support::TempDir assets_, cache_;
};

// The next run takes the kept controller, not the JSON: a sound kept file is what it reads.
TEST_F(KeptControllerTest, ALaterRunReadsTheKeptControllerInsteadOfTheJson) {
  const auto parsed = AnimatorController::load("anim/pet.json");
  ASSERT_NE(parsed, nullptr);
  // The plain load above wrote this file as a side effect.
  ASSERT_TRUE(std::filesystem::exists(keptFile()));
  for (bool inBackground : {false, true}) {
    const auto read = nextRun(inBackground);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == *parsed) << inBackground;
  }
  // Proof that it is the kept file that is read: another controller stored under this JSON's key.
  const auto other = AnimatorController::fromText(kNamedKeys, "anim/pet.json");
  // The key is the pet JSON's hash but the content is the other controller, so a run that parsed
  // the JSON would give the pet and fail the comparison.
  ControllerDiskCache(cache_.path()).store(contentHash(json()), *other);
  for (bool inBackground : {false, true}) EXPECT_TRUE(*nextRun(inBackground) == *other) << inBackground;
  EXPECT_TRUE(Log::lines().empty());
}

// A kept file that is damaged, cut, grown, foreign or not a file at all is passed over without
// a word: the JSON is read, the same controller results, and a sound file is kept again.
TEST_F(KeptControllerTest, ADamagedKeptFileIsIgnoredAndKeptAgain) {
  const auto parsed = AnimatorController::load("anim/pet.json");
  ASSERT_NE(parsed, nullptr);
  // The reference for the whole test: whatever is kept again must match these bytes exactly.
  const std::string sound = support::readBytes(keptFile());
  const std::function<void(const std::filesystem::path&)> damage[] = {
      [&](const auto& file) { support::writeBytes(file, sound.substr(0, sound.size() / 2)); },
      [&](const auto& file) { support::writeBytes(file, sound + "x"); },
      [&](const auto& file) {
        std::string changed = sound;
        // Flips one bit in the seventh byte from the end. The length stays right, so the damage
        // shows in the content alone.
        changed[changed.size() - 7] ^= 0x20;
        support::writeBytes(file, changed);
      },
      [&](const auto& file) { support::writeBytes(file, ""); },
      [&](const auto& file) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
      },
  };
  for (size_t i = 0; i < std::size(damage); ++i) {
    SCOPED_TRACE(i);
    damage[i](keptFile());
    // Odd cases are read in the background and even ones plainly, so both ways meet damaged files.
    const auto read = nextRun(i % 2 == 1);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == *parsed);
    // After the last case a folder may still stand at this path, and then there are no bytes to
    // compare.
    if (std::filesystem::is_regular_file(keptFile())) EXPECT_EQ(support::readBytes(keptFile()), sound);
  }
  // Clears the path, also when it is the empty folder from the last case, so that the next run can
  // keep a file there.
  std::filesystem::remove(keptFile());
  nextRun();
  EXPECT_EQ(support::readBytes(keptFile()), sound);
  EXPECT_TRUE(Log::lines().empty());
}

// An edited controller is read from its JSON: the kept one belongs to the old text. A broken
// one is never kept, so it is told about on every run.
TEST_F(KeptControllerTest, AnEditedOrBrokenJsonIsReadFromItsText) {
  ASSERT_NE(AnimatorController::load("anim/pet.json"), nullptr);
  std::string edited = json();
  // Each search starts from the front and ends because "Resting" does not contain "1_Idle".
  // Replacing all of them keeps the names that refer to the state in step with the state itself.
  for (size_t at; (at = edited.find("1_Idle")) != std::string::npos;) edited.replace(at, 6, "Resting");
  assets_.write("anim/pet.json", edited);
  // The first run finds no kept file for the new text and parses it; the second may take what the
  // first kept. Both must equal a direct parse.
  for (int run = 0; run < 2; ++run) {
    const auto read = nextRun();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == *AnimatorController::fromText(edited, "anim/pet.json")) << run;
  }
  // Half of the text is no longer valid JSON.
  assets_.write("anim/pet.json", edited.substr(0, edited.size() / 2));
  for (int run = 0; run < 2; ++run) {
    Log::clear();
    EXPECT_EQ(nextRun(run == 1), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u) << run;
  }
  // The path now comes from the broken text's hash, so this shows that nothing was kept for that
  // text. The files of the earlier texts have other names.
  EXPECT_FALSE(std::filesystem::exists(keptFile()));
}

}  // namespace
