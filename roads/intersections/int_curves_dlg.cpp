/*
 * Edits the curve layouts of an intersection's left and right edges in two like groups of
 * controls. Tables describe the left group only, and adding a group's offset to an id gives the
 * control on the other side, so filling, switching and reading are loops over sides and tables.
 * The caller's layouts are read on opening and written only by an OK that needed no correction.
 */
#include "intersections/int_curves_dlg.h"

#include <array>
#include <vector>

#include "intersections/intersection_edited.h"
#include "intersections/intersection_records.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CIntCurvesDlg;

// A number field of one group: its id in the left group, range and value.
struct NumberField {
    // The same id plus kRightGroup is the field in the right group.
    int id;
    double minimum;
    double maximum;
    // A member pointer lets one entry read and write this value in either side's layout.
    double CURVELAYOUT::*value;
};
constexpr double kRadiusLimit = 100000.0;
constexpr double kLengthLimit = 10000.0;
// Grades may fall as well as rise, so their range runs from minus this limit to plus it, while the
// other fields start at 0.
constexpr double kGradeLimit = 1000.0;
// An entry's place here is also the index of its edit in Fields::numbers. The count must match the
// entries: one too few would leave an entry with id 0 and a null member pointer.
constexpr std::array<NumberField, 9> kNumbers{{
    {D::kLeadInRadius, 0.0, kRadiusLimit, &CURVELAYOUT::leadInRadius},
    {D::kLeadInTaper, 0.0, kLengthLimit, &CURVELAYOUT::leadInTaper},
    {D::kLeadInPiOffset, 0.0, kLengthLimit, &CURVELAYOUT::leadInPiOffset},
    {D::kLeadInGrade, -kGradeLimit, kGradeLimit, &CURVELAYOUT::leadInGrade},
    {D::kCentralRadius, 0.0, kRadiusLimit, &CURVELAYOUT::centralRadius},
    {D::kLeadOutRadius, 0.0, kRadiusLimit, &CURVELAYOUT::leadOutRadius},
    {D::kLeadOutTaper, 0.0, kLengthLimit, &CURVELAYOUT::leadOutTaper},
    {D::kLeadOutPiOffset, 0.0, kLengthLimit, &CURVELAYOUT::leadOutPiOffset},
    {D::kLeadOutGrade, -kGradeLimit, kGradeLimit, &CURVELAYOUT::leadOutGrade},
}};

// A lead of one group: its two boxes and the fields they switch on, by
// their ids in the left group, and its type.
struct Lead {
    int curveBox;
    int taperBox;
    int radius;
    int taper;
    // Holds one of kPortionNone, kPortionCurve and kPortionTaper, which the two boxes show between
    // them.
    int CURVELAYOUT::*type;
};
// Lead in comes first and lead out second; the template picks its rows by these indices.
constexpr std::array<Lead, 2> kLeads{{
    {D::kLeadInCurveBox, D::kLeadInTaperBox, D::kLeadInRadius, D::kLeadInTaper, &CURVELAYOUT::leadInType},
    {D::kLeadOutCurveBox, D::kLeadOutTaperBox, D::kLeadOutRadius, D::kLeadOutTaper,
     &CURVELAYOUT::leadOutType},
}};

// Indexed by side, 0 for left and 1 for right, like the other arrays of two here.
constexpr std::array<int, 2> kGroupOffsets{0, D::kRightGroup};

