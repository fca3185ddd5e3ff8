#pragma once
// What every fuzz target shares: the input as text, and a quiet log (the targets feed broken
// input on purpose; the log lines it causes are expected).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::setEcho(false), true);
  (void)quiet;
  engine::Log::clear();
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
