#pragma once
// A component that writes each hook it receives into a shared journal, so tests can
// compare the order of one frame with the contract.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace probe {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

class Probe : public engine::Component {
public:
  explicit Probe(std::string label = "p") : label_(std::move(label)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onPhysicsStep() override { note("physics"); }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onFocus(bool f) override { note(f ? "focus+" : "focus-"); }
  void onQuit() override { note("quit"); }
  void Ping() { note("ping"); }
  void Say(std::string s) { note("say:" + s); }
  void note(const std::string& what) { journal().push_back(label_ + "." + what); }
  ENGINE_OPERATIONS(Probe, ENGINE_OP(Ping), ENGINE_OP(Say))

private:
  std::string label_;
};

}  // namespace probe
