// ROADIMPORTRD: the old road file's chainages into the current road's
// section file, then its design file into the road's design file. The road
// holds its busy flag from the file's choice to the end, and every way out
// after it closes the old file, the status and the road's work files.

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "exchange/old_design_file.h"
#include "exchange/old_road_file.h"
#include "exchange/old_road_store.h"
#include "exchange/text_file_writer.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "roads/road_old_import.h"
#include "runners/exchange_runners.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

constexpr int kStatusShown = 4;
constexpr int kStatusReplaced = 3;
constexpr int kStatusCleared = 5;

// The finish every way out after the busy flag is set goes through.
class ImportRun {
public:
    ImportRun() { dbfRoadSetBusyFlag(1); }
    ~ImportRun() {
        old.Close();
        dbfDispStatus(nullptr, kStatusCleared);
        dbfRoadClose();
        dbfRoadSetBusyFlag(0);
    }
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    OldRoadFile old;
};

// The user's leave to start the road afresh when it has a section work file.
bool MayOverwrite() {
    char work[MAX_PATH] = {};
    dbfWorkFileName(work, kWorkRoadSections);
    if (work[0] == '\0' || !coreFileExist(work))
        return true;
    if (MessageBox(roadFrameWindow(), "OK to overwrite current road file", "Overwrite",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    dbfRoadClose();
    coreFileDelete(work);
    return true;
}

// Every chainage of the chain stored; the number stored, -1 when the walk
// stopped at a fault (told) before the chain's end.
int ConvertChainages(OldRoadFile& old, const OldRoadConstants& constants) {
    int converted = 0;
    bool stored = true;
    dbfRoadHoldWrites();
    double chainage = 0;
    for (unsigned record = old.ReadHeader() ? old.FindOldChainage(kFirstChainage, chainage) : 0;
         record != 0 && stored; record = old.NextOldChainage(chainage)) {
        ++converted;
        char status[80];
        std::snprintf(status, sizeof status, "Processing old road file - Chg %.3lf", chainage);
        dbfDispStatus(status, kStatusReplaced);
        const std::optional<OldChainage> read = old.ReadOldChainage();
        stored = read && StoreOldChainage(*read, constants);
    }
    const bool written = dbfRoadReleaseWrites() != 0;
    if (!old.Fault().empty()) {
        ErrorMessage(old.Fault().c_str(), roadFrameWindow());
        return -1;
    }
    if (!stored)
        ErrorMessage("Error writing new road file", roadFrameWindow());
    return stored && written ? converted : -1;
}

void TellDesignNotes(const OldDesignText& design) {
    if (design.templateRows)
        InfoMessage("Please remember to edit and update your\ntemplate paths before processing this road",
                    roadFrameWindow());
    if (design.superelevationRows && design.dual)
        InfoMessage(
            "You will need to edit your superelevation settings\nas dual carriageway roads no longer read "
            "their\nleft and right carriageway details from the\nspecified templates",
            roadFrameWindow());
}

// The road's design file replaced by the old one's conversion, only once
// the new text is whole: an old design file that cannot be read, or a new
// one that cannot be written, leaves the road's own as it was.
void ConvertDesignFile(const std::string& oldRoadPath, const OldRoadConstants& constants) {
    dbfDispStatus("Processing old design file", kStatusReplaced);
    const std::string oldPath = OldDesignFileName(oldRoadPath);
    if (oldPath.empty()) {
        ErrorMessage("Unable to process old design file", roadFrameWindow());
        return;
    }
    // A folder of that name opens but reads as nothing.
    std::error_code error;
    std::FILE* old = std::filesystem::is_regular_file(winLocalPath(oldPath), error)
                         ? std::fopen(winLocalPath(oldPath).c_str(), "rb")
                         : nullptr;
    if (old == nullptr) {
        ErrorMessage("Unable to open old design file", roadFrameWindow());
        return;
    }
    const OldDesignText design = ConvertOldDesign(old, constants);
    const bool read = std::ferror(old) == 0;
    std::fclose(old);
    if (!read) {
        ErrorMessage("Unable to open old design file", roadFrameWindow());
        return;
    }
    if (!design.fault.empty()) {
        ErrorMessage(("Unable to process old design file\n" + oldPath + ": " + design.fault).c_str(),
                     roadFrameWindow());
        return;
    }
    char designPath[MAX_PATH] = {};
    dbfFileName(designPath, "des", 32, 0);
    // The design file the Database library holds is let go of, so that none
    // of its lines go over the new file.
    dbfResetDesFile();
    if (!roadWriteText(designPath, design.text).empty()) {
        ErrorMessage("Unable to create new design file", roadFrameWindow());
        return;
    }
    dbfResetDesFile();
    TellDesignNotes(design);
}

}  // namespace

void roadImportRD() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    ResetImportExportFile();
    char path[MAX_PATH] = {};
    if (dbfSelectOpenFile(path, sizeof path, "Quorvale File to Import...", "Quorvale Road", "r??", 0) == 0)
        return;
    ImportRun run;
    if (!run.old.Open(path)) {
        ErrorMessage("Error opening old road file", roadFrameWindow());
        return;
    }
    OldRoadConstants constants;
    if (DisplayConstantsDlg(&constants.y, &constants.x, &constants.z) == 0 || !MayOverwrite())
        return;
    if (dbfRoadOpen() == 0) {
        ErrorMessage("Unable to open new road file", roadFrameWindow());
        return;
    }
    dbfDispStatus("Processing old road file", kStatusShown);
    const int converted = ConvertChainages(run.old, constants);
    run.old.Close();
    if (converted > 0)
        ConvertDesignFile(path, constants);
}
