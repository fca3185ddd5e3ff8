/*
 * Turns a parsed controller into a flat run of bytes and back. The Encoder writes parameters,
 * clips and layers in that order, each list as a 32-bit count followed by its items. The Decoder
 * reads the same fields in the same order, so a change on one side needs its match on the other.
 * The order also serves the checks: parameters and clips come before the states and conditions
 * that index them. A failed read or check returns false through the callers until controller()
 * answers nullopt.
 */
#include "engine/animation/ControllerBinary.h"

#include <cmath>
#include <limits>
#include <variant>

#include "engine/resources/ByteReader.h"
#include "engine/resources/ByteWriter.h"

namespace engine {
namespace {

// The fewest bytes one item of each list takes, so no count can promise more than is left.
constexpr size_t kTextBytes = sizeof(std::uint32_t);
constexpr size_t kListBytes = sizeof(std::uint32_t);
constexpr size_t kParameterBytes = kTextBytes + 1 + 4 + 4 + 1;
// Counted with every text and list empty: a key is 4 bytes of time, 4 of value, 4 for an empty
// name and 1 for the interpolation, 13 in all. A field added to an item belongs in its sum too; a
// sum larger than the real minimum would refuse sound files.
constexpr size_t kKeyBytes = 4 + 4 + kTextBytes + 1;
constexpr size_t kCurveBytes = 2 * kTextBytes + 1 + kListBytes;
constexpr size_t kEventBytes = 4 + kTextBytes + 1;
constexpr size_t kClipBytes = kTextBytes + 4 + 1 + 2 * kListBytes;
constexpr size_t kConditionBytes = 4 + 1 + 4;
constexpr size_t kTransitionBytes = 4 + kListBytes + 1 + 4 + 4 + 1;
constexpr size_t kStateBytes = kTextBytes + 4 + 4 + 2 * kListBytes;
constexpr size_t kLayerBytes = kTextBytes + 4 + 4 + 2 * kListBytes;

// A state's transitions may point at states read after it; layer() checks them.
constexpr size_t kTargetsCheckedLater = size_t(std::numeric_limits<std::int32_t>::max());

// The encoder writes the index of the alternative held by OpArg and the decoder reads it as this
// enum, so the order here must follow the order of those alternatives.
enum class ArgKind : std::uint8_t { None, Int, Float, Text };

// Checks nothing: a controller that breaks one of the Decoder's rules is still written, and is
// refused when it is read.
class Encoder {
public:
  explicit Encoder(std::vector<std::uint8_t>& out) : out_(out) {}

  void controller(const AnimatorController& c) {
    list(c.parameters(), [&](const AnimatorParameter& p) {
      out_.text(p.name);
      // The casts here and below fix how many bytes a value takes in the stream, whatever an enum,
      // an int or a bool takes in memory. The Decoder reads with the same widths.
      out_.put(std::uint8_t(p.type));
      out_.put(p.defaultValue.number);
      out_.put(std::int32_t(p.defaultValue.integer));
      out_.put(std::uint8_t(p.defaultValue.flag));
    });
    list(c.clips(), [&](const AnimationClip& clip) { this->clip(clip); });
    list(c.layers(), [&](const AnimatorLayer& layer) { this->layer(layer); });
  }

private:
  template <class T, class Fn>
  void list(const std::vector<T>& items, Fn&& each) {
    out_.put(std::uint32_t(items.size()));
    for (const T& item : items) each(item);
  }

  void clip(const AnimationClip& clip) {
    out_.text(clip.name());
    out_.put(clip.length());
    out_.put(std::uint8_t(clip.loop()));
    list(clip.curves(), [&](const AnimationCurve& curve) {
      out_.text(curve.path());
      out_.text(curve.property());
      out_.put(std::uint8_t(curve.named()));
      list(curve.keys(), [&](const Keyframe& key) {
        out_.put(key.time);
        out_.put(key.value);
        out_.text(key.name);
        out_.put(std::uint8_t(key.interpolation));
      });
    });
    list(clip.events(), [&](const ClipEvent& event) {
      out_.put(event.time);
      out_.text(event.operation);
      out_.put(std::uint8_t(event.arg.index()));
      // At most one of these three matches. An event without an argument ends after its kind byte.
      if (const int* i = std::get_if<int>(&event.arg)) out_.put(std::int32_t(*i));
      if (const float* f = std::get_if<float>(&event.arg)) out_.put(*f);
      if (const std::string* s = std::get_if<std::string>(&event.arg)) out_.text(*s);
    });
  }

