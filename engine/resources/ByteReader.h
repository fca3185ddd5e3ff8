#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace engine {

// Reads a cache file's contents front to back. Every read past the end fails, and so does
// any count that promises more items than the bytes left could hold, so a damaged or foreign
// file can never make the reader allocate more than the file's own size.
class ByteReader {
public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <class T>
  bool get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (left() < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool get(std::string& text, size_t length) {
    if (left() < length) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return true;
  }
  // A text as ByteWriter::text wrote it.
  bool text(std::string& value) {
    std::uint32_t length = 0;
    return get(length) && get(value, length);
  }
  // A count of items that take at least `smallestItem` bytes each.
  bool count(std::uint32_t& value, size_t smallestItem) {
    return get(value) && value <= left() / (smallestItem > 0 ? smallestItem : 1);
  }
  size_t left() const { return bytes_.size() - at_; }
  bool atEnd() const { return at_ == bytes_.size(); }

private:
  std::span<const std::uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace engine
