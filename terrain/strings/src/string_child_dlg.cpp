/*
 * Runs the dialog that defines a new child string and, for a childless master, writes the family's
 * chainage string. OnInitDialog copies the settings into the controls, then calls the type and
 * parent handlers by hand so that visibility, the family and the proposed name match the first
 * selections. OnSelChangeParent keeps the family's master and two flags in members, and OnOK
 * relies on them. OnOK checks every entry before it changes the settings, saves the job defaults
 * and calls MakeChainageString where both flags hold. The child's own vertices are not computed
 * here; the settings carry the request on.
 */
#include "string_child_dlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/number_edit.h"
#include "core/numeric_functions.h"
#include "core/ui_list.h"
#include "database/points/dialog_help.h"
#include "database/points/point_records.h"
#include "database/points/string_names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "database/strings/terrain_strings_box.h"
#include "dialog_raise_controls.h"
#include "dialog_tool_tips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_child_name.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CCreateChildStringDlg;

// kOffsetB and kElevationB share one rectangle because OnSelChangeType shows at most one of them.
// The value rows are laid out below the Settings box and are lifted into it when the dialog opens.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Create Child String",
    {
        {-1, DlgKind::Static, "Perform operation from string name", nullptr, 7, 9, 120, 8},
        {D::kParent, DlgKind::ComboDropList, "", nullptr, 130, 7, 110, 14},
        {D::kIntervalLabel, DlgKind::Static, "Coordinate top string with chainage", nullptr, 7, 27, 120, 8},
        {D::kInterval, DlgKind::Edit, "", nullptr, 130, 25, 60, 12},
        {-1, DlgKind::Static, "Destination string name", nullptr, 7, 45, 120, 8},
        {D::kChild, DlgKind::Edit, "", nullptr, 130, 43, 110, 12},
        {-1, DlgKind::Static, "Operation type", nullptr, 7, 63, 120, 8},
        {D::kType, DlgKind::ComboDropList, "", nullptr, 130, 61, 110, 14},
        {D::kSettings, DlgKind::GroupBox, "Settings", nullptr, 7, 80, 233, 76},
        {D::kSurfaceLabel, DlgKind::Static, "Ground surface", nullptr, 15, 94, 100, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 130, 92, 100, 14},
        {D::kCutLabel, DlgKind::Static, "Cut slope  1 :", nullptr, 15, 110, 100, 8},
        {D::kCut, DlgKind::Edit, "", nullptr, 130, 108, 60, 12},
        {D::kFillLabel, DlgKind::Static, "Fill slope  1 :", nullptr, 15, 124, 100, 8},
        {D::kFill, DlgKind::Edit, "", nullptr, 130, 122, 60, 12},
        {D::kSearchLabel, DlgKind::Static, "Search distance", nullptr, 15, 138, 100, 8},
        {D::kSearch, DlgKind::Edit, "", nullptr, 130, 136, 60, 12},
        {D::kLabelA, DlgKind::Static, "Label 1", nullptr, 15, 168, 100, 8},
        {D::kValueA, DlgKind::Edit, "", nullptr, 130, 166, 60, 12},
        {D::kLabelB, DlgKind::Static, "Label 2", nullptr, 15, 184, 100, 8},
        {D::kOffsetB, DlgKind::Edit, "", nullptr, 130, 182, 60, 12},
        {D::kElevationB, DlgKind::Edit, "", nullptr, 130, 182, 60, 12},
        {D::kTypeNote, DlgKind::Static, "", nullptr, 7, 200, 233, 16},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 134, 220, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 190, 220, 50, 14},
    },
    247,
    241,
};

// The position in this table is the operation type: the combo is filled in this order and its
// selection index is stored as childOperation. Both label tables, IsGrade and the tests on type
// numbers depend on the same order, so a reordering has to change them together.
const char* const kTypeNames[D::kTypes] = {"Grade, Hor Offset",     "Grade, Ver Offset",
                                           "Grade to Surface",      "Ver Offset, Hor Offset",
                                           "Hor Offset, Elevation", "Grade, Elevation"};
