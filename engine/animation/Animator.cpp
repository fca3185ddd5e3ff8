/*
 * Runs a controller's state machines, one per layer, and lets their current states drive clips,
 * events and hooks. Each step takes the layers in order: a layer applies a requested Play, looks
 * for a transition unless a state is being entered, advances its time, writes the clip's values,
 * sends the events passed and then runs its hooks. Play and the parameter setters just record what
 * a later step acts on. A controller set during a step waits until the layers are done, because
 * installing it replaces the layers and hooks being walked.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, StateHookFactory, std::less<>>& hookFactories() {
  static std::map<std::string, StateHookFactory, std::less<>> factories;
  return factories;
}

// currentStateName returns a reference, so its answer for a bad layer needs a string that outlives
// the call.
const std::string& noState() {
  static const std::string none;
  return none;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { install(std::move(controller)); }

Animator::~Animator() = default;

void Animator::registerStateHook(std::string name, StateHookFactory factory) {
  // A second registration under a name replaces the factory; hooks already made stay as they are.
  hookFactories()[std::move(name)] = std::move(factory);
}

void Animator::onCreate() { world().system<Animation>().add(*this); }

// ---------------------------------------------------------------- controller

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // A hook or event may ask for this while its own hooks are running: wait for the step's end.
  if (stepping_) {
    deferredController_ = std::move(controller);
    // The flag is needed besides the pointer because null is a valid request: it takes the
    // controller away.
    hasDeferredController_ = true;
    return;
  }
  install(std::move(controller));
}

void Animator::install(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Starting from fresh layer states also drops a Play that has not been applied yet.
  layers_.clear();
  hooks_.clear();
  // The bindings point at curves inside the old controller's clips, so they must not be used after
  // the swap.
  bindings_.clear();
  // With a null controller the old parameter values stay behind, but parameterIndex answers -1
  // before anything reaches them.
  if (!controller_) return;
  parameters_.reset(controller_->parameters());
  for (const AnimatorLayer& layer : controller_->layers()) {
    LayerState state;
    state.state = layer.defaultState;
    layers_.push_back(state);
    makeHooks(layer, hooks_.emplace_back());
  }
}

void Animator::makeHooks(const AnimatorLayer& layer, std::vector<HookList>& out) {
  for (const AnimatorState& state : layer.states) {
    // Each state gets a list, even an empty one, so hooks_ can be indexed with the controller's
    // own layer and state numbers.
    HookList& list = out.emplace_back();
    for (const std::string& name : state.hooks) {
      auto it = hookFactories().find(name);
      if (it == hookFactories().end()) {
        Log::warning("Animator controller '" + controller_->name() + "': state '" + state.name + "' uses hook '" +
                     name + "', which is not registered");
        continue;
      }
      // A factory may answer null; leaving it out here lets switchTo and runHooks call hooks
      // without a check.
      if (auto hook = it->second()) list.push_back(std::move(hook));
    }
  }
}

// ---------------------------------------------------------------- parameters

void Animator::warnOnce(const std::string& line) const {
  // The whole text is the key, so a setter called every frame with a wrong name logs one line.
  // Installing another controller does not empty the list.
  if (std::find(warned_.begin(), warned_.end(), line) != warned_.end()) return;
  warned_.push_back(line);
  Log::warning(line);
}

std::string Animator::who() const { return "Animator on '" + gameObject().name() + "'"; }

// The index serves both the controller's parameter list and parameters_, which is reset from that
// list. The setters and getters must check for -1 before they use it.
int Animator::parameterIndex(std::string_view name, ParameterType type) const {
  if (!controller_) {
    warnOnce(who() + " has no controller");
    return -1;
  }
  int index = controller_->findParameter(name);
  if (index < 0) {
    warnOnce(who() + ": parameter '" + std::string(name) + "' does not exist");
    return -1;
  }
  ParameterType actual = controller_->parameters()[size_t(index)].type;
  if (actual != type) {
    warnOnce(who() + ": parameter '" + std::string(name) + "' has type " + parameterTypeName(actual) + ", not " +
             parameterTypeName(type));
    return -1;
  }
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = parameterIndex(name, ParameterType::Float); i >= 0) parameters_[i].number = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = parameterIndex(name, ParameterType::Float);
  return i >= 0 ? parameters_[i].number : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = parameterIndex(name, ParameterType::Int); i >= 0) parameters_[i].integer = value;
}
int Animator::GetInteger(std::string_view name) const {
  int i = parameterIndex(name, ParameterType::Int);
  return i >= 0 ? parameters_[i].integer : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = parameterIndex(name, ParameterType::Bool); i >= 0) parameters_[i].flag = value;
}
bool Animator::GetBool(std::string_view name) const {
  // A trigger reads like a bool: set until a transition uses it up.
  int i = controller_ ? controller_->findParameter(name) : -1;
  // Triggers are looked at first because parameterIndex, asked for a Bool, would warn about the
  // type.
  if (i >= 0 && controller_->parameters()[size_t(i)].type == ParameterType::Trigger) return parameters_[i].flag;
  i = parameterIndex(name, ParameterType::Bool);
  return i >= 0 && parameters_[i].flag;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = parameterIndex(name, ParameterType::Trigger); i >= 0) parameters_[i].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = parameterIndex(name, ParameterType::Trigger); i >= 0) parameters_[i].flag = false;
}

// ---------------------------------------------------------------- states

bool Animator::validLayer(int layer) const {
  if (!controller_) {
    warnOnce(who() + " has no controller");
    return false;
  }
  if (layer < 0 || layer >= layerCount()) {
    warnOnce(who() + ": there is no layer " + std::to_string(layer));
    return false;
  }
  return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!validLayer(layer)) return;
  int state = controller_->layers()[size_t(layer)].findState(stateName);
  if (state < 0) {
    warnOnce(who() + ": Play of unknown state '" + std::string(stateName) +
             "' on layer " + std::to_string(layer));
    return;
  }
  layers_[size_t(layer)].pendingState = state;
  layers_[size_t(layer)].pendingTime = normalizedTime;
}

const std::string& Animator::currentStateName(int layer) const {
  return validLayer(layer) ? stateDef(layer, layers_[size_t(layer)].state).name : noState();
}

bool Animator::isInState(std::string_view stateName, int layer) const {
  return validLayer(layer) && currentStateName(layer) == stateName;
}

float Animator::normalizedTime(int layer) const {
  if (!validLayer(layer)) return 0;
  const LayerState& l = layers_[size_t(layer)];
  return float(l.time / lengthOf(layer, l.state));
}

const AnimatorState& Animator::stateDef(int layer, int state) const {
  return controller_->layers()[size_t(layer)].states[size_t(state)];
}

double Animator::lengthOf(int layer, int state) const {
  // One second for a state without a clip keeps the divisions by length valid and lets exit times
  // work there, counted in seconds.
  const AnimationClip* clip = controller_->clipOf(stateDef(layer, state));
  return clip ? double(clip->length()) : 1.0;
}

// ---------------------------------------------------------------- the step

void Animator::partDestroyed(const Component& component) {
  // Everything is dropped, not just the affected binding; the next stepLayer with a clip to show
  // binds again to the parts that are left.
  if (bindings_.dependsOn(component)) bindings_.clear();
}

void Animator::step(float deltaTime) {
  if (!controller_) return;
  stepping_ = true;
  for (int layer = 0; layer < layerCount(); ++layer) stepLayer(layer, deltaTime);
  stepping_ = false;
  if (hasDeferredController_) {
    hasDeferredController_ = false;
    install(std::move(deferredController_));
  }
}

// One state change per layer and step at most, so every state entered gets its enter hooks
// (and a frame of its own) before a transition can leave it.
void Animator::stepLayer(int layer, float deltaTime) {
  // The reference holds through the events and hooks below: setController is put off while
  // stepping_ is set, so layers_ is not rebuilt.
  LayerState& l = layers_[size_t(layer)];
  applyPlay(layer);
  if (!l.entering) takeTransition(layer);

  const AnimatorState& state = stateDef(layer, l.state);
  l.stepStart = l.time;
  // The speeds multiply: 0.02 s at animator speed 2 and state speed 3 adds 0.12 s.
  l.time += double(deltaTime) * speed_ * state.speed;

  const AnimationClip* clip = controller_->clipOf(state);
  if (clip && controller_->layers()[size_t(layer)].weight > 0) {
    if (!bindings_.bound()) bindings_.bind(gameObject(), *controller_);
    // Weight switches a layer's clip on or off and is not used for blending. Where clips of two
    // layers write the same property, the later layer's value stays.
    bindings_.apply(state.clip, clip->localTime(l.time));
  }
  // Events come after the values are written, so the operations they call find this layer's pose
  // for the step in place.
  fireEvents(layer);
  runHooks(layer);
}

void Animator::applyPlay(int layer) {
  LayerState& l = layers_[size_t(layer)];
  if (l.pendingState < 0) return;
  int state = l.pendingState;
  float at = l.pendingTime;
  // Cleared before switchTo, whose exit hooks may call Play: that new request then stays pending
  // for the next step.
  l.pendingState = -1;
  // Without a given time, a Play of the running state changes nothing; with a time of 0 it
  // restarts the state.
  if (at == kContinue && state == l.state) return;
  // In a clip of 4 s, a time of 0.5 starts at 2 s; negative times start at 0.
  double start = at == kContinue ? 0.0 : double(std::max(0.f, at));
  switchTo(layer, state, start * lengthOf(layer, state));
}

void Animator::takeTransition(int layer) {
  const AnimatorLayer& def = controller_->layers()[size_t(layer)];
  const LayerState& l = layers_[size_t(layer)];
  auto ready = [&](const Transition& t) {
    return (!t.hasExitTime || exitTimeReached(layer, t)) && parameters_.holds(t.conditions);
  };
  // The first ready transition in list order wins, and those from any state go before the state's
  // own.
  const Transition* chosen = nullptr;
  for (const Transition& t : def.anyState)
    if ((t.canTransitionToSelf || t.target != l.state) && ready(t)) {
      chosen = &t;
      break;
    }
  if (!chosen)
    for (const Transition& t : def.states[size_t(l.state)].transitions)
      if (ready(t)) {
        chosen = &t;
        break;
      }
  if (!chosen) return;
  // Triggers are used up before switchTo runs the exit hooks, so a trigger set by such a hook is
  // kept for a later transition.
  parameters_.consumeTriggers(chosen->conditions);
  switchTo(layer, chosen->target, 0);
}

bool Animator::exitTimeReached(int layer, const Transition& t) const {
  const LayerState& l = layers_[size_t(layer)];
  double length = lengthOf(layer, l.state);
  double now = l.time / length;
  const AnimationClip* clip = controller_->clipOf(stateDef(layer, l.state));
  // Here the exit time counts from the start of the state and stays reached: 2.5 on a looping clip
  // means halfway through the third pass.
  if (!clip || !clip->loop() || t.exitTime >= 1) return now >= t.exitTime;
  // A looping state offers an exit time below 1 once per pass, in the step that passes it.
  double lastPassing = std::floor(now - t.exitTime) + t.exitTime;
  // With exit time 0.75 and a step from 1.7 to 1.8 passes, lastPassing is 1.75, which is after
  // 1.7, so the exit is offered. In the next step, from 1.8 to 1.9, it is still 1.75 and the exit
  // is closed until 2.75.
  return lastPassing >= 0 && lastPassing > l.stepStart / length;
}

void Animator::switchTo(int layer, int state, double time) {
  LayerState& l = layers_[size_t(layer)];
  // A state whose enter hooks have not run yet is left without exit hooks.
  if (!l.entering)
    for (const auto& hook : hooks_[size_t(layer)][size_t(l.state)]) hook->onStateExit(*this, layer);
  // The exit hooks above run before this, so they still see the old state and its time.
  l.state = state;
  l.time = l.stepStart = time;
  l.entering = true;
  l.countStart = true;
}

void Animator::fireEvents(int layer) {
  LayerState& l = layers_[size_t(layer)];
  const AnimationClip* clip = controller_->clipOf(stateDef(layer, l.state));
  bool includeStart = l.countStart;
  l.countStart = false;
  if (!clip) return;
  clip->forEachEventPassed(l.stepStart, l.time, includeStart, [this](const ClipEvent& e) {
    // An event may switch the object off; the rest of the frame's events then stay quiet.
    if (isActiveAndEnabled()) gameObject().sendMessage(e.operation, e.arg);
  });
}

void Animator::runHooks(int layer) {
  LayerState& l = layers_[size_t(layer)];
  // The step that enters a state calls onStateEnter in place of onStateUpdate; updates begin with
  // the step after it. Unlike the events, hooks also run when an event has just switched the
  // object off.
  bool entered = l.entering;
  l.entering = false;
  for (const auto& hook : hooks_[size_t(layer)][size_t(l.state)]) {
    if (entered)
      hook->onStateEnter(*this, layer);
    else
      hook->onStateUpdate(*this, layer);
  }
}

}  // namespace engine
