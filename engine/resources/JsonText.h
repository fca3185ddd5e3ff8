#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON that comes from a file: every fault, a syntax error or a number too large for a
// double (1e330), becomes words with the byte where it stands, never an exception.
class JsonText {
public:
  static std::optional<nlohmann::json> parse(std::string_view text, std::string& error);
};

}  // namespace engine
