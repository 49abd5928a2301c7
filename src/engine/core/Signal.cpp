/*
 * Numbers connections process-wide from 1, leaving 0 for an empty `Connection`.
 */
#include "engine/core/Signal.h"

namespace hf::detail {

uint64_t NextConnectionId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace hf::detail