const char* const kLabelsA[D::kTypes] = {"Grade 1:",    "Grade 1:",    "",
                                         "Ver. Offset", "Hor. Offset", "Grade 1:"};
const char* const kLabelsB[D::kTypes] = {"Hor. Offset", "Ver. Offset", "",
                                         "Hor. Offset", "Elevation",   "Elevation"};

// Types 3 and 4 hold value A as entered; the others a percent grade from 1:x.
bool IsGrade(int type) {
    return type != 3 && type != 4;
}

// The same both ways: 1:x to percent and back.
double GradeSwap(double value) {
    // Zero has no reciprocal, so flat is 0 in both forms. Otherwise 1:4 gives 25 percent, and 25
    // gives 4 again.
    return std::fabs(value) <= 1e-12 ? 0 : coreDoubleDivide(100, value);
}

// ToolTip is handed over as a plain function and sees no dialog object, so OnSelChangeType passes
// the type to it through this variable.
int g_tipType = 0;  // the type the tips describe: the one shown

const char* ToolTip(int id, bool enabled) {
    switch (id) {
        case D::kCut:
            return "Slope where string is in cut";
        case D::kFill:
            return "Slope where string is in fill";
        case D::kInterval:
            return enabled ? "Chainage distance. An intermediate chainage string will be created"
                           : "Enabled only for top-level platform strings, not child strings";
        case D::kSearch:
            return "Radius in which lines and points will contribute to the calculation";
        case D::kSurface:
            return "Surface onto which to grade";
        case D::kParent:
            return "String name from which you are calculating the new child";
        case D::kValueA:
            // One edit field serves five of the types, so its tip has to follow the type and not
            // just the control id.
            return g_tipType == 3   ? "Vertical offset from parent string"
                   : g_tipType == 4 ? "Horizontal offset from parent string"
                                    : "Grade: positive=rise, negative=fall, 0=flat, 0.001=near vertical";
        case D::kChild:
            return "Name of the child string that will be created";
        case D::kOffsetB:
            return "Distance from parent string";
        case D::kType:
            return "Manner of determining new vertex positions";
        case D::kElevationB:
            return "Absolute elevation";
        default:
            return "";
    }
}

// Strips spaces only, not tabs, and gives an empty string for blank text. OnOK takes that empty
// result to mean that no parent is chosen.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    // For two spaces, "AB" and one space, first is 2 and the last non-space is 3, so 3 - 2 + 1 = 2
    // characters are kept.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// 31 characters and the terminator fill a 32 byte name buffer such as the one in OnOK. Names that
// gain a prefix are cut here, so "T_" before a 30 character name loses the last character.
std::string Cut31(const std::string& text) {
    return text.substr(0, 31);
}

}  // namespace

// Kept behind a pointer so that the header needs none of the control classes.
struct CCreateChildStringDlg::Controls {
    CComboBox parent, type;
    CStringNamesEdit child;
    CSurfaceCombo surface;
    CFloatEdit interval, cut, fill, search, valueA, offsetB, elevationB;
};

