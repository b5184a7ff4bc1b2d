// ROADIMPORTCEASER: the Ceaser design file chosen becomes the design file of
// the road chosen for it, named as that road's design file is named, so
// that the road reads it; a design file the road has is replaced only when
// the user agrees.

#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_ceaser.h"
#include "runners/exchange_runners.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

// The Ceaser design file, starting from the one imported last; empty when
// none was chosen.
std::string ChosenDesignFile() {
    char last[MAX_PATH] = {};
    coreGetJobDefault("Ceaser", "ImportFile", "", last, sizeof last);
    CFileDialog dialog(TRUE, "des", last, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                       "Ceaser design file (*.des)|*.des||", roadState().frame);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

}  // namespace

void ImportCeaser() {
    if (!roadCommandMayStart())
        return;
    const std::string chosen = ChosenDesignFile();
    if (chosen.empty())
        return;
    coreSetJobDefault("Ceaser", "ImportFile", chosen.c_str());
    const int road = DisplayCeserImportDlg();
    if (road == 0)
        return;
    const std::string target = roadFilePath(road, "des");
    if (coreFileExist(target.c_str())) {
        const std::string question =
            "Road " + std::to_string(road) + " already exist, do you want to replace its design data?";
        if (MessageBox(roadFrameWindow(), question.c_str(), "Overwrite", MB_YESNO | MB_ICONQUESTION) !=
            IDYES) {
            InfoMessage("Import aborted", roadFrameWindow());
            return;
        }
    }
    // The design file the Database library holds may be this road's: it is
    // let go of, so that none of its lines go over the copy and the road
    // reads the copy afresh.
    dbfResetDesFile();
    if (coreFileCopy(chosen.c_str(), target.c_str()) == 0)
        return;
    const std::string told =
        "Ceaser desidn file " + chosen + " imported into Road no. " + std::to_string(road);
    InfoMessage(told.c_str(), roadFrameWindow());
}
