// Opening and closing the active road through its work files, with the
// question whether to save, the recovery of work files a crash left, and the
// titles of the road and CAD windows.

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "layer_names_cache.h"
#include "platform/ui/message_box.h"
#include "road_files.h"

namespace {

constexpr const char* kProgramTitle = "Orvanta";

int gOpen = 0;

void SetCadFrameTitle(const std::string& title) {
    CCadWindow* cad = dbfCadWindow();
    if (CWnd* frame = cad != nullptr ? cad->GetParentFrame() : nullptr)
        frame->SetWindowText(title);
}

void SetRoadFrameTitle(const std::string& title) {
    if (CWnd* frame = dbfRoadFrame())
        frame->SetWindowText(title);
}

void HideRoadWindow() {
    if (dbfRoadFrame() == nullptr)
        return;
    SetRoadFrameTitle("Road");
    dbfHideRoadView();
}

void DeleteIfThere(const char* path) {
    if (coreFileExist(path))
        coreFileDelete(path);
}

// Copies an existing file over its copy; true when there was none to copy.
bool CopyIfThere(const char* from, const char* to) {
    return !coreFileExist(from) || coreFileCopy(from, to);
}

// Copies the changed work files back when the user agrees; false when one of
// them could not be copied, so that both must stay.
bool SaveChanges(const RoadFiles& files) {
    if (!dbfRoadEdit())
        return true;
    char question[64];
    std::snprintf(question, sizeof question, "Save changes to Road %d", dbfCurrentRoadNumber());
    if (MessageBox(nullptr, question, "Save", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return true;
    dbfDispStatus("Saving road database", 4);
    const bool sections = CopyIfThere(files.sectionsWork, files.sections);
    const bool strings = CopyIfThere(files.stringsWork, files.strings);
    dbfDispStatus(nullptr, 5);
    if (sections && strings)
        return true;
    const std::string text =
        std::string("The road's changes could not all be saved. They are kept in the work files\n") +
        files.sectionsWork + "\n" + files.stringsWork +
        "\nand are offered for recovery when the road is opened again.";
    ErrorMessage(text.c_str());
    return false;
}

void Close(int quiet) {
    dbfRoadClose();
    const RoadFiles files = ActiveRoadFiles();
    if (files.AnyWorkFile() && SaveChanges(files)) {
        DeleteIfThere(files.sectionsWork);
        DeleteIfThere(files.stringsWork);
    }
    gOpen = 0;
    dbfForgetRoadLayerNames();
    if (quiet == 0)
        HideRoadWindow();
    SetCadFrameTitle(kProgramTitle);
    dbfSetWorkFileName(kWorkRoadSections, nullptr);
    dbfSetWorkFileName(kWorkRoadStrings, nullptr);
}

// The road file over its work file; a work file of a file the road does not
// have is what a crash left, and goes.
bool RenewWorkFile(const char* road, const char* work) {
    if (coreFileExist(road))
        return coreFileCopy(road, work);
    DeleteIfThere(work);
    return true;
}

// A work file the crash did not leave is taken from its road file, so that a
// save cannot put an empty one over the road's own.
bool CompleteWorkFile(const char* road, const char* work) {
    return coreFileExist(work) || CopyIfThere(road, work);
}

// Puts the road files into the work files, unless the work files a crash
// left are to be recovered; false when a road file could not be copied, as
// the road would then open on no data or old data that a save would put over
// the road's own.
bool PrepareWorkFiles(const RoadFiles& files) {
    if (files.AnyRoadFile()) {
        const bool recover =
            files.AnyWorkFile() &&
            MessageBox(nullptr,
                       "Existing work file found. This occurs if the SEC file was not saved "
                       "correctly.\n\nWould you like to reuse this file and recover the data?",
                       "Existing", MB_YESNO | MB_ICONERROR) == IDYES;
        if (recover) {
            if (!CompleteWorkFile(files.sections, files.sectionsWork) ||
                !CompleteWorkFile(files.strings, files.stringsWork))
                return false;
            MarkSectionsWorkFileChanged(files.sectionsWork);
            return true;
        }
        const bool sections = RenewWorkFile(files.sections, files.sectionsWork);
        const bool strings = RenewWorkFile(files.strings, files.stringsWork);
        if (!sections || !strings)
            return false;
        dbfRoadReset();
    } else if (files.AnyWorkFile()) {
        if (MessageBox(nullptr,
                       "Existing work file found. This occurs if the SEC file was not saved correctly.\n"
                       "Would you like to reuse this file ?",
                       "Existing", MB_YESNO | MB_ICONQUESTION) == IDNO) {
            DeleteIfThere(files.sectionsWork);
            DeleteIfThere(files.stringsWork);
        } else {
            MarkSectionsWorkFileChanged(files.sectionsWork);
        }
    }
    return true;
}

// The road window's skew flag: set when a switched-on chainage has a skew.
void FindSkewSections() {
    dbfRoadSetSkewFlags(0, 0);
    double chainage = kFirstChainage;
    for (unsigned record = dbfFindChainage(chainage, 0); record != 0; record = dbfNextChainage(chainage, 0)) {
        CHGBASE base{};
        if (dbfGrabChg(record, &base) && base.skew != 0) {
            dbfRoadSetSkewFlags(1, 0);
            return;
        }
    }
}

void Open(int quiet) {
    const RoadFiles files = ActiveRoadFiles();
    dbfSetWorkFileName(kWorkRoadSections, files.sectionsWork);
    dbfSetWorkFileName(kWorkRoadStrings, files.stringsWork);
    if (quiet == 0)
        dbfDispStatus("Loading road database", 4);
    const bool prepared = PrepareWorkFiles(files);
    if (quiet == 0)
        dbfDispStatus(nullptr, 5);
    dbfForgetRoadLayerNames();
    if (!prepared) {
        dbfSetWorkFileName(kWorkRoadSections, nullptr);
        dbfSetWorkFileName(kWorkRoadStrings, nullptr);
        return;
    }
    gOpen = 1;
    dbfRoadOpen();
    if (quiet == 0)
        HideRoadWindow();
    FindSkewSections();
}

}  // namespace

void dbfRoadInit(int open, int quiet) {
    if (open == 0) {
        if (gOpen != 0)
            Close(quiet);
        return;
    }
    if (gOpen == 0)
        Open(quiet);
    dbfForgetRoadLayerNames();
    const std::string name = dbfCurrentRoadName();
    if (quiet == 0)
        SetRoadFrameTitle(name);
    std::string title = kProgramTitle;
    title.append(" (Active Road: ").append(name).append(")");
    SetCadFrameTitle(title);
    dbfResetDesFile();
    dbfLoadChgEquations();
}

int dbfRoadIsOpen() {
    return gOpen;
}

int dbfIsRoadWin() {
    return dbfRoadFrame() != nullptr ? 1 : 0;
}
