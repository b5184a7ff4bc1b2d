#include "cad/input/cursor_lock.h"

#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/lock_status.h"
#include "cad/input/point_input.h"
#include "cad/store/drawing_document.h"
#include "cad/store/record_types.h"

namespace {

using L = CursorLayout;

// The lock pane and the cursor's shape follow the record.
void ShowLock(tDrawingDocument& document) {
    cadShowLockStatus(document);
    if (tCadView* view = cadViewOf(document))
        view->Input().UpdateCursorShape();
}

}  // namespace

void cadSaveCursorLock(tDrawingDocument& document, tCursorLock& lock) {
    tCursor cursor(document.GetPrototype(kRecCursor));
    std::uint8_t* r = cursor.Record();
    lock.snapLetter = cursor.SnapLetter();
    lock.hold = cursor.Get16(L::kHold);
    lock.angleLock = cursor.Get16(L::kAngleLock);
    lock.lockedAngle = cadGet<double>(r, L::kLockedAngle);
    lock.lockCos = cadGet<double>(r, L::kLockCos);
    lock.lockSin = cadGet<double>(r, L::kLockSin);
    cadPut(r, L::kLockedAngle, 0.0);
    cadPut(r, L::kLockCos, 1.0);
    cadPut(r, L::kLockSin, 0.0);
    cursor.SetSnapLetter('F');
    cursor.Set16(L::kAngleLock, 0);
    cursor.Set16(L::kHold, 0);
    ShowLock(document);
}

void cadRestoreCursorLock(tDrawingDocument& document, const tCursorLock& lock) {
    if (cadPointInput().interrupted == 2)
        return;
    tCursor cursor(document.GetPrototype(kRecCursor));
    std::uint8_t* r = cursor.Record();
    if (cursor.SnapLetter() == 'F' || cursor.SnapLetter() == 'J')
        cursor.SetSnapLetter(lock.snapLetter);
    if (lock.hold != 0)
        cursor.Set16(L::kHold, 1);
    if (lock.angleLock != 0 && cursor.Get16(L::kAngleLock) == 0) {
        cadPut(r, L::kLockedAngle, lock.lockedAngle);
        cadPut(r, L::kLockCos, lock.lockCos);
        cadPut(r, L::kLockSin, lock.lockSin);
        cursor.Set16(L::kAngleLock, 1);
    }
    ShowLock(document);
}
