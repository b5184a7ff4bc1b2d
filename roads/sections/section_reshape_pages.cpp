/*
 * Provides the three wizard pages that take the details of absolute change, expand/shrink and box
 * deduction, together with the explanatory pictures they show. Constructing a page registers the
 * painted pictures, so they can be loaded once its controls exist. On activation a page reads its
 * saved settings into the shared wizard record and fills its controls from there; Finish checks
 * the edits, then writes record and settings. Back leaves without storing. The change and box
 * pages share their limit edits through LimitFields, and static initialisation hands the wizard a
 * factory for each page.
 */
#include "sections/section_reshape_pages.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "sections/code_offset_details_dlg.h"
#include "sections/section_wizard.h"
#include "shell/dialog_fields.h"
#include "shell/setting_list.h"

namespace {

// The bound for offsets in both directions, used for the limits and for the expand/shrink target.
constexpr double kOffsetLimit = 10000.0;
constexpr int kCodeLimit = 104;

bool Checked(const CWnd& page, int id) {
    return page.IsDlgButtonChecked(id) == BST_CHECKED;
}

void Check(CWnd& page, int id, bool on) {
    page.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

// Each id must exist on the page, as the control is used without a test.
void Enable(CWnd& page, std::initializer_list<int> ids, bool on) {
    for (const int id : ids)
        page.GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

// When details are given for each chainage, the process page ends with Finish rather than Next, so
// there is no page to go back to and only Finish is offered.
void ShowBackAndFinish() {
    SectionWizardButtons(sectionWizardState().wholeRange != 0 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_FINISH);
}

// The limit edits of the change and box pages: by offsets or by codes, as
// the process page chose; the other pair is written back as it was read.
struct LimitFields {
    CFloatEdit leftOffset;
    CFloatEdit rightOffset;
    CIntEdit leftCode;
    CIntEdit rightCode;

    // The ids are written as numbers because two pages share this code: the change and box
    // templates must both use 1032 and 1033 for the offsets and 1030 and 1031 for the codes. The
    // bound of the right code is a parameter because the pages differ: 104 on the change page, 101
    // on the box page.
    void Init(CDialog& page, int rightCodeLimit) {
        roadNumberField(leftOffset, page, 1032, -kOffsetLimit, kOffsetLimit, 0.0);
        roadNumberField(rightOffset, page, 1033, -kOffsetLimit, kOffsetLimit, 0.0);
        leftCode.SubclassDlgItem(1030, &page);
        leftCode.SetParameters(-kCodeLimit, kCodeLimit, "%d");
        rightCode.SubclassDlgItem(1031, &page);
        rightCode.SetParameters(-rightCodeLimit, rightCodeLimit, "%d");
    }
    void Show(CDialog& page) {
        const SectionWizardState& s = sectionWizardState();
        // Both pairs are filled even though one is disabled, so the user still sees the values
        // that are not in use. The choice between them was made on the process page and cannot be
        // changed here.
        leftOffset.SetValue(s.leftOffset);
        rightOffset.SetValue(s.rightOffset);
        leftCode.SetValue(s.leftCode);
        rightCode.SetValue(s.rightCode);
        const bool codes = s.byPointCodes != 0;
        Enable(page, {1387, 1032, 1033}, !codes);
        Enable(page, {1388, 1030, 1031}, codes);
    }
    // False when a value had to be put back into its range.
    bool Read() {
        SectionWizardState& s = sectionWizardState();
        if (s.byPointCodes != 0) {
            const int left = leftCode.GetValue();
            const int right = rightCode.GetValue();
            // Taken into a variable so that both edits are asked. Written as one || expression, a
            // correction in the first would leave the second one's pending, and it would hold the
            // page again at the next Finish.
            const bool leftCorrected = leftCode.TakeCorrection();
            if (rightCode.TakeCorrection() || leftCorrected)
                return false;
            s.leftCode = left;
            s.rightCode = right;
        } else {
            const double left = leftOffset.GetValue();
            const double right = rightOffset.GetValue();
            if (roadFieldsCorrected({&leftOffset, &rightOffset}))
                return false;
            // Just the pair in use reaches the record; the other keeps what loading put there, so
            // saving does not lose it.
            s.leftOffset = left;
            s.rightOffset = right;
        }
        return true;
    }
};

// ---- pictures --------------------------------------------------------------

// Each picture's control in dialog units and the pixels a unit takes.
constexpr double kUnitX = 1.5, kUnitY = 1.625;
// Sizes in dialog units, shared by the templates and by the registered pictures. Changing one here
// alters both, but the controls beside and below the picture have fixed positions and must be
// moved by hand.
constexpr int kSmallW = 100, kSmallH = 78, kWideW = 205, kWideH = 58;

// Draws in section coordinates on a device context it only borrows, so a canvas must not be kept
// beyond the painting call. Its size in pixels is what the scale is worked out from.
struct Canvas {
    CDC& dc;
    int width;
    int height;
    // Section coordinates: offsets -10..10 across, levels 0..10 up.
    POINT At(double offset, double level) const {
        // One unit is left free at either side, 14 pixels below and 10 above; levels are
        // subtracted because pixel rows count downwards. On a picture of 150 by 126, offset 0
        // falls on column 75, level 0 on row 112 and level 10 on row 10. Adding 0.5 makes the cast
        // round to the nearest pixel.
        return POINT{static_cast<int>((offset + 11) / 22 * width + 0.5),
                     static_cast<int>(height - 14 - level / 10 * (height - 24) + 0.5)};
    }
    void Line(int style, COLORREF colour, int thickness, double x1, double y1, double x2, double y2) {
        CPen pen(style, thickness, colour);
        CPen* old = dc.SelectObject(&pen);
        const POINT a = At(x1, y1);
        const POINT b = At(x2, y2);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        // The old pen must go back before this one is destroyed at the end of the method, since
        // GDI does not allow deleting a pen that is still selected.
        dc.SelectObject(old);
    }
    // Joins each point to the one before it, so a list of one point draws nothing. The pointer
    // refers into the caller's list, which lives until the call returns.
    void Poly(int style, COLORREF colour, int thickness, std::initializer_list<std::pair<double, double>> points) {
        const std::pair<double, double>* previous = nullptr;
        for (const auto& p : points) {
            if (previous != nullptr)
                Line(style, colour, thickness, previous->first, previous->second, p.first, p.second);
            previous = &p;
        }
    }
    void Arrow(double x1, double y1, double x2, double y2) {
        Line(PS_SOLID, RGB(0, 0, 0), 1, x1, y1, x2, y2);
        const POINT tip = At(x2, y2);
        // The head follows the main axis: an arrow that moves sideways at all gets a sideways
        // head, and one whose ends coincide gets none.
        const int d = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
        // The sign is that of pixel rows, so an arrow going up has -1. Its barbs then start at the
        // tip and end 5 pixels below it, 3 to either side. The head has a fixed pixel size and
        // does not scale with the picture.
        const int v = y2 > y1 ? -1 : y2 < y1 ? 1 : 0;
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* old = dc.SelectObject(&pen);
        if (d != 0) {
            dc.MoveTo(tip.x, tip.y);
            dc.LineTo(tip.x - 5 * d, tip.y - 3);
            dc.MoveTo(tip.x, tip.y);
            dc.LineTo(tip.x - 5 * d, tip.y + 3);
        } else if (v != 0) {
            dc.MoveTo(tip.x, tip.y);
            dc.LineTo(tip.x - 3, tip.y - 5 * v);
            dc.MoveTo(tip.x, tip.y);
            dc.LineTo(tip.x + 3, tip.y - 5 * v);
        }
        dc.SelectObject(old);
    }
    void Text(double offset, double level, const char* text) {
        // With the default text alignment this point is the upper left corner of the text, so a
        // label hangs below the level given for it.
        const POINT p = At(offset, level);
        dc.TextOut(p.x, p.y, text);
    }
    void Clear() {
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        // Without the transparent mode each label would blank out the lines behind it.
        dc.SetBkMode(TRANSPARENT);
    }
};

const COLORREF kOld = RGB(128, 128, 128);
const COLORREF kNew = RGB(200, 0, 0);

// Expand/shrink: the section split at the target, its right side moved out
// along the target's grade.
void PaintExpand(Canvas& c) {
    // Clearing comes first in each painter, as it fills the whole picture.
    c.Clear();
    // The old line falls from 6 at offset -1 to 5.6 at 3, a grade of -0.1, and so passes the
    // target at level 5.9. Moving 3 along that grade takes (3, 5.6) to (6, 5.3) and (7, 2.5) to
    // (10, 2.2), which are the points of the new line.
    c.Poly(PS_SOLID, kOld, 2, {{-10, 2}, {-6, 5}, {-1, 6}, {3, 5.6}, {7, 2.5}});
    c.Line(PS_DASH, RGB(0, 0, 0), 1, 0, 0.5, 0, 8.3);
    c.Text(-1.6, 9.8, "Target");
    // The points right of the target, 3 out along the grade -0.1 there.
    c.Poly(PS_SOLID, kNew, 2, {{0, 5.9}, {6, 5.3}, {10, 2.2}});
    // Its length of 3 is the amount the points have moved; change both together.
    c.Arrow(2, 2.3, 5, 2.3);
    c.Text(1, 1.7, "Amount");
}

// Box deduction: the box cut a depth below the surface between the limits,
// its bottom carried out to the batter on the left.
void PaintBox(Canvas& c) {
    c.Clear();
    // The top rises 1 in 6 towards the centre, so at -4 it is at 6.333 and the box bottom, 2
    // lower, at 4.333. Carried on to the left, the bottom follows 5 + x/6 and the batter 13.5 +
    // 1.25x; they meet at x = -7.846, level 3.692, where the new line starts.
    c.Poly(PS_SOLID, kOld, 2, {{-10, 1}, {-6, 6}, {0, 7}, {6, 6}, {10, 1}});
    // The surface 2 down; on the left the bottom's line from -4 carried on
    // to the batter, on the right a step up at the limit.
    c.Poly(PS_SOLID, kNew, 2, {{-7.846, 3.692}, {-4, 4.333}, {0, 5}, {4, 4.333}, {4, 6.333}});
    c.Line(PS_DASH, RGB(0, 0, 0), 1, -4, 0.5, -4, 9);
    c.Line(PS_DASH, RGB(0, 0, 0), 1, 4, 0.5, 4, 9);
    // At offset 5 the old surface is at 6.167, so the arrow starts on it and spans the depth of 2.
    c.Arrow(5, 6.167, 5, 4.167);
    c.Text(5.4, 5.9, "Depth");
    c.Text(-5.2, 9.8, "Left");
    c.Text(3.0, 9.8, "Right");
}

// Absolute change: a run of points between the limits raised by a value.
void PaintChange(Canvas& c) {
    c.Clear();
    // The points at -3, 0 and 3 rise by 2.5, for instance 4.2 to 6.7 in the middle. Those lying
    // exactly on the limits move too, as FindPointRun counts them in, while the neighbours at -6
    // and 6 stay and the new line slopes down to them.
    c.Poly(PS_SOLID, kOld, 2, {{-10, 1}, {-6, 3.5}, {-3, 4}, {0, 4.2}, {3, 4}, {6, 3.5}, {10, 1}});
    c.Poly(PS_SOLID, kNew, 2, {{-6, 3.5}, {-3, 6.5}, {0, 6.7}, {3, 6.5}, {6, 3.5}});
    c.Line(PS_DASH, RGB(0, 0, 0), 1, -3, 0.5, -3, 9);
    c.Line(PS_DASH, RGB(0, 0, 0), 1, 3, 0.5, 3, 9);
    c.Arrow(0, 4.2, 0, 6.7);
    c.Text(-2.4, 3.7, "Value");
}

void Register(int id, int w, int h, void (*paint)(Canvas&)) {
    // The casts cut off the fraction: 100 by 78 units give 150 by 126 pixels, and 205 by 58 give
    // 307 by 94.
    const int width = static_cast<int>(w * kUnitX);
    const int height = static_cast<int>(h * kUnitY);
    tvRegisterPaintedBitmap(AfxResourceName(id).c_str(), width, height, [&](CDC& dc) {
        Canvas canvas{dc, width, height};
        paint(canvas);
    });
}

void ShowPicture(CWnd& page, int control, int id) {
    CBitmap picture;
    // The picture must have been registered under this id before. If it cannot be loaded the page
    // still opens, only without it.
    if (AfxLoadBitmap(picture, AfxResourceName(id).c_str()))
        uiSetPicture(*page.GetDlgItem(control), picture);
}

// ---- control tables --------------------------------------------------------

using CH = CChangeDetailsDlg;
using EX = CExpandShrinkDlg;
using BX = CBoxDeductDlg;

// Called while the page's base class is being constructed, which puts the registration of the
// pictures ahead of OnInitDialog, where they are loaded. The template is a local static, so the
// reference returned stays valid for the rest of the program.
const DlgTemplate& ChangeTemplate() {
    RegisterReshapePictures();
    static const DlgTemplate kTemplate{
        CH::kResourceId,
        "Absolute Change",
        {
            {CH::kPicture, DlgKind::Static, "", nullptr, 7, 7, kSmallW, kSmallH},
            {-1, DlgKind::GroupBox, "Type of change...", nullptr, 112, 7, 100, 38},
            {CH::kAddConstant, DlgKind::RadioButton, "Add value as constant", "type", 118, 18, 90, 10},
            {CH::kSetValue, DlgKind::RadioButton, "Set to specific value", "type", 118, 31, 90, 10},
            {-1, DlgKind::GroupBox, "Apply change:", nullptr, 112, 47, 100, 38},
            {CH::kToOffset, DlgKind::RadioButton, "To Offset", "apply", 118, 58, 90, 10},
            {CH::kToElevation, DlgKind::RadioButton, "To Elevation", "apply", 118, 71, 90, 10},
            {-1, DlgKind::GroupBox, "Apply Value", nullptr, 7, 90, 100, 40},
            {CH::kStartLabel, DlgKind::Static, "Start", nullptr, 13, 101, 40, 8},
            {CH::kEndLabel, DlgKind::Static, "End", nullptr, 58, 101, 40, 8},
            {CH::kStartValue, DlgKind::Edit, "", nullptr, 13, 112, 42, 12},
            {CH::kEndValue, DlgKind::Edit, "", nullptr, 58, 112, 42, 12},
            {CH::kOffsetLabel, DlgKind::Static, "Offset limits", nullptr, 112, 92, 100, 8},
            {CH::kLeftOffset, DlgKind::Edit, "", nullptr, 112, 103, 48, 12},
            {CH::kRightOffset, DlgKind::Edit, "", nullptr, 164, 103, 48, 12},
            {CH::kCodeLabel, DlgKind::Static, "PLC limits", nullptr, 112, 121, 100, 8},
            {CH::kLeftCode, DlgKind::Edit, "", nullptr, 112, 132, 48, 12},
            {CH::kRightCode, DlgKind::Edit, "", nullptr, 164, 132, 48, 12},
        },
        219,
        166,
    };
    return kTemplate;
}

// Registers all three pictures again although the page shows one, so no page depends on another
// having been opened first.
const DlgTemplate& ExpandTemplate() {
    RegisterReshapePictures();
    static const DlgTemplate kTemplate{
        EX::kResourceId,
        "Expand/Shrink",
        {
            {EX::kPicture, DlgKind::Static, "", nullptr, 7, 7, kSmallW, kSmallH},
            {-1, DlgKind::Static, "Target offset for insertion", nullptr, 112, 9, 100, 8},
            {EX::kTarget, DlgKind::Edit, "", nullptr, 112, 20, 60, 12},
            {-1, DlgKind::GroupBox, "Amount to insert", nullptr, 112, 40, 100, 45},
            {EX::kStartLabel, DlgKind::Static, "Start", nullptr, 118, 52, 40, 8},
            {EX::kEndLabel, DlgKind::Static, "End", nullptr, 163, 52, 40, 8},
            {EX::kStartValue, DlgKind::Edit, "", nullptr, 118, 64, 42, 12},
            {EX::kEndValue, DlgKind::Edit, "", nullptr, 163, 64, 42, 12},
            {EX::kWithinRadius, DlgKind::CheckBox, "Move within radius of target offset", nullptr, 7, 92, 140, 10},
            {EX::kRadius, DlgKind::Edit, "", nullptr, 152, 91, 60, 12},
            {-1, DlgKind::GroupBox, "Move points...", nullptr, 7, 110, 100, 40},
            {EX::kMoveLeft, DlgKind::RadioButton, "Left of target", "side", 13, 122, 90, 10},
            {EX::kMoveRight, DlgKind::RadioButton, "Right of target", "side", 13, 135, 90, 10},
            {-1, DlgKind::GroupBox, "Move points on...", nullptr, 112, 110, 100, 40},
            {EX::kOnGrade, DlgKind::RadioButton, "Grade", "grade", 118, 122, 90, 10},
            {EX::kHorizontally, DlgKind::RadioButton, "Horizontally", "grade", 118, 135, 90, 10},
        },
        219,
        166,
    };
    return kTemplate;
}

// The wide picture ends at 7 + 58 = 65 units and the first label starts at 72, so a higher picture
// means moving everything below it.
const DlgTemplate& BoxTemplate() {
    RegisterReshapePictures();
    static const DlgTemplate kTemplate{
        BX::kResourceId,
        "Layerwork Box Deduction",
        {
            {BX::kPicture, DlgKind::Static, "", nullptr, 7, 7, kWideW, kWideH},
            {BX::kOffsetLabel, DlgKind::Static, "Box deduction offsets", nullptr, 7, 72, 120, 8},
            {BX::kLeftOffset, DlgKind::Edit, "", nullptr, 7, 83, 60, 12},
            {BX::kRightOffset, DlgKind::Edit, "", nullptr, 72, 83, 60, 12},
            {BX::kCodeLabel, DlgKind::Static, "Box deduction point codes", nullptr, 7, 101, 120, 8},
            {BX::kLeftCode, DlgKind::Edit, "", nullptr, 7, 112, 60, 12},
            {BX::kRightCode, DlgKind::Edit, "", nullptr, 72, 112, 60, 12},
            {-1, DlgKind::Static, "Box Depth", nullptr, 142, 72, 70, 8},
            {BX::kDepth, DlgKind::Edit, "", nullptr, 142, 83, 70, 12},
            {-1, DlgKind::GroupBox, "Try to intersect with batters", nullptr, 142, 99, 70, 40},
            {BX::kLeftBatter, DlgKind::CheckBox, "Left", nullptr, 148, 111, 55, 10},
            {BX::kRightBatter, DlgKind::CheckBox, "Right", nullptr, 148, 124, 55, 10},
            {BX::kIncludeOutside, DlgKind::CheckBox, "Include points outside box", nullptr, 7, 132, 125, 10},
        },
        219,
        166,
    };
    return kTemplate;
}

// The entries answer by control id, so their order is free, but the count in the array type has to
// follow the list; the same holds for the two tables below.
constexpr std::array<DbfToolTip, 10> kChangeTips{{
    {CH::kStartValue, "Enter the value to be applied at the start of the selected chainage range"},
    {CH::kEndValue, "Enter the value to be applied at the end of the selected chainage range"},
    {CH::kLeftCode, "Enter the PLC limits of the points to process as offsets"},
    {CH::kRightCode, "Enter the PLC limits of the points to process as offsets"},
    {CH::kLeftOffset, "Enter the offset limits of the points to process as offsets"},
    {CH::kRightOffset, "Enter the offset limits of the points to process as offsets"},
    {CH::kAddConstant, "Select this option to add the entered value to the existing value"},
    {CH::kSetValue, "Select this option to set the existing value to a specific value"},
    {CH::kToOffset, "Select this option to apply the change to the offset of cross section points"},
    {CH::kToElevation, "Select this option to apply the change to the elevation of cross section points"},
}};

constexpr std::array<DbfToolTip, 9> kExpandTips{{
    {EX::kStartValue, "Enter the start value of the insertion that should take place"},
    {EX::kEndValue, "Enter the end value of the insertion that should take place"},
    {EX::kRadius, "Specify a radius to restrict alteration to points located"},
    {EX::kTarget, "Enter the offset at which the expand/shrink must take place"},
    {EX::kMoveLeft, "Select this option to move points located to the left of the target offset"},
    {EX::kMoveRight, "Select this option to move points located to the right of the target offset"},
    {EX::kOnGrade, "Select this option to move points at the grade calculated at the target offset"},
    {EX::kHorizontally, "Select this option to move points horizontally"},
    {EX::kWithinRadius, "Check this option and enter a radius to restrict alteration to points located"},
}};

constexpr std::array<DbfToolTip, 8> kBoxTips{{
    {BX::kLeftCode, "Enter the left and right PLC's between which the box should be deducted"},
    {BX::kRightCode, "Enter the left and right PLC's between which the box should be deducted"},
    {BX::kLeftOffset, "Enter the left and right offsets between which the box should be deducted"},
    {BX::kRightOffset, "Enter the left and right offsets between which the box should be deducted"},
    {BX::kDepth, "Enter the depth that should be deducted from the cross section to form the box"},
    {BX::kLeftBatter, "Check this options to have the routine try and intercept with the batter slopes on the left"},
    {BX::kRightBatter,
     "Check this options to have the routine try and intercept with the batter slopes on the right"},
    {BX::kIncludeOutside,
     "Check this option to have points falling outside the box copied from the original cross section"},
}};

constexpr double kValueLimit = 1000000.0;
constexpr double kAmountLimit = 100000.0;
// The edit accepts a negative radius, which is turned positive when it is read, stored or shown.
constexpr double kRadiusLimit = 1000.0;

}  // namespace

// The sizes given here must be those in the templates, or the bitmap would not match the control
// that shows it.
void RegisterReshapePictures() {
    Register(CExpandShrinkDlg::kPictureId, kSmallW, kSmallH, PaintExpand);
    Register(CBoxDeductDlg::kPictureId, kWideW, kWideH, PaintBox);
    Register(CChangeDetailsDlg::kPictureId, kSmallW, kSmallH, PaintChange);
}

// ---- settings --------------------------------------------------------------

void LoadChangeSettings() {
    // The limits are kept in settings of their own, which the box page loads through the same
    // function, so limits entered on one of the two pages turn up on the other.
    LoadSectionLimitSettings();
    SectionWizardState& s = sectionWizardState();
    const SettingList constant = SettingList::Job("Vazuv", "Constant");
    // Read by position in the order StoreChangeSettings writes: a list of 0.500,1.000,1,1 means
    // from 0.5 at the start to 1 at the end, applied to the elevations, added to the old values.
    s.startValue = constant.Double(1, 0.0);
    s.endValue = constant.Double(2, 0.0);
    s.toElevation = constant.Int(3, 0);
    s.addAsConstant = constant.Int(4, 1);
}

void StoreChangeSettings() {
    const SectionWizardState& s = sectionWizardState();
    char text[128];
    // Three decimals are kept, so 0.12345 comes back as 0.123 at the next load; until then the
    // record holds the full value.
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%d,%d", s.startValue, s.endValue, s.toElevation, s.addAsConstant);
    coreSetJobDefault("Vazuv", "Constant", text);
    StoreSectionLimitSettings();
}

void LoadExpandShrinkSettings() {
    SectionWizardState& s = sectionWizardState();
    const SettingList expand = SettingList::Job("Vazuv", "ExpandShrink");
    // This operation has no left and right limits, and the record's leftOffset carries the target
    // offset instead. That is why the limit settings are neither loaded nor stored here: the
    // target would otherwise be saved as a left limit.
    s.leftOffset = expand.Double(1, 0.0);
    s.startValue = expand.Double(2, 0.0);
    s.endValue = expand.Double(3, 0.0);
    s.moveLeft = expand.Int(4, 0);
    s.onGrade = expand.Int(5, 1);
    s.withinRadius = expand.Int(6, 0);
    s.radius = std::fabs(expand.Double(7, 0.0));
}

void StoreExpandShrinkSettings() {
    const SectionWizardState& s = sectionWizardState();
    char text[192];
    // The seven values must stay in the order LoadExpandShrinkSettings reads them. The buffer is
    // larger than in the other two pages because four of them are written with decimals.
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%.3lf,%d,%d,%d,%.3lf", s.leftOffset, s.startValue, s.endValue,
                  s.moveLeft, s.onGrade, s.withinRadius, std::fabs(s.radius));
    coreSetJobDefault("Vazuv", "ExpandShrink", text);
}

void LoadBoxDeductSettings() {
    SectionWizardState& s = sectionWizardState();
    const SettingList box = SettingList::Job("Vazuv", "BoxDeduct");
    // The depth alone has a default other than zero: a depth of 0 would lie outside the range the
    // page's edit accepts.
    s.depth = box.Double(1, 0.2);
    s.leftBatter = box.Int(2, 0);
    s.rightBatter = box.Int(3, 0);
    s.includeOutside = box.Int(4, 0);
    LoadSectionLimitSettings();
}

void StoreBoxDeductSettings() {
    const SectionWizardState& s = sectionWizardState();
    char text[128];
    // The smallest depth the edit accepts, 0.001, is also the smallest that survives three
    // decimals. Allowing a smaller one there would save it as 0.000.
    std::snprintf(text, sizeof text, "%.3lf,%d,%d,%d", s.depth, s.leftBatter, s.rightBatter, s.includeOutside);
    coreSetJobDefault("Vazuv", "BoxDeduct", text);
    StoreSectionLimitSettings();
}

// ---- absolute change -------------------------------------------------------

struct CChangeDetailsDlg::Fields {
    CFloatEdit start;
    CFloatEdit end;
    LimitFields limits;
};

CChangeDetailsDlg::CChangeDetailsDlg() : CPropertyPage(ChangeTemplate()), m_fields(std::make_unique<Fields>()) {}
// Defaulted here rather than in the header, because deleting Fields needs the complete type
// declared above.
CChangeDetailsDlg::~CChangeDetailsDlg() = default;

// Attaches the edits once; what they show is set in OnSetActive.
BOOL CChangeDetailsDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    ShowPicture(*this, kPicture, kPictureId);
    roadNumberField(f.start, *this, kStartValue, -kValueLimit, kValueLimit, 0.0);
    roadNumberField(f.end, *this, kEndValue, -kValueLimit, kValueLimit, 0.0);
    f.limits.Init(*this, kCodeLimit);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CChangeDetailsDlg::OnSetActive() {
    ShowBackAndFinish();
    // Loads afresh at each visit, so values typed before going Back are gone unless Finish stored
    // them.
    LoadChangeSettings();
    const SectionWizardState& s = sectionWizardState();
    Fields& f = *m_fields;
    // Tested against 1, so any other saved number shows as setting a specific value.
    CheckRadioButton(kAddConstant, kSetValue, s.addAsConstant == 1 ? kAddConstant : kSetValue);
    CheckRadioButton(kToOffset, kToElevation, s.toElevation == 1 ? kToElevation : kToOffset);
    f.start.SetValue(s.startValue);
    f.end.SetValue(s.endValue);
    f.limits.Show(*this);
    // For a single chainage there is no range to run over, so the end value and both labels are
    // disabled while the start edit serves as the one value.
    Enable(*this, {kStartLabel, kEndLabel, kEndValue}, s.wholeRange != 0);
    return CPropertyPage::OnSetActive();
}

LRESULT CChangeDetailsDlg::OnWizardBack() {
    // Nothing is checked or stored on the way back, so a value out of range does not hold the user
    // here. The -1 stops the sheet from changing the page a second time.
    SectionWizardGoTo(kSectionPageProcess);
    return -1;
}

BOOL CChangeDetailsDlg::OnWizardFinish() {
    Fields& f = *m_fields;
    const double start = f.start.GetValue();
    const double end = f.end.GetValue();
    // The limits are asked last because Read writes them to the record as soon as they pass; after
    // this line nothing can fail. If start or end was corrected the limits are not looked at, and
    // their own corrections show up at the next Finish.
    if (roadFieldsCorrected({&f.start, &f.end}) || !f.limits.Read())
        return FALSE;
    SectionWizardState& s = sectionWizardState();
    s.startValue = start;
    // Stored even when the end edit is disabled, which keeps the earlier end value for the next
    // whole-range run.
    s.endValue = end;
    s.addAsConstant = Checked(*this, kAddConstant) ? 1 : 0;
    s.toElevation = Checked(*this, kToElevation) ? 1 : 0;
    StoreChangeSettings();
    return TRUE;
}

// Handles the Help button and leaves all other commands to the base page.
BOOL CChangeDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDHELP) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CChangeDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Section_Absolute_Change_Dialog.htm");
    return TRUE;
}

