// Coordination of the computed alignment and its listings: the chainage
// range, the settings, whether the road file is rebuilt or kept, the
// listing file, the headings of the operation and the walk.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/coordinate_headings.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/listing_file.h"
#include "horizontal/walk_state.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

void StoreRoadRange(double start, double stop) {
    const int road = dbfCurrentRoadNumber();
    char key[24];
    std::snprintf(key, sizeof key, "Road%d", road);
    char range[256];
    coreGetJobDefault("RoadRange", key, "1,1,0.000,1000.000,2,1", range, sizeof range);
    char text[256];
    std::snprintf(text, sizeof text, "1,1,%.3lf,%.3lf,%d,%d", std::floor(start), std::ceil(stop),
                  coreGetFieldInt(range, 2, 5, ','), coreGetFieldInt(range, 1, 6, ','));
    coreSetJobDefault("RoadRange", key, text);
}

void StoreDesignRange(double start, double stop) {
    char text[128];
    std::snprintf(text, sizeof text, "%.3lf,%.3lf", start, stop);
    dbfSetRoadDefault("Vazuv", "Range", text);
}

bool WorkFileExists(std::string& path) {
    char name[MAX_PATH] = {};
    dbfWorkFileName(name, kWorkRoadSections);
    path = name;
    return name[0] != '\0' && coreFileExist(name);
}

int Ask(const char* text, const char* caption) {
    return MessageBox(nullptr, text, caption, MB_YESNO | MB_ICONQUESTION);
}

}  // namespace

int CHorAlignment::Coordinate(int showDialog) {
    HorizontalState& state = horState();
    HorWalkState& w = horWalk();
    WalkSettings& s = roadWalkSettings();
    // Edits still in the sheet are offered for saving before the road is
    // coordinated from them, and before the range is taken, since a saved
    // start change moves the start chainage.
    if (m_sheet)
        SaveIfModified(0);
    const bool elements = roadModules().horizontal.elementMode != 0;
    const int count = elements ? ValidateElements() : Compute(1);
    if (count <= 0)
        return 0;
    const int last = count - 1;
    const HorCurveRec& first = m_rows[0];
    const HorCurveRec& end = m_rows[static_cast<std::size_t>(last)];
    const double firstChainage = elements ? first.trIn : first.radius;
    const double lastChainage = elements ? end.trIn : end.radius;
    s.startChainage = firstChainage;
    s.stopChainage = dbfEquationChg(lastChainage);
    StoreRoadRange(s.startChainage, s.stopChainage);
    StoreDesignRange(s.startChainage, s.stopChainage);

    if (showDialog) {
        if (!DisplayCoordinateDetailsDlg())
            return 0;
        if (COutputWnd* output = roadState().output)
            output->Setup(1);
    } else {
        LoadCoordSettings(s, false);
        TakeStraightIntervalOnCurves(s);
    }
    // A walk whose step is below the chainages' millimetre would never advance.
    if (const std::string fault = WalkIntervalFault(s); !fault.empty()) {
        ErrorMessage(fault.c_str());
        return 0;
    }
    s.stopChainage = dbfChgEquation(s.stopChainage);
    if (s.stopChainage < s.startChainage || lastChainage < s.startChainage)
        return 0;
    s.startChainage = std::max(s.startChainage, firstChainage);
    s.stopChainage = std::min(s.stopChainage, lastChainage);

    // The listing file is chosen before the road file may be deleted, so
    // that a cancelled choice loses nothing.
    ListingFile listing;
    if (s.spreadsheetOutput && !listing.Choose("LST"))
        return 0;

    m_recoordinate = 1;
    std::string workFile;
    const int operation = state.operation;
    if (operation != kHorPlacingData && operation != kHorOffsetCoords && !s.chainagesFromIndex &&
        WorkFileExists(workFile)) {
        const bool unattended = GetDialogDisplayFlag(1) == 0 && !showDialog;
        if (unattended ||
            Ask("Overwrite current Road Layers and re-coordinate alignment,\nElse recalculate new "
                "chainage intervals.",
                "Delete Vazuv File") == IDYES) {
            dbfRoadSetSkewFlags(0, 0);
            dbfRoadClose();
            std::remove(workFile.c_str());
        } else {
            m_recoordinate = 0;
        }
    }
    if (!dbfRoadOpen())
        return 0;
    if (s.chainagesFromIndex && WorkFileExists(workFile) &&
        Ask("Re-calculate coordinates for index file chainages,\nElse Update the values of Index file "
            "chainages.",
            "Chainages from Index file") != IDYES) {
        // The indexed chainages kept, moved to the alignment's start.
        ShiftChainagesToStart();
        dbfRoadClose();
        return 1;
    }
    StoreDesignRange(s.startChainage, dbfEquationChg(s.stopChainage));

    w.offsetMode = 0;
    roadModules().horizontal.edited = 0;
    w.walkInterval = s.straightInterval;
    dbfDispStatus("Calculating coordinates (Esc to cancel)", 1);
    WriteCoordinateHeading(operation);
    // The walk's chainage records reach the road file together at its end.
    dbfRoadHoldWrites();
    if (operation == kHorPlacingData) {
        ListPlacingData(last);
    } else {
        w.joinStarted = 0;
        w.offsetMode = operation == kHorOffsetCoords ? 1 : 0;
        WalkWholeAlignment(last);
    }
    if (COutputWnd* output = roadState().output)
        output->NewLine();
    dbfDispStatus(nullptr, 2);
    const bool stored = dbfRoadReleaseWrites() != 0;
    const bool listed = listing.Commit();
    dbfRoadClose();
    dbfRoadSetBusyFlag(0);
    // A walk ended by Escape, a chainage record not written or a listing
    // asked for and lost has not coordinated the road.
    if (state.escape || !stored || !listed)
        return 0;
    SetProcessDone(1);
    return 1;
}
