#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace dd {

// Small blocks kept for reuse, by size in steps of 16 bytes. A battle makes and drops dozens of
// actions, sprites and lists every frame; once a frame like that has been seen, the next ones
// take their memory from here instead of the heap. Blocks above the largest size class, or
// beyond what a class keeps, go straight to and from the heap. The engine runs on one thread,
// and so does this.
namespace block_pool {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestBlock = 1024;

void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;
// Blocks of every size now waiting for reuse.
std::size_t CachedBlocks();
// Hands every waiting block back to the heap.
void ReleaseCachedBlocks() noexcept;

}  // namespace block_pool

template <class T>
class PoolAllocator {
 public:
  using value_type = T;
  using is_always_equal = std::true_type;

  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding converts implicitly

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= block_pool::kGranule, "the pool aligns blocks to 16 bytes");
    return static_cast<T*>(block_pool::Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { block_pool::Free(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const PoolAllocator<U>&) const noexcept {
    return false;
  }
};

// std::make_shared, with the object and its counts in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace dd