// The settings are held by reference and written in place, so they must outlive the dialog.
CCreateChildStringDlg::CCreateChildStringDlg(CWnd* parent, StringSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete; unique_ptr could not delete the forward-declared type
// from the header.
CCreateChildStringDlg::~CCreateChildStringDlg() = default;

BOOL CCreateChildStringDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.parent.SubclassDlgItem(kParent, this);
    c.type.SubclassDlgItem(kType, this);
    c.child.SubclassDlgItem(kChild, this);
    c.surface.SubclassDlgItem(kSurface, this);
    // A type the dialog does not know (a damaged or foreign project) opens on
    // the first, and the dialog says so.
    int type = m_settings.childOperation;
    // With six types the valid range is 0 to 5, so a stored 6 opens as 0. The settings are
    // corrected along with the local value, which indexes the tables from here on.
    if (type < 0 || type >= kTypes) {
        char note[128];
        std::snprintf(note, sizeof note, "The stored operation type %d is not known: \"%s\" is shown.", type,
                      kTypeNames[0]);
        GetDlgItem(kTypeNote)->SetWindowText(note);
        type = m_settings.childOperation = 0;
    }
    // Each row ties a control to its id, limits and first value. Grades are stored in percent but
    // shown as 1:x, so a stored 25 appears as 4.000, while the offsets of types 3 and 4 appear as
    // stored.
    const struct {
        CFloatEdit& edit;
        int id;
        double low, high, value;
    } edits[] = {
        {c.interval, kInterval, 0, 10000, m_settings.chainage},
        {c.cut, kCut, 0, 10000, m_settings.cutSlope},
        {c.fill, kFill, 0, 10000, m_settings.fillSlope},
        // The shared key may hold less (its fresh default, the terrace dialogs'):
        // shown in range, so reading the field, hidden for offsets, raises no box.
        {c.search, kSearch, 100, 10000, std::clamp(m_settings.bankSearch, 100.0, 10000.0)},
        {c.valueA, kValueA, -200, 200,
         IsGrade(type) ? GradeSwap(m_settings.firstChildValue) : m_settings.firstChildValue},
        {c.offsetB, kOffsetB, 0, 10000, m_settings.secondChildValue},
        {c.elevationB, kElevationB, -10000, 10000, 0},
    };
    // A control object has to be attached to its window before it can take limits or show a value.
    for (const auto& e : edits) {
        e.edit.SubclassDlgItem(e.id, this);
        e.edit.SetParameters(e.low, e.high, "%.3lf");
        e.edit.SetValue(e.value);
    }
    // The loop has just put 0 into this field; clearing the text lets it open empty, as no earlier
    // elevation is carried over.
    c.elevationB.SetWindowText("");
    for (const char* name : kTypeNames)
        c.type.AddString(name);
    c.type.SetCurSel(type);
    c.surface.SetSurface(m_settings.surface);
    // Reads the combo's selection, so it has to follow SetCurSel.
    OnSelChangeType();
    // The list must be filled before OnSelChangeParent runs, since that reads the selected entry
    // to find the family and propose the child's name.
    dbfTerrainStringsBox(&c.parent, m_settings.name);
    OnSelChangeParent();
    MoveValueRowsIntoSettings();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// The value rows sit where the bank controls are, which only one type shows.
void CCreateChildStringDlg::MoveValueRowsIntoSettings() {
    CWnd* group = GetDlgItem(kSettings);
    if (group == nullptr)
        return;
    RECT box{}, valueA{};
    group->GetWindowRect(&box);
    GetDlgItem(kValueA)->GetWindowRect(&valueA);
    // The shift puts the bottom of value A on the middle of the box, with the second row just
    // below. In template units the box spans 80 to 156 with its middle at 118, and value A ends at
    // 178, so the shift is 60.
    const int shift = valueA.bottom - (box.top + box.bottom) / 2;
    // The note and both buttons are in the list too, so they keep their distance from the value
    // rows.
    const int moved[] = {kLabelA, kLabelB, kValueA, kOffsetB, kElevationB, kTypeNote, IDOK, IDCANCEL};
    terrainRaiseControls(*this, moved, shift);
}

// Swaps the visible controls to suit the selected type. Type 2 shows the surface, slopes and
// search distance; the others show value A with one of the two B fields: the offset for 0, 1 and
// 3, the elevation for 4 and 5. Hidden fields keep their contents, and OnOK still reads some of
// them. Without a selection nothing changes.
void CCreateChildStringDlg::OnSelChangeType() {
    const int type = m_controls->type.GetCurSel();
    if (type < 0 || type >= kTypes)
        return;
    g_tipType = type;
    GetDlgItem(kLabelA)->SetWindowText(kLabelsA[type]);
    GetDlgItem(kLabelB)->SetWindowText(kLabelsB[type]);
    const auto show = [this](int id, bool shown) { GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE); };
    for (int id : {kLabelA, kLabelB, kValueA})
        show(id, type != 2);
    show(kOffsetB, type == 0 || type == 1 || type == 3);
    show(kElevationB, type == 4 || type == 5);
    for (int id : {kSurfaceLabel, kSurface, kCutLabel, kCut, kFillLabel, kFill, kSearchLabel, kSearch})
        show(id, type == 2);
}

