#pragma once
// The blocks that hold virtual drawings: the working block and every memory
// store, each kWorkingBlockSize bytes. They are carved four at a time from
// 2 MB regions the system may back with one large page, and freed blocks are
// given out again: a drawing that grows or splits into new stores then costs
// a copy, not a fault on every small page it touches.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"

struct tStoreBlockRelease {
    CAD_EXPORT void operator()(std::uint8_t* block) const;
};

using tStoreBlock = std::unique_ptr<std::uint8_t[], tStoreBlockRelease>;

// A block of kWorkingBlockSize bytes, null when there is no memory. Its bytes
// are zero only when asked: a store is read only up to what was written to it.
CAD_EXPORT tStoreBlock cadTakeStoreBlock(bool zeroed = false);
