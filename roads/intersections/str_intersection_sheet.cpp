// The sheet of a string intersection's road pair: its pages, its files and
// the side road's checks. It holds and calculates only; nothing shows it.

#include "intersections/str_intersection_sheet.h"

#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/strings_file.h"
#include "intersections/road_pair_files.h"
#include "shell/road_list.h"
#include "strings/road_strings.h"

namespace {

const DlgTemplate kSetupPage{284, "Setup", {}};
const DlgTemplate kLeftPage{290, "Left", {}};
const DlgTemplate kRightPage{293, "Right", {}};

// Not owned: it points at the sheet constructed last, until that sheet is destroyed.
CStrIntersectionDlg* currentSheet = nullptr;

void SetPath(char (&target)[MAX_PATH], const std::string& path) {
    // Taking the array by reference keeps its size, so sizeof gives the whole buffer and not that
    // of a pointer.
    coreStrncpy(target, path.c_str(), sizeof target);
}

bool ProjectRoad(int road) {
    // A road number counts as the project's when roadInRange hands it back unchanged.
    return roadInRange(road) == road;
}

}  // namespace

CStrIntersectSetupPage::CStrIntersectSetupPage() : CPropertyPage(kSetupPage) {}

CStrIntersectLeftPage::CStrIntersectLeftPage() : CPropertyPage(kLeftPage) {}

CStrIntersectRightPage::CStrIntersectRightPage()
    : CPropertyPage(kRightPage), m_mainLeft(dbfStringCompareFunc), m_mainRight(dbfStringCompareFunc) {}

CStrIntersectionDlg::CStrIntersectionDlg(const char* caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage) {
    // The order fixes the page indexes that firstPage refers to: 0 setup, 1 left, 2 right.
    AddPage(&m_setup);
    AddPage(&m_left);
    AddPage(&m_right);
    currentSheet = this;
}

CStrIntersectionDlg::~CStrIntersectionDlg() {
    // A later sheet may have taken the pointer over, and destroying an older one must not clear
    // it.
    if (currentSheet == this)
        currentSheet = nullptr;
}

CStrIntersectionDlg* currentStringIntersectionSheet() {
    return currentSheet;
}

RoadPairLoad CStrIntersectionDlg::LoadRoadPair(const StringIntersectionLists& lists, std::uint32_t& tieHeader,
                                               int sideFlag, int mainRoad, int direction) {
    m_right.SetStringLists(lists);
    // SetRoads returns 0 for several reasons. A main road outside the project gives Refused; a
    // strings file that cannot be opened or a lacking alignment gives Failed. In both cases
    // tieHeader keeps its old value.
    if (SetRoads(mainRoad, intersectionCurrentRoad(), direction) == 0)
        return ProjectRoad(mainRoad) ? RoadPairLoad::Failed : RoadPairLoad::Refused;
    m_right.PrepareTieStrings(sideFlag);
    tieHeader = m_right.TieHeader();
    return RoadPairLoad::Loaded;
}

// Stores the paths as it goes and checks afterwards, so a return of 0 can leave the side road's
// paths, and even the main road's, already replaced.
int CStrIntersectionDlg::SetRoads(int mainRoad, int sideRoad, int direction) {
    m_direction = direction;
    if (!ProjectRoad(sideRoad)) {
        sideRoad = 1;
        // Stored before the paths are built, because intersectionStringsFile compares the road
        // with this default to decide whether the work copy applies.
        coreSetJobDefaultInt("Global", "RoadId", 1);
    }
    SetPath(m_sideStrings, intersectionStringsFile(sideRoad));
    SetPath(m_sideDesign, intersectionDesignFile(sideRoad));
    // A design file may record any number; a road the project cannot have
    // has no files to tie to.
    if (!ProjectRoad(mainRoad)) {
        char text[MAX_PATH + 96];
        std::snprintf(text, sizeof text, "The design file %s records main road %d, outside 1 to %d",
                      m_sideDesign, mainRoad, dbfMaxRoads());
        ErrorMessage(text);
        return 0;
    }
    SetPath(m_mainStrings, intersectionStringsFile(mainRoad));
    SetPath(m_mainDesign, intersectionDesignFile(mainRoad));
    // Opened only for the check below and released on return. A null result has already been told
    // to the user, so no second message is given.
    const std::unique_ptr<OpenStringsFile> side = intersectionOpenStrings(m_sideStrings);
    if (side == nullptr)
        return 0;
    STR_HEADER header;
    // Only the presence of the kLeftPivotName string counts here; the header read is not used
    // further.
    if (dbfGetStringHeader(kLeftPivotName, &header, side->File()) == 0) {
        ErrorMessage("The Intersecting Road has no Vertical alignment");
        return 0;
    }
    return 1;
}