  void layer(const AnimatorLayer& layer) {
    out_.text(layer.name);
    out_.put(layer.weight);
    out_.put(std::int32_t(layer.defaultState));
    list(layer.states, [&](const AnimatorState& state) {
      out_.text(state.name);
      out_.put(std::int32_t(state.clip));
      out_.put(state.speed);
      list(state.hooks, [&](const std::string& hook) { out_.text(hook); });
      transitions(state.transitions);
    });
    transitions(layer.anyState);
  }

  void transitions(const std::vector<Transition>& items) {
    list(items, [&](const Transition& t) {
      out_.put(std::int32_t(t.target));
      list(t.conditions, [&](const Condition& c) {
        out_.put(std::int32_t(c.parameter));
        out_.put(std::uint8_t(c.mode));
        out_.put(c.threshold);
      });
      out_.put(std::uint8_t(t.hasExitTime));
      out_.put(t.exitTime);
      out_.put(t.duration);
      out_.put(std::uint8_t(t.canTransitionToSelf));
    });
  }

  ByteWriter out_;
};

// Each read answers false at the first thing that is not as the encoder writes it.
class Decoder {
public:
  explicit Decoder(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  std::optional<AnimatorController> controller(std::string name) {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;
    if (!list(parameters, kParameterBytes, [&](auto& out) { return parameter(out); })) return std::nullopt;
    // Points at the local list so that condition() can check indices and types against it. It must
    // be set before the layers are read, and is last used before the move in the return.
    parameters_ = &parameters;
    if (!clipList(clips)) return std::nullopt;
    clipCount_ = clips.size();
    // Bytes left over after the last layer count as damage just like missing ones.
    if (!list(layers, kLayerBytes, [&](auto& out) { return layer(out); }) || layers.empty() || !in_.atEnd())
      return std::nullopt;
    return AnimatorController(std::move(name), std::move(parameters), std::move(layers), std::move(clips));
  }

private:
  // Appends an item only after `each` has accepted it. The count is tested against the bytes left
  // before reserve(), so a damaged count cannot ask for a huge allocation: with 30 bytes left and
  // 13 per key, a count of 3 is refused.
  template <class T, class Fn>
  bool list(std::vector<T>& items, size_t smallestItem, Fn&& each) {
    std::uint32_t count = 0;
    if (!in_.count(count, smallestItem)) return false;
    items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      T item{};
      if (!each(item)) return false;
      items.push_back(std::move(item));
    }
    return true;
  }

  bool flag(bool& value) {
    std::uint8_t byte = 0;
    if (!in_.get(byte) || byte > 1) return false;
    value = byte == 1;
    return true;
  }
  // Works for enums that count up from 0 without gaps. `last` must be the highest enumerator, so
  // one added at the end means changing the callers as well.
  template <class Enum>
  bool kind(Enum& value, Enum last) {
    std::uint8_t byte = 0;
    if (!in_.get(byte) || byte > std::uint8_t(last)) return false;
    value = Enum(byte);
    return true;
  }
  bool number(float& value) { return in_.get(value) && std::isfinite(value); }
  bool nonNegative(float& value) { return number(value) && value >= 0; }
  // Accepts `lowest` up to size - 1: with size 3 and lowest -1, the values -1 to 2 pass. The
  // `stored >= 0` test matters for -1, which would turn into a huge size_t and be refused.
  bool index(int& value, size_t size, int lowest = 0) {
    std::int32_t stored = 0;
    if (!in_.get(stored) || stored < lowest || (stored >= 0 && size_t(stored) >= size)) return false;
    value = stored;
    return true;
  }

  bool parameter(AnimatorParameter& p) {
    std::int32_t integer = 0;
    if (!in_.text(p.name) || !kind(p.type, ParameterType::Trigger) || !number(p.defaultValue.number) ||
        !in_.get(integer) || !flag(p.defaultValue.flag))
      return false;
    p.defaultValue.integer = integer;
    return true;
  }

  // Has its own loop because list() starts from a default-made item, while a clip is constructed
  // in one go from parts that have passed. The length is read before the events, whose times are
  // checked against it.
  bool clipList(std::vector<AnimationClip>& clips) {
    std::uint32_t count = 0;
    if (!in_.count(count, kClipBytes)) return false;
    clips.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string name;
      float length = 0;
      bool loop = false;
      std::vector<AnimationCurve> curves;
      std::vector<ClipEvent> events;
      if (!in_.text(name) || !number(length) || !(length > 0) || !flag(loop) || !curveList(curves) ||
          !eventList(events, length))
        return false;
      clips.emplace_back(std::move(name), length, loop, std::move(curves), std::move(events));
    }
    return true;
  }