BOOL CChangeDetailsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kChangeTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

// ---- expand/shrink ---------------------------------------------------------

struct CExpandShrinkDlg::Fields {
    CFloatEdit target;
    CFloatEdit start;
    CFloatEdit end;
    CFloatEdit radius;
};

CExpandShrinkDlg::CExpandShrinkDlg() : CPropertyPage(ExpandTemplate()), m_fields(std::make_unique<Fields>()) {}
CExpandShrinkDlg::~CExpandShrinkDlg() = default;

BOOL CExpandShrinkDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    ShowPicture(*this, kPicture, kPictureId);
    roadNumberField(f.target, *this, kTarget, -kOffsetLimit, kOffsetLimit, 0.0);
    roadNumberField(f.start, *this, kStartValue, -kAmountLimit, kAmountLimit, 0.0);
    roadNumberField(f.end, *this, kEndValue, -kAmountLimit, kAmountLimit, 0.0);
    // The range is open to negative numbers because the sign is dropped later; -5 and 5 mean the
    // same reach.
    roadNumberField(f.radius, *this, kRadius, -kRadiusLimit, kRadiusLimit, 0.0);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CExpandShrinkDlg::OnSetActive() {
    ShowBackAndFinish();
    LoadExpandShrinkSettings();
    const SectionWizardState& s = sectionWizardState();
    Fields& f = *m_fields;
    f.target.SetValue(s.leftOffset);
    f.start.SetValue(s.startValue);
    f.end.SetValue(s.endValue);
    f.radius.SetValue(std::fabs(s.radius));
    // As on the change page, one chainage needs one amount, so just the start edit stays usable.
    Enable(*this, {kStartLabel, kEndLabel, kEndValue}, s.wholeRange != 0);
    CheckRadioButton(kMoveLeft, kMoveRight, s.moveLeft != 0 ? kMoveLeft : kMoveRight);
    CheckRadioButton(kOnGrade, kHorizontally, s.onGrade != 0 ? kOnGrade : kHorizontally);
    Check(*this, kWithinRadius, s.withinRadius != 0);
    // Sets the edit to match the loaded option; later clicks on the check box are followed in
    // OnCommand.
    Enable(*this, {kRadius}, s.withinRadius != 0);
    return CPropertyPage::OnSetActive();
}

