/*
 * Loads and frees the images that bitmap records in a drawing refer to. cadLoadBitmapImages walks
 * an object's records, finds each file by its stored path, by a search or by asking the user, and
 * hands it to cadLoadBitmapRecordImage. The answers that cover all missing files live in static
 * flags of CNewBitmapPathDlg, which last from object to object until cadResetMissingImageAnswers
 * clears them.
 */
#include "cad/file/bitmap_loading.h"

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/file/new_bitmap_path_dlg.h"
#include "cad/render/cad_image.h"
#include "cad/render/image_records.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"
#include "platform/win/paths.h"

namespace {

HWND OwnerOf(tRenderer* renderer) {
    if (renderer == nullptr || renderer->ViewPort().Owner == nullptr)
        return nullptr;
    return renderer->ViewPort().Owner->HostWindow().GetSafeHwnd();
}

// An empty path and a directory both count as missing.
bool Exists(const char* path) {
    struct stat st {};
    return path[0] != '\0' && stat(winLocalPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int cadLoadBitmapRecordImage(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* record) {
    tRenderer* renderer = cadRendererOf(engine);
    int step = 3;
    // step goes in as 3; a failure is reported and passed on only if it still is 3 afterwards. The
    // extents are updated either way.
    const int code = cadAttachImage(record, OwnerOf(renderer), renderer, nullptr, step);
    engine.UpdateObjectExtents(object);
    if (code != 0 && step == 3) {
        cadWarningBox(OwnerOf(renderer), "Bitmap '%s' load failed .. check memory",
                      reinterpret_cast<const char*>(record + BitmapLayout::kPath));
        return code;
    }
    return 0;
}

void cadFreeBitmapImages(std::uint8_t* object) {
    cadForEachElement(object, [](std::uint8_t* e) {
        // The length test keeps a record too short for the bitmap fields from being treated as
        // one.
        if (tRecordHeader(e).GetType() == kRecNewBitmap && cadRecordLength(e) >= kNewBitmapBaseLength)
            cadFreeRecordImage(e);
        return true;
    });
}

void cadResetMissingImageAnswers() {
    CNewBitmapPathDlg::deleteAll = CNewBitmapPathDlg::ignoreAll = false;
}

// Returns the result of the last load tried, or -1 when none was tried. Records to delete are
// gathered in doomed, since deleting during the walk would shift the records still to be visited.
int cadLoadBitmapImages(tDrawingDocument& engine, std::uint8_t* object) {
    int result = -1;
    std::vector<std::uint8_t*> doomed;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (tRecordHeader(e).GetType() != kRecNewBitmap || cadRecordLength(e) < kNewBitmapBaseLength)
            return true;
        cadClearRecordImage(e);  // a number read from a file means nothing
        // The stored path, ended within its field whatever the file holds.
        char path[BitmapLayout::kPathSize];
        std::memcpy(path, e + BitmapLayout::kPath, sizeof path);
        path[sizeof path - 1] = '\0';
        if (CNewBitmapPathDlg::deleteAll) {
            doomed.push_back(e);
            return true;
        }
        if (CNewBitmapPathDlg::ignoreAll)
            return true;
        bool found = Exists(path);
        // A successful search leaves the file's path in path, and it replaces the stored one.
        // Clearing the field first removes the tail of a longer old path and keeps the closing
        // zero.
        if (!found && cadFindImageFile(&engine, path) == 0) {
            found = true;
            char* field = reinterpret_cast<char*>(e + BitmapLayout::kPath);
            std::memset(field, 0, BitmapLayout::kPathSize);
            std::memcpy(field, path, strnlen(path, sizeof path - 1));
        }
        if (!found) {
            CNewBitmapPathDlg dialog(e, engine);
            const INT_PTR answer = dialog.DoModal();
            if (answer == CNewBitmapPathDlg::kDelete) {
                // Answering No here withdraws the choice for all and keeps this bitmap too, so the
                // next missing one is asked about again.
                if (CNewBitmapPathDlg::deleteAll &&
                    MessageBox(nullptr, "Do you want to delete all bitmaps in this drawing?", "Information",
                               MB_YESNO | MB_ICONINFORMATION) != IDYES)
                    CNewBitmapPathDlg::deleteAll = false;
                else
                    doomed.push_back(e);
                return true;
            }
            found = answer == CNewBitmapPathDlg::kTryAgain;
            // Read again because the dialog was given the record and may have put a new path in
            // it.
            std::memcpy(path, e + BitmapLayout::kPath, sizeof path);
            path[sizeof path - 1] = '\0';
        }
        if (found) {
            result = cadLoadBitmapRecordImage(engine, object, e);
            if (result == 0)
                cadLastImagePath = path;
            else
                cadFreeRecordImage(e);
        }
        return true;
    });
    // Deleted from the last, so the earlier ones stay where they are.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        engine.DeleteElement(object, *it);
    return result;
}

int cadReloadBitmaps(tDrawingDocument& engine) {
    cadResetMissingImageAnswers();
    tPatternWalk walk;
    walk.data = &engine;
    // The callback captures nothing, so the drawing reaches it through walk.data.
    engine.ForEachPattern(
        [](tPatternWalk* w) { cadLoadBitmapImages(*static_cast<tDrawingDocument*>(w->data), w->object); },
        &walk);
    return 0;
}
