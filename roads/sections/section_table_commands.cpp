// The section listing and the section table editor: the road opened, the
// listing's or the editor's dialogs run, the road closed again.

#include <string>

#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/road/road_layer_names.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "output/output_wnd.h"
#include "roads/road_section_tables.h"
#include "runners/section_runners.h"
#include "sections/chainage_range_walk.h"
#include "sections/section_wizard.h"
#include "sections/section_work_routines.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

enum ListType : int { kListNormal = 0, kListDouble = 1, kListCompacted = 2 };

std::string LayerName(short layer) {
    char name[64] = "";
    dbfRoadLayerName(name, layer, 0);
    return name;
}

// A failed read leaves the section with no points, so the points of the chainage before are not
// listed again. The chainage is set after the read in either case.
void ReadSection(double chainage, short layer, XSECTION& section) {
    section.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, layer, &section) == 0)
        section.count = 0;
    section.chainage = chainage;
}

// The listing's heading and its chainages, the report prepared for it.
void ListRange(const SectionValues& v) {
    COutputWnd* report = roadState().output;
    if (report != nullptr) {
        report->Setup(1);
        report->Add("  Listing Cross Sections");
        report->Add("  ======================");
        report->NewLine();
    }
    const std::string name = LayerName(v.layer);
    // Stays empty outside the double listing, whose branch is the one place that uses it.
    const std::string secondName = v.listType == kListDouble ? LayerName(v.secondLayer) : std::string();
    dbfDispStatus("Listing sections (Esc to cancel)", 4);
    WalkChainageRange(v.range.start, v.range.stop, sectionWizardState().escape, [&](double chainage) {
        ReadSection(chainage, v.layer, processSection());
        // Only the double listing fills the second work section. In the other two it is empty at
        // each chainage by the time PreviewWorkSections runs.
        resultSection().count = 0;
        if (v.listType == kListCompacted) {
            ListSectionCompact(processSection(), name.c_str());
        } else if (v.listType == kListDouble) {
            ReadSection(chainage, v.secondLayer, resultSection());
            ListSectionPair(processSection(), resultSection(), name.c_str(), secondName.c_str());
        } else {
            ListSectionPoints(processSection(), name.c_str());
        }
        PreviewWorkSections();
        return true;
    });
}

// The road opened as both commands open it; false when it may not be.
bool OpenRoadForTables() {
    if (!roadCommandMayStart())
        return false;
    InitSectionGlobals();
    // The wizard's state outlives a command, so an escape left set by an earlier one would still
    // be there when ListRange hands the flag to its walk.
    sectionWizardState().escape = 0;
    dbfRoadInit(1, 0);
    ClearWorkSections();
    return true;
}

}  // namespace

void roadSectionList() {
    if (!OpenRoadForTables())
        return;
    if (dbfRoadOpen() == 0)
        return;
    // Nothing has been flagged busy yet, so leaving the dialog without listing needs only the road
    // closed.
    if (DisplaySectListDetailDlg() == 0) {
        dbfRoadClose();
        return;
    }
    // Set once the listing is certain to run and cleared as the last step, after the road is
    // closed and the status line reset.
    dbfRoadSetBusyFlag(1);
    ListRange(roadModules().section);
    dbfCloseRoadWindow();
    dbfRoadClose();
    if (COutputWnd* report = roadState().output)
        report->NewLine();
    dbfDispStatus(nullptr, 5);
    dbfRoadSetBusyFlag(0);
}

// The conditions run in order: the layer dialog appears only on an opened road, the editor only
// after a layer is chosen. Whichever of them stops the sequence, the close below still runs.
void roadSectionEdit() {
    if (!OpenRoadForTables())
        return;
    if (dbfRoadOpen() != 0 && DisplayLayerSelectDlg() != 0)
        DisplaySectionEditDlg();
    dbfRoadClose();
}
