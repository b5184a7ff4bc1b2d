#pragma once
// What the Mosaix library exports; the rest of it is hidden.
#define MOSAIX_EXPORT __attribute__((visibility("default")))
