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

// Every operation the house sends has its receiver today; a new one goes here with its issue.
constexpr std::array<NotBuiltYet, 0> kNotBuiltYet{};

}  // namespace silent_test