LRESULT CExpandShrinkDlg::OnWizardBack() {
    SectionWizardGoTo(kSectionPageProcess);
    return -1;
}

BOOL CExpandShrinkDlg::OnWizardFinish() {
    Fields& f = *m_fields;
    const double target = f.target.GetValue();
    const double start = f.start.GetValue();
    const double end = f.end.GetValue();
    const bool within = Checked(*this, kWithinRadius);
    // A disabled radius edit is not read, so its contents cannot stop the page from finishing. The
    // 0 is a filler that never reaches the record.
    const double radius = within ? f.radius.GetValue() : 0.0;
    // Asked before the test below, so the correction is cleared even when one of the other edits
    // also had to be corrected.
    const bool radiusCorrected = within && f.radius.TakeCorrection();
    if (roadFieldsCorrected({&f.target, &f.start, &f.end}) || radiusCorrected)
        return FALSE;
    SectionWizardState& s = sectionWizardState();
    s.leftOffset = target;
    s.startValue = start;
    s.endValue = end;
    s.moveLeft = Checked(*this, kMoveLeft) ? 1 : 0;
    s.onGrade = Checked(*this, kOnGrade) ? 1 : 0;
    s.withinRadius = within ? 1 : 0;
    // Without the option the radius kept is the one last taken.
    if (within)
        s.radius = std::fabs(radius);
    StoreExpandShrinkSettings();
    return TRUE;
}

