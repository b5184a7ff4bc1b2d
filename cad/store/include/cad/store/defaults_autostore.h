#pragma once
// The defaults auto-store switch (the second flag of AUTOSTTG), kept in
// memory only; loads that must not take it along turn it off meanwhile.

#include <cstdint>

#include "cad/base/cad_export.h"

CAD_EXPORT std::int16_t& cadDefaultsAutoStore();