  bool curveList(std::vector<AnimationCurve>& curves) {
    std::uint32_t count = 0;
    if (!in_.count(count, kCurveBytes)) return false;
    curves.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string path, property;
      bool named = false;
      std::vector<Keyframe> keys;
      // While key() runs, `keys` holds only the keys already accepted, so its back() is the
      // previous key.
      if (!in_.text(path) || !in_.text(property) || !flag(named) ||
          !list(keys, kKeyBytes, [&](Keyframe& k) { return key(k, keys); }) || keys.empty())
        return false;
      curves.emplace_back(std::move(path), std::move(property), std::move(keys), named);
    }
    return true;
  }

  // Equal times are allowed: after keys at 0 and 0.5, another at 0.5 passes and one at 0.4 fails.
  bool key(Keyframe& k, const std::vector<Keyframe>& earlier) {
    return nonNegative(k.time) && (earlier.empty() || k.time >= earlier.back().time) && number(k.value) &&
           in_.text(k.name) && kind(k.interpolation, Interpolation::Step);
  }

  bool eventList(std::vector<ClipEvent>& events, float length) {
    return list(events, kEventBytes, [&](ClipEvent& e) {
      return nonNegative(e.time) && e.time <= length && (events.empty() || e.time >= events.back().time) &&
             in_.text(e.operation) && !e.operation.empty() && argument(e.arg);
    });
  }

  bool argument(OpArg& arg) {
    ArgKind which = ArgKind::None;
    if (!kind(which, ArgKind::Text)) return false;
    std::int32_t integer = 0;
    float real = 0;
    std::string text;
    switch (which) {
      case ArgKind::None: arg = {}; return true;
      case ArgKind::Int:
        if (!in_.get(integer)) return false;
        arg = int(integer);
        return true;
      case ArgKind::Float:
        if (!number(real)) return false;
        arg = real;
        return true;
      case ArgKind::Text:
        if (!in_.text(text)) return false;
        arg = std::move(text);
        return true;
    }
    return false;
  }

  bool layer(AnimatorLayer& l) {
    // The default state is stored ahead of the states, so it can only be taken as a raw number
    // here and is checked once their count is known.
    if (!in_.text(l.name) || !nonNegative(l.weight) || !in_.get(l.defaultState)) return false;
    if (!list(l.states, kStateBytes, [&](AnimatorState& s) { return state(s); }) || l.states.empty()) return false;
    if (l.defaultState < 0 || size_t(l.defaultState) >= l.states.size()) return false;
    // Targets are checked once every state of the layer is known.
    for (const AnimatorState& s : l.states)
      for (const Transition& t : s.transitions)
        if (size_t(t.target) >= l.states.size()) return false;
    // By now the number of states is known, so these targets are checked as they are read.
    return transitions(l.anyState, l.states.size());
  }

  bool state(AnimatorState& s) {
    return in_.text(s.name) && index(s.clip, clipCount_, -1) && nonNegative(s.speed) &&
           list(s.hooks, kTextBytes, [&](std::string& hook) { return in_.text(hook); }) &&
           transitions(s.transitions, kTargetsCheckedLater);
  }

  // With kTargetsCheckedLater as `states`, index() still refuses negative targets, which is why
  // layer() can cast them to size_t. The last test refuses a transition with neither an exit time
  // nor conditions, as the JSON reader does.
  bool transitions(std::vector<Transition>& items, size_t states) {
    return list(items, kTransitionBytes, [&](Transition& t) {
      return index(t.target, states) &&
             list(t.conditions, kConditionBytes, [&](Condition& c) { return condition(c); }) &&
             flag(t.hasExitTime) && nonNegative(t.exitTime) && nonNegative(t.duration) &&
             flag(t.canTransitionToSelf) && (t.hasExitTime || !t.conditions.empty());
    });
  }

  // The order of the tests matters: the index must have passed before it is used to look up the
  // parameter's type.
  bool condition(Condition& c) {
    return index(c.parameter, parameters_->size()) && kind(c.mode, ConditionMode::IfNot) &&
           conditionModeFits(c.mode, (*parameters_)[size_t(c.parameter)].type) && number(c.threshold);
  }

  ByteReader in_;
  const std::vector<AnimatorParameter>* parameters_ = nullptr;
  size_t clipCount_ = 0;
};
}  // namespace

std::vector<std::uint8_t> ControllerBinary::encode(const AnimatorController& controller) {
  std::vector<std::uint8_t> bytes;
  Encoder(bytes).controller(controller);
  return bytes;
}

// The name is not part of the bytes; the caller supplies it.
std::optional<AnimatorController> ControllerBinary::decode(std::span<const std::uint8_t> bytes, std::string name) {
  return Decoder(bytes).controller(std::move(name));
}

}  // namespace engine