// Brings m_master and the two flags in line with the selected parent, highlights that string and
// proposes a name for the child. It must run after each change of selection, because
// NameTakenInFamily and OnOK use these members without looking up the family again.
void CCreateChildStringDlg::OnSelChangeParent() {
    Controls& c = *m_controls;
    const int selection = c.parent.GetCurSel();
    std::string text;
    if (selection >= 0)
        c.parent.GetLBText(selection, text);
    const std::string chosen = Trimmed(text);
    if (CCadWindow* cad = terrainState().cad)
        cad->gsRefresh();
    // The item data of an entry is its family slot, the same number OnOK stores as familySlot, and
    // the slot leads to the master's name. No selection leaves the master empty.
    m_master =
        selection >= 0 ? stringsFamilyName(static_cast<int>(c.parent.GetItemData(selection))) : std::string();
    const std::string path = stringsFamilyPathOf(m_master);
    if (!m_master.empty() && coreFileExist(path.c_str()))
        if (FILE* file = std::fopen(path.c_str(), "r+b")) {
            dbfHighlightString(file, chosen.c_str(), 0, 0, 1, 0);
            STR_HEADER header{};
            // An empty first child link is what marks a master as childless; MakeChainageString
            // fills that link.
            if (dbfGetStringHeader(m_master.c_str(), &header, file) != 0)
                m_masterChildless = header.child1[0] == '\0';
            std::fclose(file);
        }
    // True when the parent is the master itself and not a string derived from it.
    m_masterChosen = !chosen.empty() && chosen == m_master;
    // The interval matters only when OnOK will create a chainage string, so the field is enabled
    // under the same condition that is tested there.
    const bool chainage = m_masterChosen && m_masterChildless;
    GetDlgItem(kIntervalLabel)->EnableWindow(chainage);
    GetDlgItem(kInterval)->EnableWindow(chainage);
    // Parent "EDGE" proposes "T_EDGE". A new choice of parent replaces whatever name was typed
    // before.
    c.child.SetName(Cut31("T_" + chosen).c_str());
}

// A child's header is written over any string of its name in the family
// file; only the strings below the parent, which the child replaces, may
// share it.
bool CCreateChildStringDlg::NameTakenInFamily(const std::string& child, const std::string& parent) const {
    // Uses the master found by OnSelChangeParent. If the family file does not exist or cannot be
    // opened, there is nothing to compare with and the name counts as free.
    const std::string path = stringsFamilyPathOf(m_master);
    FILE* file = coreFileExist(path.c_str()) ? std::fopen(path.c_str(), "r+b") : nullptr;
    if (file == nullptr)
        return false;
    const bool taken = stringsChildNameTaken(file, m_master, parent, child);
    std::fclose(file);
    return taken;
}