BOOL CExpandShrinkDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kWithinRadius) {
            // The click changes just the edit's state; the radius goes to the record at Finish.
            // The message still passes on to the base page.
            Enable(*this, {kRadius}, Checked(*this, kWithinRadius));
        } else if (LOWORD(wParam) == IDHELP) {
            OnHelpInfo(nullptr);
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CExpandShrinkDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Expand_Shrink_Dialog.htm");
    return TRUE;
}

BOOL CExpandShrinkDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kExpandTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

// ---- box deduction ---------------------------------------------------------

struct CBoxDeductDlg::Fields {
    LimitFields limits;
    CFloatEdit depth;
};

CBoxDeductDlg::CBoxDeductDlg() : CPropertyPage(BoxTemplate()), m_fields(std::make_unique<Fields>()) {}
CBoxDeductDlg::~CBoxDeductDlg() = default;

BOOL CBoxDeductDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    ShowPicture(*this, kPicture, kPictureId);
    // The left code keeps the bound of 104, so the two edits on this page have different ranges.
    f.limits.Init(*this, 101);
    // The range starts above zero, so a zero or negative depth is put back and the user stays on
    // the page. The last value repeats the default depth of LoadBoxDeductSettings; keep the two
    // equal.
    roadNumberField(f.depth, *this, kDepth, 0.001, 10000.0, 0.2);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CBoxDeductDlg::OnSetActive() {
    ShowBackAndFinish();
    LoadBoxDeductSettings();
    const SectionWizardState& s = sectionWizardState();
    Fields& f = *m_fields;
    // There is one depth for the whole range, not a start and an end value, so no edit here
    // depends on the whole-range choice.
    f.depth.SetValue(s.depth);
    Check(*this, kLeftBatter, s.leftBatter != 0);
    Check(*this, kRightBatter, s.rightBatter != 0);
    Check(*this, kIncludeOutside, s.includeOutside != 0);
    f.limits.Show(*this);
    return CPropertyPage::OnSetActive();
}

