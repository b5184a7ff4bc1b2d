#pragma once
// The one PROJ context of the layer and the lock every use of PROJ takes:
// PROJ objects serve one thread at a time.

#include <mutex>

#include <proj.h>

namespace tvproj {

std::mutex& ProjMutex();
// Call with ProjMutex held.
PJ_CONTEXT* ProjContext();

}  // namespace tvproj
