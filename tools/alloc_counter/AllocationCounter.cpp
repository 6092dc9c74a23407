/*
 * Keeps one process-wide count of heap allocations, fed in a way chosen at compile time. Under
 * AddressSanitizer a hook adds to it; otherwise the allocation functions are defined here, add to
 * it and leave the work to glibc. Frees never lower the count, so callers compare two readings,
 * and allocations by other threads in between are included.
 */
#include "tools/alloc_counter/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// AddressSanitizer owns the allocator in a sanitizer build, so there the
// count comes from its allocation hook instead of replacing malloc and new.
#if defined(__SANITIZE_ADDRESS__)
#define BRISKO_COUNT_THROUGH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRISKO_COUNT_THROUGH_SANITIZER 1
#endif
#endif

#ifdef BRISKO_COUNT_THROUGH_SANITIZER

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
std::atomic<std::uint64_t> gAllocations{0};

// Relaxed order is enough, as the count guards no other data. The hook must not allocate, or it
// would call itself again.
void OnAllocate(const volatile void*, size_t) { gAllocations.fetch_add(1, std::memory_order_relaxed); }
void OnFree(const volatile void*) {}
// Initialising this constant installs the hooks, so allocations made before that are not counted.
[[maybe_unused]] const int kHooked = __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree);
}  // namespace

namespace brisko {
std::uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace brisko

#else

extern "C" {
// glibc's own entry points, needed because calling malloc from the malloc below would recurse
// without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

namespace {
std::atomic<std::uint64_t> gAllocations{0};

void* Counted(void* p) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void* NewOrThrow(size_t size) {
  // malloc(0) may return null, which would look like a failure here, while new must return a real
  // pointer even for size 0.
  void* p = __libc_malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // Going straight to __libc_malloc, past the counting malloc, makes one new count once.
  return Counted(p);
}

void* AlignedNewOrThrow(size_t size, std::align_val_t alignment) {
  void* p = nullptr;
  if (posix_memalign(&p, static_cast<size_t>(alignment), size ? size : 1) != 0) throw std::bad_alloc();
  return p;  // posix_memalign goes through the counted malloc family below
}
}  // namespace

namespace brisko {
std::uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace brisko

extern "C" {
void* malloc(size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }
// Every call counts, even one that resizes a block in place.
void* realloc(void* pointer, size_t size) { return Counted(__libc_realloc(pointer, size)); }
void free(void* pointer) { __libc_free(pointer); }
}

void* operator new(size_t size) { return NewOrThrow(size); }
void* operator new[](size_t size) { return NewOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Counted(__libc_malloc(size ? size : 1)); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Counted(__libc_malloc(size ? size : 1)); }
void* operator new(size_t size, std::align_val_t a) { return Counted(AlignedNewOrThrow(size, a)); }
void* operator new[](size_t size, std::align_val_t a) { return Counted(AlignedNewOrThrow(size, a)); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { free(p); }

#endif
