#pragma once
// The lock file beside a drawing (same name, extension LOK) that keeps two
// machines from opening one drawing: one line naming the user, the machine
// number, the computer and the time. The lock is made whole where none is
// (Core's lock files), so two machines can never both believe they made it
// and a reader never sees it half written.

#include <cstddef>
#include <string>

#include "cad/base/cad_export.h"

// The lock file's path, or empty for drawings that are never locked
// ("Untitled", "Startup", or an extension other than .drg).
CAD_EXPORT std::string cadLockPath(const std::string& drawingPath);
// Non-zero when another machine holds the drawing; the holder's line goes to
// holder (at most size - 1 characters); own is 1 when a lock already there
// is this machine's. A lock whose line is blank names nobody and holds
// nothing: a crash left it. With create set, a free drawing is locked for
// this machine, and one naming nobody is taken over (own stays 0 for both).
CAD_EXPORT int cadCheckDrawingLock(const char* path, char* holder, std::size_t size, bool create, int* own);
// Deletes the drawing's lock file.
CAD_EXPORT void cadUnlockDrawing(const char* path);
// Deletes every lock file this process made or took over and still holds;
// from any thread, for an end that lets no window go first. No lock is
// made after it.
CAD_EXPORT void cadLetHeldLocksGo();
// The machine number named by a lock line ("%s on Machine %X (%s) at ..."),
// read after the last " on Machine " so that user names may hold blanks;
// false when the line does not have one.
CAD_EXPORT bool cadParseLockLine(const std::string& line, unsigned long& machine);