LRESULT CBoxDeductDlg::OnWizardBack() {
    SectionWizardGoTo(kSectionPageProcess);
    return -1;
}

BOOL CBoxDeductDlg::OnWizardFinish() {
    Fields& f = *m_fields;
    const double depth = f.depth.GetValue();
    // The order matters as on the change page: the limits are written to the record as soon as
    // they are accepted, so they come after the depth.
    if (roadFieldsCorrected({&f.depth}) || !f.limits.Read())
        return FALSE;
    SectionWizardState& s = sectionWizardState();
    s.depth = depth;
    s.leftBatter = Checked(*this, kLeftBatter) ? 1 : 0;
    s.rightBatter = Checked(*this, kRightBatter) ? 1 : 0;
    s.includeOutside = Checked(*this, kIncludeOutside) ? 1 : 0;
    // Saves the record, so it has to follow the assignments above.
    StoreBoxDeductSettings();
    return TRUE;
}

BOOL CBoxDeductDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDHELP) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CBoxDeductDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Layerwork_Box_Deduction_Dialog.htm");
    return TRUE;
}

BOOL CBoxDeductDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // A tooltip request for a listed control is answered here; everything else goes to the base
    // page.
    if (dbfAnswerToolTip(*this, lParam, kBoxTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

namespace {

// The wizard takes plain function pointers, so each page needs a function of its own that creates
// it and passes on ownership.
std::unique_ptr<CPropertyPage> MakeChangePage() { return std::make_unique<CChangeDetailsDlg>(); }
std::unique_ptr<CPropertyPage> MakeExpandPage() { return std::make_unique<CExpandShrinkDlg>(); }
std::unique_ptr<CPropertyPage> MakeBoxPage() { return std::make_unique<CBoxDeductDlg>(); }

// Comma expressions run the three registrations in order during static initialisation, and the
// closing true is what the constant receives. A new page in this file needs its own call here, as
// the wizard creates pages through these functions.
[[maybe_unused]] const bool kPagesSet = (SetSectionWizardPage(kSectionPageChange, &MakeChangePage),
                                         SetSectionWizardPage(kSectionPageExpandShrink, &MakeExpandPage),
                                         SetSectionWizardPage(kSectionPageBoxDeduct, &MakeBoxPage), true);

}  // namespace
