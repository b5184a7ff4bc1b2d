#pragma once
// The cursor's lock (snap letter, hold and angle lock) saved and released
// around an inner point question that must not be constrained, and put back
// afterwards.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct tCursorLock {
    char snapLetter = 'F';
    std::int16_t hold = 0;
    std::int16_t angleLock = 0;
    double lockedAngle = 0, lockCos = 1, lockSin = 0;
};

// Copies the lock into lock, then frees the cursor: snap 'F', no hold, no angle lock.
CAD_EXPORT void cadSaveCursorLock(tDrawingDocument& document, tCursorLock& lock);
// Nothing while the command is being ended. Otherwise the saved snap letter
// comes back only over 'F' or 'J'; hold and angle lock are on when either
// the saved or the current one is; a saved angle comes back when no lock is
// on now.
CAD_EXPORT void cadRestoreCursorLock(tDrawingDocument& document, const tCursorLock& lock);
