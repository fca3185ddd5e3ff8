#pragma once
#include <string>
#include <variant>

namespace engine {

// A stored preference. The alternative's index is also its kind in the database, so the
// order of the alternatives is part of the file format.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
