#pragma once
// Counts every heap allocation of the process, so a benchmark can report them per frame: the
// C allocator's entry points are replaced by ones that count and hand on to the C library's own,
// so SDL's allocations and the C++ runtime's (operator new goes through malloc) all count.
// AddressSanitizer owns malloc and every operator new itself; there its allocation hook counts
// them instead, so its own checks (a new freed by free, say) stay as they are.
// Include it in exactly one file of a benchmark program.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace bench {
inline std::atomic<long> g_allocations{0};
inline long heapAllocations() { return g_allocations.load(std::memory_order_relaxed); }
inline void countAllocation() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace bench

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own entry point (GCC ships no header for it): hooks it calls on
// every allocation and release, malloc's and operator new's alike.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace bench {
inline void countedByHook(const volatile void*, std::size_t) { countAllocation(); }
inline void freedByHook(const volatile void*) {}
// Installed before main, so the whole run is counted.
inline const bool g_hookInstalled = __sanitizer_install_malloc_and_free_hooks(countedByHook, freedByHook) != 0;
}  // namespace bench

// fontconfig (under SDL_ttf and librsvg) keeps its font lists for the life of the process and
// never frees them; the leak check at exit names only our own leaks.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#else
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
  bench::countAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  bench::countAllocation();
  return __libc_calloc(count, size);
}
// A realloc may move the block: counted as an allocation.
void* realloc(void* p, std::size_t size) noexcept {
  bench::countAllocation();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  bench::countAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  bench::countAllocation();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  bench::countAllocation();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}
#endif
