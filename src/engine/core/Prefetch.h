#pragma once
// A hint to the processor for walks over objects that lie all over memory.
#include <cstddef>
#include <cstdint>

namespace hf {

/// Asks for the cache lines of `size` bytes at `at` ahead of their use. Any address will do, that of an
/// object already gone among them: nothing is read, and the arithmetic is done on plain integers.
inline void PrefetchBytes(const void* at, size_t size) {
    const auto base = reinterpret_cast<uintptr_t>(at);
    for (size_t offset = 0; offset < size; offset += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(base + offset));
}

}  // namespace hf