// Both groups alike, the right one below the left.
const DlgTemplate& Template() {
    // Built once, on the first call, and kept for the life of the program, so the reference
    // returned stays valid.
    static const DlgTemplate kTemplate = [] {
        std::vector<DlgControl> controls;
        const std::array<const char*, 2> captions{"Left curve", "Right curve"};
        for (int side = 0; side < 2; ++side) {
            const int offset = kGroupOffsets[side];
            // The left box starts at 7 and the right at 83. With a height of 70 the left one ends
            // at 77, which leaves a gap of 6.
            const int top = 7 + side * 76;
            controls.push_back({-1, DlgKind::GroupBox, captions[side], nullptr, 7, top, 304, 70});
            // The headings stand at 60, 108, 156 and 204, the same positions the edits below get
            // from 60 + 48 * column. A change to one spacing needs the same change to the other.
            int x = 60;
            for (const char* heading : {"Radius", "Taper", "PI offset", "Grade"}) {
                controls.push_back({-1, DlgKind::Static, heading, nullptr, x, top + 12, 44, 8});
                x += 48;
            }
            controls.push_back({-1, DlgKind::Static, "Curve", nullptr, 250, top + 12, 26, 8});
            controls.push_back({-1, DlgKind::Static, "Taper", nullptr, 278, top + 12, 26, 8});
            const int leadIn = top + 24, centre = top + 38, leadOut = top + 52;
            controls.push_back({-1, DlgKind::Static, "Lead in", nullptr, 14, leadIn + 2, 44, 8});
            controls.push_back({-1, DlgKind::Static, "Centre", nullptr, 14, centre + 2, 44, 8});
            controls.push_back({-1, DlgKind::Static, "Lead out", nullptr, 14, leadOut + 2, 44, 8});
            // The four edits of a lead take ids that run on from its radius id, in the order of
            // the headings. Renumbering those ids in the header without keeping that order would
            // put fields under the wrong headings.
            for (const auto& [first, y] : {std::pair{D::kLeadInRadius, leadIn}, {D::kLeadOutRadius, leadOut}})
                for (int column = 0; column < 4; ++column)
                    controls.push_back(
                        {first + column + offset, DlgKind::Edit, "", nullptr, 60 + 48 * column, y, 44, 12});
            // The central arc has a radius and nothing else to enter, so its row fills the first
            // column only.
            controls.push_back({D::kCentralRadius + offset, DlgKind::Edit, "", nullptr, 60, centre, 44, 12});
            // The boxes have no captions of their own; the Curve and Taper headings above them
            // serve both lead rows.
            for (const auto& [lead, y] : {std::pair{kLeads[0], leadIn}, {kLeads[1], leadOut}}) {
                controls.push_back(
                    {lead.curveBox + offset, DlgKind::CheckBox, "", nullptr, 256, y + 1, 10, 10});
                controls.push_back(
                    {lead.taperBox + offset, DlgKind::CheckBox, "", nullptr, 284, y + 1, 10, 10});
            }
        }
        // The right group ends at 153, so the buttons at 160 clear it. A taller group means moving
        // them and raising the dialog's height of 181.
        controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 104, 160, 50, 14});
        controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 164, 160, 50, 14});
        return DlgTemplate{D::kResourceId, "Intersection Curve Details", controls, 318, 181};
    }();
    return kTemplate;
}

// The same texts for both groups.
const std::vector<DbfToolTip>& Tips() {
    // The 13 tips are written once with the left ids and then repeated with each group's offset,
    // which gives 26.
    static const std::vector<DbfToolTip> kTips = [] {
        const std::array<DbfToolTip, 13> left{{
            {D::kLeadInRadius, "Enter the radius of the lead in curve"},
            {D::kLeadInTaper, "Enter the taper ratio as 1 in xx"},
            {D::kLeadOutTaper, "Enter the taper ratio as 1 in xx"},
            {D::kLeadInPiOffset,
             "Enter the distance from the point of edge intersection where the specified "
             "feature should begin"},
            {D::kLeadOutPiOffset,
             "Enter the distance from the point of edge intersection where the specified "
             "feature should begin"},
            {D::kLeadInGrade, "Enter the grade of the road at this location"},
            {D::kLeadOutGrade, "Enter the grade of the road at this location"},
            {D::kLeadInCurveBox, "Check this option if you require a lead in curve"},
            {D::kLeadInTaperBox, "Check this option if you require a lead in taper"},
            {D::kCentralRadius, "Enter the radius of the central arc of the intersection edge"},
            {D::kLeadOutRadius, "Enter the radius of the lead out curve"},
            {D::kLeadOutCurveBox, "Check this option if you require a lead out curve"},
            {D::kLeadOutTaperBox, "Check this option if you require a lead out taper"},
        }};
        std::vector<DbfToolTip> tips;
        for (const int offset : kGroupOffsets)
            for (const DbfToolTip& tip : left)
                tips.push_back({tip.id + offset, tip.text});
        return tips;
    }();
    return kTips;
}

}  // namespace

// Indexed by side and then by place in kNumbers.
struct CIntCurvesDlg::Fields {
    std::array<std::array<CFloatEdit, kNumbers.size()>, 2> numbers;
};

// Keeps the two pointers and copies nothing, so both layouts must be there, not null, until the
// dialog is done.
CIntCurvesDlg::CIntCurvesDlg(CWnd* parent, CURVELAYOUT* left, CURVELAYOUT* right)
    : CRoadHelpDialog(Template(), parent, "Vazuv/Dialogs/Intersection_Curve_Details_Dialog.htm", Tips()),
      m_fields(std::make_unique<Fields>()),
      m_left(left),
      m_right(right) {}

