#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace engine {

// Fixed-size queue between exactly one producer thread and one consumer thread. Neither
// side locks or allocates, so the consumer may be a real-time audio callback.
template <class T, size_t Capacity>
class SpscRing {
  static_assert(std::is_trivially_copyable_v<T>, "items are copied by value across threads");
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
  // Producer side; false when the ring is full.
  bool push(const T& item) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == Capacity) return false;
    items_[head & (Capacity - 1)] = item;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  // Consumer side; false when the ring is empty.
  bool pop(T& item) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    item = items_[tail & (Capacity - 1)];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

private:
  std::array<T, Capacity> items_{};
  // Apart, so the two threads do not fight over one cache line.
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace engine
