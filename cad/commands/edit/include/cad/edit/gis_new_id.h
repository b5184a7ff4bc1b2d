#pragma once
// Changing entity keys by picking: GISNEWID, also the window's gsSetNewId.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// GISNEWID: picks elements until a point is cancelled (an empty pick, or one
// in a protected drawing, asks again), each shown highlighted while its new
// key is asked (its own key proposed); all changes are one undo step. The
// number of keys written.
CAD_EXPORT std::int32_t cadGisNewId(tCadEngine& engine);