// Defaulted here because the unique_ptr member needs the complete Fields to delete it.
CIntCurvesDlg::~CIntCurvesDlg() = default;

// The boxes are ticked from the layouts before ApplyEnabling, which reads them to decide which
// fields are live.
BOOL CIntCurvesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::array<const CURVELAYOUT*, 2> layouts{m_left, m_right};
    for (int side = 0; side < 2; ++side) {
        const int offset = kGroupOffsets[side];
        for (std::size_t i = 0; i < kNumbers.size(); ++i)
            roadNumberField(m_fields->numbers[side][i], *this, kNumbers[i].id + offset, kNumbers[i].minimum,
                            kNumbers[i].maximum, layouts[side]->*kNumbers[i].value);
        for (const Lead& lead : kLeads) {
            // A lead has a single type, so at most one of its boxes starts ticked; kPortionNone
            // leaves both empty.
            const int type = layouts[side]->*lead.type;
            CheckDlgButton(lead.curveBox + offset, type == kPortionCurve ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(lead.taperBox + offset, type == kPortionTaper ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    ApplyEnabling();
    roadEnableDialogTips(*this);
    return TRUE;
}

// The radius follows the curve box and the taper ratio follows the taper box. The PI offset, grade
// and central radius are not touched here. A field switched off keeps its number, and OnOK still
// reads it.
void CIntCurvesDlg::ApplyEnabling() {
    for (const int offset : kGroupOffsets)
        for (const Lead& lead : kLeads) {
            GetDlgItem(lead.radius + offset)
                ->EnableWindow(IsDlgButtonChecked(lead.curveBox + offset) == BST_CHECKED ? TRUE : FALSE);
            GetDlgItem(lead.taper + offset)
                ->EnableWindow(IsDlgButtonChecked(lead.taperBox + offset) == BST_CHECKED ? TRUE : FALSE);
        }
}

// Handles clicks on the eight lead boxes and passes everything else to the base class. Unticking a
// box leaves the other one alone, so both can be empty, which means no lead.
BOOL CIntCurvesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
        for (const int offset : kGroupOffsets)
            for (const Lead& lead : kLeads) {
                const int curve = lead.curveBox + offset, taper = lead.taperBox + offset;
                if (id != curve && id != taper)
                    continue;
                // A lead is a curve or a taper, never both.
                if (IsDlgButtonChecked(id) == BST_CHECKED)
                    CheckDlgButton(id == curve ? taper : curve, BST_UNCHECKED);
                // Runs after the other box has been cleared, so the fields follow the final state
                // of both.
                ApplyEnabling();
                return TRUE;
            }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

// Works on copies of both layouts, so that a return for a corrected field leaves the caller's
// values as they were. Starting from copies also keeps whatever a layout holds beyond the values
// shown in the dialog.
void CIntCurvesDlg::OnOK() {
    std::array<CURVELAYOUT, 2> taken{*m_left, *m_right};
    bool corrected = false;
    for (int side = 0; side < 2; ++side) {
        const int offset = kGroupOffsets[side];
        for (std::size_t i = 0; i < kNumbers.size(); ++i) {
            CFloatEdit& field = m_fields->numbers[side][i];
            taken[side].*kNumbers[i].value = field.GetValue();
            // TakeCorrection stands first so that it is called for each field. With the operands
            // the other way round, || would skip the call for the fields after the first corrected
            // one.
            corrected = field.TakeCorrection() || corrected;
        }
        // The type comes from the boxes alone: a curve if that box is ticked, else a taper, else
        // none. A number left in a field that is switched off does not affect it.
        for (const Lead& lead : kLeads)
            taken[side].*lead.type = IsDlgButtonChecked(lead.curveBox + offset) == BST_CHECKED ? kPortionCurve
                                     : IsDlgButtonChecked(lead.taperBox + offset) == BST_CHECKED
                                         ? kPortionTaper
                                         : kPortionNone;
    }
    // The user sees a value put back into its range before it is taken.
    if (corrected)
        return;
    *m_left = taken[0];
    *m_right = taken[1];
    // Called after both layouts are written, so whatever it sets off finds the new values, and it
    // is not reached when a field was corrected or the dialog is cancelled.
    roadIntersectionEdited();
    CDialog::OnOK();
}
