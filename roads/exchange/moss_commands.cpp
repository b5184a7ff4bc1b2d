#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "exchange/moss_genio.h"
#include "horizontal/alignment_commands.h"
#include "platform/win/windefs.h"
#include "roads/road_moss.h"
#include "runners/exchange_runners.h"
#include "shell/design_section.h"
#include "shell/road_list.h"

namespace {

// A file chosen that gives no alignment leaves the road's as it was: the
// user is told, as nothing else shows it.
void TellNothingRead(const char* file, const char* alignment) {
    if (std::string(file) == "<None>")
        return;
    const std::string text = std::string("No ") + alignment + " alignment was read from " + file +
                             "\nThe road's alignment is left as it was";
    InfoMessage(text.c_str());
}

}  // namespace

void roadExportMOSS() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    if (dbfRoadOpen() == 0)
        return;
    dbfRoadSetBusyFlag(1);
    INI_LIST* design = dbfGetDesFile();
    char horizontal[MAX_PATH] = "", vertical[MAX_PATH] = "", strings[MAX_PATH] = "";
    if (design != nullptr && DisplayRoadExportMoss(horizontal, vertical, strings) != 0) {
        CMossGenio genio;
        genio.SetFiles(horizontal, vertical, strings);
        genio.WriteHorizontal(*design);
        genio.WriteVertical(*design);
        genio.WriteStrings();
        genio.FreeStrings();
    }
    dbfRoadClose();
    dbfRoadSetBusyFlag(0);
}

// The files are read first: a section of the design file is replaced only
// by the rows a file gave, so a wrong file leaves the road as it was.
void roadImportMOSS() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    dbfRoadSetBusyFlag(1);
    char horizontal[MAX_PATH] = "", vertical[MAX_PATH] = "";
    INI_LIST* design = dbfGetDesFile();
    if (design != nullptr && DisplayImportMossDlg(horizontal, vertical) != 0) {
        CMossGenio genio;
        genio.SetFiles(horizontal, vertical, nullptr);
        const std::vector<std::string> pis = genio.ReadHorizontal();
        const std::vector<std::string> vpis = genio.ReadVertical();
        if (!pis.empty())
            roadWriteDesignSection(*design, "HorizontalAlignment", pis);
        else
            TellNothingRead(horizontal, "horizontal");
        if (!vpis.empty())
            roadWriteDesignSection(*design, "LeftVertAlignment", vpis);
        else
            TellNothingRead(vertical, "vertical");
        if (!pis.empty() || !vpis.empty())
            design->Save();
        // The old alignment's elements would outlive its PIs.
        if (!pis.empty())
            roadHorizontalElementsFollowStoredPIs();
    }
    dbfRoadClose();
    dbfRoadSetBusyFlag(0);
}
