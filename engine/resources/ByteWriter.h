#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Appends plain values and texts to the contents of a cache file, in the machine's own byte
// order (the files never leave the machine that wrote them).
class ByteWriter {
public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void raw(const void* value, size_t size) {
    const size_t at = out_.size();
    out_.resize(at + size);
    if (size > 0) std::memcpy(out_.data() + at, value, size);
  }
  template <class T>
  void put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    raw(&value, sizeof value);
  }
  // Its length first, so ByteReader::text can check it against what is left.
  void text(std::string_view value) {
    put(std::uint32_t(value.size()));
    raw(value.data(), value.size());
  }

private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace engine
