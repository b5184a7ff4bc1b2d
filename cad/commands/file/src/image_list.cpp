/*
 * Scans the drawing for image paths and shows them in a list dialog, or an error box when there
 * are none. Help text and wait cursor are reset before either window opens, and the result is 0 in
 * both cases.
 */
#include "cad/file/image_list.h"

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/bitmap_dlg.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/render/image_records.h"

std::int32_t cadListBitmaps(tCadEngine& engine) {
    cadSetWaitCursor(true);
    engine.Prompts().SetHelpText("Scanning drawing...");
    std::vector<std::string> paths;
    cadScanImages(engine, paths);
    engine.Prompts().SetHelpText("");
    cadSetWaitCursor(false);
    if (paths.empty()) {
        cadErrorBox("No bitmaps are loaded in this drawing");
        return 0;
    }
    CBmpListDlg dialog(paths);
    dialog.DoModal();
    return 0;
}

namespace {
const tVerbRegistration kImageListVerbs{{"BITMAPLIST", cadListBitmaps}};
}  // namespace
