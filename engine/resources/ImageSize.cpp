/*
 * Finds the size a picture declares from the first part of its file, without decoding it. PNG
 * sizes come from fixed offsets in the header; for SVG, the root tag is cut out and split into
 * attributes, and its lengths are parsed, with viewBox as the fallback. Both routes end in
 * positiveSize, which turns down unusable numbers.
 */
#include "engine/resources/ImageSize.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace engine {
namespace {
// The root element of any sane SVG starts well within this much of the file.
constexpr std::streamsize kHeadBytes = 64 * 1024;

// A file that cannot be opened gives an empty string, since gcount is then 0, and both parsers
// answer none for that.
std::string readHead(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(size_t(kHeadBytes), '\0');
  in.read(head.data(), kHeadBytes);
  head.resize(size_t(in.gcount()));
  return head;
}

uint32_t bigEndian32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  // The cast keeps bytes above 0x7F from being sign-extended over the higher ones. The bytes 00 00
  // 01 2C give 1 * 256 + 44 = 300.
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::optional<ImageSize> positiveSize(double w, double h) {
  // Anything past a few thousand pixels is a broken header rather than a game picture.
  constexpr double kLimit = 1 << 15;
  // Written as a negated conjunction so that NaN, which fails these comparisons, is refused too.
  if (!(w > 0 && h > 0 && w <= kLimit && h <= kLimit)) return std::nullopt;
  return ImageSize{int(std::lround(w)), int(std::lround(h))};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The attribute text of the root <svg ...> tag, quotes respected.
std::optional<std::string_view> rootTag(std::string_view text) {
  for (size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
    size_t i = at + 4;
    if (i < text.size() && !isSpace(text[i]) && text[i] != '>') continue;  // e.g. <svgfoo
    char quote = 0;
    for (; i < text.size(); ++i) {
      if (quote) {
        if (text[i] == quote) quote = 0;
      } else if (text[i] == '"' || text[i] == '\'') {
        quote = text[i];
      } else if (text[i] == '>') {
        return text.substr(at + 4, i - at - 4);
      }
    }
    // The tag never closed, for instance because the head ended inside it.
    return std::nullopt;
  }
  return std::nullopt;
}

std::map<std::string, std::string, std::less<>> attributes(std::string_view tag) {
  std::map<std::string, std::string, std::less<>> out;
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && isSpace(tag[i])) ++i;
    const size_t nameStart = i;
    while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=') ++i;
    std::string name(tag.substr(nameStart, i - nameStart));
    while (i < tag.size() && isSpace(tag[i])) ++i;
    // A name without a value is dropped and scanning goes on, as with the '/' of a self-closing
    // tag.
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && isSpace(tag[i])) ++i;
    // An unquoted or unclosed value ends the scan, but the attributes found so far are kept.
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
    const char quote = tag[i++];
    const size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) break;
    out[name] = std::string(tag.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

// Parses a number at the front of text; the rest of text is what follows it.
std::optional<double> takeNumber(std::string_view& text) {
  while (!text.empty() && (isSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
  double v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (err != std::errc()) return std::nullopt;
  // Moving the caller's view lets successive calls walk through a list such as "0 0 24 32".
  text.remove_prefix(size_t(end - text.data()));
  return v;
}

// A length in user units: a plain number or pixels. Relative units say nothing about size.
std::optional<double> absoluteLength(std::string_view text) {
  auto v = takeNumber(text);
  // "120px" leaves "px" and passes; "50%" leaves "%" and is refused.
  if (!v || !(text.empty() || text == "px")) return std::nullopt;
  return v;
}

std::optional<ImageSize> viewBoxSize(std::string_view box) {
  // The first two numbers are the box's origin, which has no bearing on its size.
  for (int skipped = 0; skipped < 2; ++skipped)
    if (!takeNumber(box)) return std::nullopt;
  auto w = takeNumber(box);
  auto h = takeNumber(box);
  if (!w || !h) return std::nullopt;
  return positiveSize(*w, *h);
}
}  // namespace

std::optional<ImageSize> pngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes reach just past the height, which takes bytes 20 to 23.
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return positiveSize(bigEndian32(bytes, 16), bigEndian32(bytes, 20));
}

std::optional<ImageSize> svgSize(std::string_view text) {
  auto tag = rootTag(text);
  if (!tag) return std::nullopt;
  const auto attrs = attributes(*tag);
  auto width = attrs.find("width"), height = attrs.find("height");
  if (width != attrs.end() && height != attrs.end()) {
    auto w = absoluteLength(width->second), h = absoluteLength(height->second);
    // Absolute lengths settle the matter: when they are out of range, the viewBox is not tried.
    if (w && h) return positiveSize(*w, *h);
  }
  auto box = attrs.find("viewBox");
  return box == attrs.end() ? std::nullopt : viewBoxSize(box->second);
}

std::optional<ImageSize> readImageSize(const std::filesystem::path& file) {
  const std::string head = readHead(file);
  if (file.extension() == ".png") return pngSize(head);
  return svgSize(head);
}

}  // namespace engine
