#pragma once

namespace game::scenes {

// The scenes by build index and name: every folder may load or recognise them.
constexpr int kStartSceneIndex = 0;
constexpr const char* kStartSceneName = "Start";
constexpr int kMainSceneIndex = 1;
constexpr const char* kMainSceneName = "MainScene";
constexpr int kColorSwitchSceneIndex = 2;
constexpr int kNumberShooterSceneIndex = 3;
constexpr int kDropTheBoxSceneIndex = 4;
constexpr int kTeethSceneIndex = 9;
constexpr const char* kTeethSceneName = "Teeth";
constexpr int kMakeupSceneIndex = 7;
constexpr const char* kMakeupSceneName = "Sminka";

}  // namespace game::scenes
