#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the sequence a lead byte opens, and the smallest value it may carry (longer forms
// of smaller values are overlong); 0 for a byte that cannot lead.
struct Lead {
  size_t length;
  char32_t minimum;
  char32_t bits;
};

Lead leadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, byte};
  if ((byte & 0xE0) == 0xC0) return {2, 0x80, char32_t(byte & 0x1F)};
  if ((byte & 0xF0) == 0xE0) return {3, 0x800, char32_t(byte & 0x0F)};
  if ((byte & 0xF8) == 0xF0) return {4, 0x10000, char32_t(byte & 0x07)};
  return {0, 0, 0};
}

// Length of the well-formed code point at the start of text, or 0; its value in `value`.
size_t decode(std::string_view text, char32_t& value) {
  Lead lead = leadOf(static_cast<unsigned char>(text[0]));
  if (lead.length == 0 || lead.length > text.size()) return 0;
  value = lead.bits;
  for (size_t i = 1; i < lead.length; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (!isContinuation(byte)) return 0;
    value = (value << 6) | (byte & 0x3F);
  }
  bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < lead.minimum || surrogate || value > 0x10FFFF) return 0;
  return lead.length;
}

size_t codePointLength(std::string_view text) {
  char32_t value = 0;
  return decode(text, value);
}

}  // namespace

std::optional<char32_t> take(std::string_view& text) {
  char32_t value = 0;
  const size_t n = text.empty() ? 0 : decode(text, value);
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

std::optional<std::vector<std::string_view>> split(std::string_view text) {
  std::vector<std::string_view> points;
  while (!text.empty()) {
    size_t n = codePointLength(text);
    if (n == 0) return std::nullopt;
    points.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return points;
}

size_t length(std::string_view text) {
  size_t count = 0;
  for (unsigned char byte : text)
    if (!isContinuation(byte)) ++count;
  return count;
}

std::string_view prefix(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t seen = 0; end < text.size(); ++end) {
    if (isContinuation(static_cast<unsigned char>(text[end]))) continue;
    if (seen++ == count) break;
  }
  return text.substr(0, end);
}

bool isControl(std::string_view codePoint) {
  if (codePoint.size() != 1) return false;
  auto byte = static_cast<unsigned char>(codePoint[0]);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace engine::utf8
