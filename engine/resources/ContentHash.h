#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// A fast 64-bit fingerprint of bytes, for telling whether a file changed or was damaged; not
// for anything an attacker may choose (it is not cryptographic).
std::uint64_t contentHash(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0);
inline std::uint64_t contentHash(std::string_view text, std::uint64_t seed = 0) {
  return contentHash({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, seed);
}

}  // namespace engine
