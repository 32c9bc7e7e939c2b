#include "platform/engine/block_pool.h"

#include <algorithm>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DD_POOL_POISONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DD_POOL_POISONS 1
#endif

#ifdef DD_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace dd::block_pool {
namespace {

constexpr std::size_t kClasses = kLargestBlock / kGranule;

// A waiting block holds the link to the next one in its first bytes.
struct FreeBlock {
  FreeBlock* next;
};

// Plain data, set up before any constructor runs and never torn down: objects freed by other
// statics on the way out still find it intact, and what waits here stays reachable.
struct Lists {
  FreeBlock* head[kClasses];
  std::size_t count[kClasses];
};
Lists g_lists{};

std::size_t ClassOf(std::size_t bytes) {
  return (std::max<std::size_t>(bytes, 1) + kGranule - 1) / kGranule - 1;
}

std::size_t ClassBytes(std::size_t cls) {
  return (cls + 1) * kGranule;
}

// Enough for the busiest screens' live objects of a size; a rare burst beyond that is given
// back rather than held for good.
std::size_t Keeps(std::size_t cls) {
  return std::max<std::size_t>(32, (64 * 1024) / ClassBytes(cls));
}

// Under the address sanitizer a waiting block is off limits, so a use after free still shows.
void Poison(FreeBlock* block, std::size_t bytes) {
#ifdef DD_POOL_POISONS
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                            bytes - sizeof(FreeBlock));
#else
  (void)block;
  (void)bytes;
#endif
}

void Unpoison(FreeBlock* block, std::size_t bytes) {
#ifdef DD_POOL_POISONS
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace

void* Allocate(std::size_t bytes) {
  if (bytes > kLargestBlock) return ::operator new(bytes);
  const std::size_t cls = ClassOf(bytes);
  FreeBlock* block = g_lists.head[cls];
  if (!block) return ::operator new(ClassBytes(cls));
  Unpoison(block, ClassBytes(cls));
  g_lists.head[cls] = block->next;
  --g_lists.count[cls];
  return block;
}

void Free(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (bytes > kLargestBlock) {
    ::operator delete(p, bytes);
    return;
  }
  const std::size_t cls = ClassOf(bytes);
  if (g_lists.count[cls] >= Keeps(cls)) {
    ::operator delete(p, ClassBytes(cls));
    return;
  }
  auto* block = static_cast<FreeBlock*>(p);
  block->next = g_lists.head[cls];
  g_lists.head[cls] = block;
  ++g_lists.count[cls];
  Poison(block, ClassBytes(cls));
}

std::size_t CachedBlocks() {
  std::size_t total = 0;
  for (std::size_t n : g_lists.count) total += n;
  return total;
}

void ReleaseCachedBlocks() noexcept {
  for (std::size_t cls = 0; cls < kClasses; ++cls) {
    while (FreeBlock* block = g_lists.head[cls]) {
      Unpoison(block, ClassBytes(cls));
      g_lists.head[cls] = block->next;
      ::operator delete(block, ClassBytes(cls));
    }
    g_lists.count[cls] = 0;
  }
}

}  // namespace dd::block_pool
