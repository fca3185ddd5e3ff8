#include "engine/platform/Printable.h"

namespace engine {

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a short literal + a string.
std::string quote(std::string_view text, char mark) {
  std::string out(1, mark);
  out += printable(text);
  out += mark;
  return out;
}

}  // namespace engine