// Each refusal returns before the settings are touched and leaves the dialog open, with a message
// or the focus on the field concerned. Once the checks are passed, the settings and job defaults
// are written, then the chainage string if one is due, and the base class closes the dialog last.
void CCreateChildStringDlg::OnOK() {
    Controls& c = *m_controls;
    const int type = c.type.GetCurSel() >= 0 ? c.type.GetCurSel() : 0;
    const int selection = c.parent.GetCurSel();
    std::string text;
    if (selection >= 0)
        c.parent.GetLBText(selection, text);
    const std::string parent = Cut31(Trimmed(text));
    // Also catches a missing selection, since the text is then empty. GetItemData further down can
    // therefore count on a valid index.
    if (parent.empty()) {
        GotoDlgCtrl(&c.parent);
        return;
    }
    char child[32] = "";
    c.child.GetName(child);
    if (child[0] == '\0') {
        GotoDlgCtrl(&c.child);
        return;
    }
    // Compares exact spelling only. A name that differs from the parent's just in letter case is
    // left to the family check below, which ignores case and counts the parent as taken.
    if (parent == child) {
        MessageBox(m_hWnd, "Parent and child strings can't have the same name.", "Illegal name",
                   MB_OK | MB_ICONERROR);
        return;
    }
    if (NameTakenInFamily(child, parent)) {
        char message[128];
        std::snprintf(message, sizeof message, "%s is already a string of this family.", child);
        MessageBox(m_hWnd, message, "Illegal name", MB_OK | MB_ICONERROR);
        GotoDlgCtrl(&c.child);
        c.child.SetSel(0, -1);
        return;
    }
    // These starting values are what a type 2 child writes back, so grading to a surface leaves
    // the stored pair unchanged.
    double valueA = m_settings.firstChildValue, valueB = m_settings.secondChildValue;
    if (type != 2) {
        // Turns the entered 1:x back into the stored percent, so 4 becomes 25; types 3 and 4 keep
        // the offset as typed.
        valueA = IsGrade(type) ? GradeSwap(c.valueA.GetValue()) : c.valueA.GetValue();
        CFloatEdit& editB = type == 4 || type == 5 ? c.elevationB : c.offsetB;
        valueB = editB.GetValue();
        // A second value of zero is refused, whether it is an offset or an elevation, and the text
        // is selected for retyping.
        if (std::fabs(valueB) <= 1e-12) {
            GotoDlgCtrl(&editB);
            editB.SetSel(0, -1);
            return;
        }
        // Type 0 stores its horizontal offset without a sign, so -5 is kept as 5.
        if (type == 0 && valueB < -1e-12)
            valueB = -valueB;
    } else {
        // Checked for type 2 alone, as the surface box is hidden for the other types and their
        // stored surface stays as it was.
        if (!dbfValidSurface(c.surface.GetSurface())) {
            GotoDlgCtrl(&c.surface);
            return;
        }
        m_settings.surface = c.surface.GetSurface();
    }
    std::snprintf(m_settings.name, sizeof m_settings.name, "%s", parent.c_str());
    std::snprintf(m_settings.childName, sizeof m_settings.childName, "%s", child);
    m_settings.familySlot = static_cast<int>(c.parent.GetItemData(selection));
    m_settings.childOperation = type;
    m_settings.firstChildValue = valueA;
    m_settings.secondChildValue = valueB;
    m_settings.cutSlope = c.cut.GetValue();
    m_settings.fillSlope = c.fill.GetValue();
    m_settings.chainage = c.interval.GetValue();
    m_settings.bankSearch = c.search.GetValue();
    coreSetJobDefaultDouble("Banks", "CutSlope", m_settings.cutSlope, 3);
    coreSetJobDefaultDouble("Banks", "FillSlope", m_settings.fillSlope, 3);
    coreSetJobDefaultDouble("Banks", "SearchDist", m_settings.bankSearch, 3);
    // The reader of this list has to take the fields by position: value A, interval, value B,
    // type, surface. It is written before the interval may be set to 0 below, so the job keeps the
    // interval as entered.
    char list[160];
    std::snprintf(list, sizeof list, "%.3f,%.3f,%.3f,%d,%d", m_settings.firstChildValue, m_settings.chainage,
                  m_settings.secondChildValue, m_settings.childOperation, int{m_settings.surface});
    coreSetJobDefault("TerrainStrings", "FixedBanks", list);
    m_settings.chainageStringMade = m_masterChosen && m_masterChildless;
    if (m_settings.chainageStringMade) {
        // Master "EDGE" gets "CHG_EDGE". With four characters added, a master name longer than 27
        // loses its end.
        const std::string chainageName = Cut31("CHG_" + m_master);
        MakeChainageString(m_master, chainageName);
        // Replaces the parent stored above, so that the child derives from the new chainage string
        // and not from the master.
        std::snprintf(m_settings.name, sizeof m_settings.name, "%s", chainageName.c_str());
        dbfAddTerrainStringTvp(chainageName.c_str(), m_settings.familySlot);
    } else {
        // The interval belongs to a new chainage string; with none made, 0 is passed on.
        m_settings.chainage = 0;
    }
    CDialog::OnOK();
}

