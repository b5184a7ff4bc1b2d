/*
 * Edits four layout points through one shared set of fields, driven by a table that ties each
 * number field to its range and its member of the point. Select copies a point into the fields and
 * Update copies the fields back to the point at m_selected, so the index and the fields must
 * change together. Choosing another element reloads the fields and drops entries not yet put
 * through Update, and OK does not write them either. The points are changed in place in the
 * caller's array, which has to outlive the dialog.
 */
#include "intersections/int_layout_dlg.h"

#include <array>
#include <cmath>

#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/point_lookup.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "intersections/intersection_edited.h"
#include "intersections/intersection_records.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CIntLayoutDlg;

// The Y, X and Z captions stand only until OnInitDialog puts the axis names in their place.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Intersection Layout Details",
    {
        {-1, DlgKind::GroupBox, "Intersection element", nullptr, 7, 7, 250, 64},
        {D::kMainLeft, DlgKind::RadioButton, "Main road left of intersection", "element", 14, 19, 230, 10},
        {D::kMainRight, DlgKind::RadioButton, "Main road right of intersection", "element", 14, 31, 230, 10},
        {D::kIntersection, DlgKind::RadioButton, "Intersection point on main road", "element", 14, 43, 230,
         10},
        {D::kIntersectingRoad, DlgKind::RadioButton, "Intersecting road", "element", 14, 55, 230, 10},
        {-1, DlgKind::GroupBox, "Road Detail", nullptr, 7, 77, 250, 102},
        {-1, DlgKind::Static, "Name", nullptr, 14, 92, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 64, 90, 70, 12},
        {D::kFirstLabel, DlgKind::Static, "Y coord", nullptr, 14, 108, 50, 8},
        {D::kFirst, DlgKind::Edit, "", nullptr, 64, 106, 70, 12},
        {D::kSecondLabel, DlgKind::Static, "X coord", nullptr, 14, 124, 50, 8},
        {D::kSecond, DlgKind::Edit, "", nullptr, 64, 122, 70, 12},
        {D::kHeightLabel, DlgKind::Static, "Z coord", nullptr, 14, 140, 50, 8},
        {D::kHeight, DlgKind::Edit, "", nullptr, 64, 138, 70, 12},
        {D::kWidthLeftLabel, DlgKind::Static, "Width left", nullptr, 144, 92, 50, 8},
        {D::kWidthLeft, DlgKind::Edit, "", nullptr, 196, 90, 54, 12},
        {D::kWidthRightLabel, DlgKind::Static, "Width right", nullptr, 144, 108, 50, 8},
        {D::kWidthRight, DlgKind::Edit, "", nullptr, 196, 106, 54, 12},
        {D::kGradeLeftLabel, DlgKind::Static, "Grade left", nullptr, 144, 124, 50, 8},
        {D::kCrossfallLeft, DlgKind::Edit, "", nullptr, 196, 122, 54, 12},
        {D::kGradeRightLabel, DlgKind::Static, "Grade right", nullptr, 144, 140, 50, 8},
        {D::kCrossfallRight, DlgKind::Edit, "", nullptr, 196, 138, 54, 12},
        {D::kUpdate, DlgKind::PushButton, "Update", nullptr, 196, 158, 54, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 76, 187, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 138, 187, 50, 14},
    },
    264,
    208,
};

constexpr const char* kElementTip =
    "Select the intersection element for which data must be entered or updated";
// The size is written by hand: a number larger than the entries would leave value-initialised tips
// at the end, a smaller one does not compile.
constexpr std::array<DbfToolTip, 13> kTips{{
    {D::kMainLeft, kElementTip},
    {D::kMainRight, kElementTip},
    {D::kIntersection, kElementTip},
    {D::kIntersectingRoad, kElementTip},
    {D::kName, "Enter the name of the selected element"},
    {D::kFirst, "Enter the horizontal ordinate of the selected element"},
    {D::kSecond, "Enter the vertical ordinate of the selected element"},
    {D::kHeight, "Enter the height of the selected element"},
    {D::kWidthLeft, "Enter the carriageway width on the left side of the selected element"},
    {D::kWidthRight, "Enter the carriageway width on the right side of the selected element"},
    {D::kCrossfallLeft, "Enter the crossfall on the left side of the selected element"},
    {D::kCrossfallRight, "Enter the crossfall on the right side of the selected element"},
    {D::kUpdate, "Click this button to update the settings for the current element with the current entries"},
}};

// The position in this array is the index OnCommand hands to Select, so the order has to match the
// layout point indices: a click on kIntersection, the third button, selects index 2.
constexpr std::array<int, kLayoutPoints> kElementButtons{D::kMainLeft, D::kMainRight, D::kIntersection,
                                                         D::kIntersectingRoad};

