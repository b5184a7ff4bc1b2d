#include "cad/input/lock_status.h"

#include <string>

#include "cad/base/cad_library.h"
#include "cad/input/cursor.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "platform/ui/win_app.h"

void cadShowLockStatus(tDrawingDocument& engine) {
    const tCadLibrary& lib = cadLibrary();
    if (lib.statusWindow == nullptr || lib.progressActive ||
        engine.GetVirtualDrawing().macroOutput != nullptr)
        return;
    tCursor cursor(engine.GetPrototype(kRecCursor));
    std::string text = "     ";
    if (cursor.Get16(CursorLayout::kArcLock) != 0)
        text = "LOKARC";
    else if (cursor.Get16(CursorLayout::kAngleLock) != 0)
        text = "LOCK " +
               cadFormatBearing(engine, cadGet<double>(cursor.Record(), CursorLayout::kLockedAngle), 0);
    SendMessage(lib.statusWindow, kCadStatusTextMessage, 1, reinterpret_cast<LPARAM>(text.c_str()));
}