// The master's vertices, their points taken out of the model and their
// chainages measured afresh, become its chainage string as well.
void CCreateChildStringDlg::MakeChainageString(const std::string& master, const std::string& chainageName) {
    const std::string path = stringsFamilyPathOf(master);
    FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr)
        return;
    dbfResetStringFile(file, path.c_str());
    UI_LIST vertices(dbfStringCompareFunc);
    STR_HEADER header{};
    // Position 0 means that the master has no header in this file. Nothing has been written yet,
    // so leaving here keeps the file's strings as they were.
    const std::uint32_t position = dbfGetStringHeader(master.c_str(), &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file)) {
        std::fclose(file);
        return;
    }
    const CVertexEle* previous = nullptr;
    double chainage = 0;
    for (UI_ELEMENT* element = vertices.First(); element != nullptr; element = element->Next()) {
        auto* vertex = static_cast<CVertexEle*>(element);
        // An inactive vertex keeps its old chainage and does not become the previous one, so the
        // next distance runs from the last active vertex.
        if (vertex->m_active == 0)
            continue;
        if (vertex->m_pointRef != 0) {
            std::uint16_t surface = 50;
            // A point is removed only if the reference resolves to a number other than 0.
            if (const unsigned point = vertex->PointRef(surface))
                dbfRemCoord(point);
        }
        // The distance is measured in plan, without the height, and the running total is rounded
        // to three decimals at each step. Three legs of 1.41421 thus give 1.414, 2.828 and 4.242,
        // where rounding only the final sum would give 4.243.
        if (previous != nullptr)
            chainage =
                std::round((chainage + std::hypot(vertex->m_x - previous->m_x, vertex->m_y - previous->m_y)) *
                           1000) /
                1000;
        vertex->m_chainage = chainage;
        previous = vertex;
    }
    // The master gets its vertices back with the new chainages, and the same list is stored again
    // below for the chainage string, so both hold equal values.
    dbfAddStringData(position, &vertices, 0, file);
    // Links the chainage string below the master. The header was read from the file, so its other
    // fields are kept, and the next look at this master no longer finds it childless.
    std::snprintf(header.child1, sizeof header.child1, "%s", chainageName.c_str());
    header.master = 0;
    dbfAddStringHeader(&header, file, path.c_str());
    STR_HEADER copy;
    dbfInitHeader(copy);
    std::snprintf(copy.name, sizeof copy.name, "%s", chainageName.c_str());
    copy.master = 0;
    // The header goes in first because its position tells dbfAddStringData where the vertices
    // belong.
    const std::uint32_t copyPosition = dbfAddStringHeader(&copy, file, path.c_str());
    dbfAddStringData(copyPosition, &vertices, 0, file);
    std::fclose(file);
}

// Only selection changes in the two combos are handled here: the high word holds the notification
// and the low word the control id. Everything else goes on to the base class.
BOOL CCreateChildStringDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == CBN_SELCHANGE) {
        if (LOWORD(wParam) == kParent) {
            OnSelChangeParent();
            return TRUE;
        }
        if (LOWORD(wParam) == kType) {
            OnSelChangeType();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CCreateChildStringDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Create_Child_String_Dialog.htm");
    return TRUE;
}

BOOL CCreateChildStringDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Notifications that the tip helper does not answer still have to reach the base class.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