// A number field of the dialog: its id, range and the layout point's value.
struct NumberField {
    int id;
    double minimum;
    double maximum;
    double LAYOUTPOINT::*value;
};
// Used by position: row i sets up, fills and reads numbers[i]. The first ordinate is the point's y
// and the second its x. The member pointers let Select and Update loop over the same rows, so a
// new number field needs a row here as well as its control.
constexpr std::array<NumberField, 7> kNumbers{{
    {D::kFirst, -10000000.0, 10000000.0, &LAYOUTPOINT::y},
    {D::kSecond, -100000000.0, 100000000.0, &LAYOUTPOINT::x},
    {D::kHeight, -10000.0, 10000.0, &LAYOUTPOINT::height},
    {D::kWidthLeft, 0.0, 100.0, &LAYOUTPOINT::widthLeft},
    {D::kWidthRight, 0.0, 100.0, &LAYOUTPOINT::widthRight},
    {D::kCrossfallLeft, -1000.0, 1000.0, &LAYOUTPOINT::crossfallLeft},
    {D::kCrossfallRight, -1000.0, 1000.0, &LAYOUTPOINT::crossfallRight},
}};
// Rows of kNumbers that the look-up in Update fills; they must follow any reordering of the table,
// or the found ordinates would land in the wrong members.
constexpr int kFirstField = 0, kSecondField = 1, kHeightField = 2;

// The widths and crossfalls of the intersection point are used by no
// calculation: their fields and labels are off while it is selected.
constexpr std::array<int, 8> kSideItems{D::kWidthLeftLabel,  D::kWidthLeft,      D::kWidthRightLabel,
                                        D::kWidthRight,      D::kGradeLeftLabel, D::kCrossfallLeft,
                                        D::kGradeRightLabel, D::kCrossfallRight};

// Stands for "not entered" in Update, so an ordinate of 0.001 already counts as entered.
bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

}  // namespace

struct CIntLayoutDlg::Fields {
    CNamesEdit name;
    std::array<CFloatEdit, kNumbers.size()> numbers;
};

CIntLayoutDlg::CIntLayoutDlg(CWnd* parent, LAYOUTPOINT* points)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Intersection_Layout_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()),
      m_points(points) {}

// Defined here, where Fields is complete; in the header unique_ptr could not delete the incomplete
// type.
CIntLayoutDlg::~CIntLayoutDlg() = default;

BOOL CIntLayoutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.name.SubclassDlgItem(kName, this);
    SetDlgItemText(kFirstLabel, dbfAxisName(0));
    SetDlgItemText(kSecondLabel, dbfAxisName(1));
    SetDlgItemText(kHeightLabel, dbfAxisName(2));
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        roadNumberField(f.numbers[i], *this, kNumbers[i].id, kNumbers[i].minimum, kNumbers[i].maximum, 0.0);
    // Checking the button from code sends no BN_CLICKED, so Select has to be called as well, after
    // the fields are attached, to fill them.
    CheckDlgButton(kMainLeft, BST_CHECKED);
    Select(kMainRoadLeft);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIntLayoutDlg::Select(int index) {
    m_selected = index;
    Fields& f = *m_fields;
    const LAYOUTPOINT& point = m_points[index];
    f.name.SetName(point.name);
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        f.numbers[i].SetValue(point.*kNumbers[i].value);
    // Fields switched off are still loaded with the point's values, and Update still reads and
    // stores them.
    const BOOL sides = index == kIntersectionPoint ? FALSE : TRUE;
    for (const int id : kSideItems)
        GetDlgItem(id)->EnableWindow(sides);
}

// Works in three stages: read and range-check the fields, complete missing ordinates from the
// name, then store. Nothing reaches the point until all fields pass, and the name is written first
// because the look-up works on it in place.
void CIntLayoutDlg::Update() {
    Fields& f = *m_fields;
    std::array<double, kNumbers.size()> values{};
    bool corrected = false;
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        values[i] = f.numbers[i].GetValue();
        // TakeCorrection stands left of the || so that it runs for each field; the other way
        // round, the first correction would skip the calls for the fields after it.
        corrected = f.numbers[i].TakeCorrection() || corrected;
    }
    // The user sees the value put back into its range before it is taken.
    if (corrected)
        return;
    LAYOUTPOINT& point = m_points[m_selected];
    f.name.GetName(point.name);
    // Both ordinates have to be 0: y = 0 with x = 250 is stored as typed. When the look-up returns
    // 0, the zeros are stored under the name.
    if (IsZero(values[kFirstField]) && IsZero(values[kSecondField])) {
        dbfTerrainInit(1);
        SURVCOORD found{};
        // The look-up may offer another point, whose name the element takes.
        if (dbfLookup(kLookupAsk, point.name, found) != 0) {
            values[kFirstField] = found.y;
            values[kSecondField] = found.x;
            // An entered height wins over the found one: with 12.5 entered and 30 found, 12.5
            // stays; with 0 entered, 30 is taken.
            if (IsZero(values[kHeightField]) && !IsZero(found.z))
                values[kHeightField] = found.z;
            f.numbers[kFirstField].SetValue(values[kFirstField]);
            f.numbers[kSecondField].SetValue(values[kSecondField]);
            f.numbers[kHeightField].SetValue(values[kHeightField]);
        }
        f.name.SetName(point.name);
    }
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        point.*kNumbers[i].value = values[i];
}

BOOL CIntLayoutDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Edit controls send their notifications through here too, with nonzero codes, so only clicks
    // are matched; what is not handled goes on to the base class, OK and Cancel included.
    if (HIWORD(wParam) == BN_CLICKED) {
        for (int index = 0; index < kLayoutPoints; ++index)
            if (id == kElementButtons[index]) {
                Select(index);
                return TRUE;
            }
        if (id == kUpdate) {
            Update();
            return TRUE;
        }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CIntLayoutDlg::OnOK() {
    roadIntersectionEdited();
    CDialog::OnOK();
}
