#pragma once
// The by-name operations the house already sends but no component answers yet, each with the
// issue that builds it. SilentButtonTest fails on any other silent target, and on an entry here
// that has found its receiver: whoever builds one of these deletes its line.
#include <array>
#include <string_view>

namespace silent_test {

struct NotBuiltYet {
  std::string_view operation;
  std::string_view comesWith;
};

constexpr std::array kNotBuiltYet{
    NotBuiltYet{"ArrangementMode", "issue 13: furniture arrangement"},
    NotBuiltYet{"WardrobeMode", "issue 13: wardrobe"},
    NotBuiltYet{"SpeedUp", "issue 13: the sleep speed-up offer"},
    NotBuiltYet{"Collect", "issue 13: the sleep speed-up reward"},
};

}  // namespace silent_test
