#pragma once
#include <nlohmann/json_fwd.hpp>

namespace game {

// Checks a parsed Items.json before anything is built from it: every list and member the
// catalogue reads must be there with the right kind. The first problem found is thrown as a
// StartupError whose words name the file, the place and what was expected.
class CatalogueSchema {
public:
  static void check(const nlohmann::json& document);
};

}  // namespace game
