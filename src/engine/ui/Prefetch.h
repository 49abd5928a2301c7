#pragma once
// A hint to the processor for walks over objects that lie all over memory.
#include <cstddef>

namespace hf {

/// Asks for the cache lines of `size` bytes at `at` ahead of their use; any address will do, since nothing
/// is read.
inline void PrefetchBytes(const void* at, size_t size) {
    const char* p = static_cast<const char*>(at);
    for (size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(p + offset);
}

}  // namespace hf
