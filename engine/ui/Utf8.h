#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// The code points of the text, each as its slice of bytes; nothing when the bytes are not
// well-formed UTF-8 (bad lead or continuation bytes, overlong forms, surrogates, values past
// U+10FFFF, a sequence cut short).
std::optional<std::vector<std::string_view>> split(std::string_view text);

// The first code point's value, taken off the text; nothing (the text left as it is) when the
// text is empty or does not start with a well-formed code point. Allocates nothing.
std::optional<char32_t> take(std::string_view& text);

// Well-formed text only; counts code points, not bytes.
size_t length(std::string_view text);

// The first `count` code points of well-formed text.
std::string_view prefix(std::string_view text, size_t count);

// A control character (C0 or DEL): a single-line field cannot show it.
bool isControl(std::string_view codePoint);

}  // namespace engine::utf8
