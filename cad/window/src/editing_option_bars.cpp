// The option bars of FILLET, TRIM, CHAMFER, PARLL1, MIRROR and of the scale
// and rotate drags, bound to the library-wide option values.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cad/base/drag_state.h"
#include "cad/base/drag_values.h"
#include "cad/edit/transform_commands.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/store/angle_text.h"
#include "cad/window/cad_window.h"
#include "platform/ui/controls.h"
#include "prompt_area.h"

namespace {

// Lets the bar callbacks find the controls they read and update. cadBuildEditingBars fills it;
// until then every pointer is null. The controls themselves were handed to the prompt area as
// unique_ptr, so nothing here may be deleted through these pointers.
struct tEditingBars {
    gControlSet* fillet = nullptr;
    gControlSet* chamfer = nullptr;
    gControlSet* parallel = nullptr;
    gControlSet* mirror = nullptr;
    gControlSet* scale = nullptr;
    gControlSet* rotate = nullptr;
    gControl* chamferEdit = nullptr;
    gWorldUnitsControl* parallelSpacing = nullptr;
    gControl* parallelCount = nullptr;
    gControl* parallelTrim = nullptr;
    gControl* parallelMode = nullptr;
    gControl* scaleX = nullptr;
    gControl* scaleY = nullptr;
    gControl* rotateAngle = nullptr;
    // The prompt area's own button, placed in both the scale and the rotate set.
    gControl* okButton = nullptr;
};

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
tEditingBars& Bars() {
    static tEditingBars bars;
    return bars;
}

// True when the edit field with this id loses the focus. Typed values are thus taken over when the
// user leaves the field, not at each key.
bool LostFocus(const gControlNotify* n, int id) {
    return n->Code == WM_COMMAND && n->Id == id && n->NotifyCode() == static_cast<int>(EN_KILLFOCUS);
}

// Reads what is on screen, not a bound variable. A missing control or window gives an empty text,
// which std::atof turns into 0. The limit does not include a terminating zero.
std::string TextOf(const gControl* control, std::size_t limit) {
    std::string text;
    if (control != nullptr && control->GetHwnd() != nullptr)
        control->GetHwnd()->GetWindowText(text);
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

void SetChamferText(const char* text) {
    // The size below is taken from the member and not from target, whose sizeof would be that of a
    // pointer.
    char* target = cadBarOptions().chamferText;
    std::snprintf(target, sizeof cadBarOptions().chamferText, "%s", text);
}

std::string Real(double value) {
    char text[64];
    // Six significant digits without trailing zeros: 45.0 becomes "45" and 22.123456 becomes
    // "22.1235".
    std::snprintf(text, sizeof text, "%lg", value);
    return text;
}

// Enters the point as the picked point of the drag, with no snapping.
void EnterUnsnapped(CCadWindow& window, double x, double y) {
    tCursor& cursor = window.Cursor();
    // The user's snap letter is remembered and put back after the call, so switching it off lasts
    // for this one point.
    const char letter = cursor.SnapLetter();
    cursor.SetSnapLetter('F');
    const tPointInput& input = cadPointInput();
    // EnterPointAt is given an offset from the last point: for a target of (120, 50) and a last
    // point of (100, 40) it gets (20, 10).
    window.Input().EnterPointAt(x - input.lastPoint[0], y - input.lastPoint[1]);
    cursor.SetSnapLetter(letter);
}

int FilletTrimCallback(gControlNotify* n) {
    // The set pointer stays null until MakeSet has returned during building, so it is tested
    // before use.
    if (n->Code == kSetShown && Bars().fillet != nullptr)
        Bars().fillet->SetDescription("Control bar used for setting Fillet/Trim options.");
    return 0;
}

// One text field serves two meanings: an angle in mode 1, otherwise the second length.
// chamferAngle and chamferSecondLength each remember their own value, while chamferSecondValue
// holds the one in effect, so switching modes back and forth brings the earlier entry back.
int ChamferCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tBarOptions& o = cadBarOptions();
    tEditingBars& b = Bars();
    if (n->Code == kSetRefresh) {
        b.chamfer->SetDescription("Control bar used for setting Chamfer options.");
        SetChamferText(o.chamferMode == 1 ? Real(o.chamferAngle).c_str()
                                          : window->Engine().FormatLength(o.chamferSecondLength).c_str());
    } else if (LostFocus(n, 100)) {
        // The limit of 39 leaves room for the terminating zero in the 40 characters given to the
        // edit control. The text is stored first because the parsing below reads it from
        // chamferText.
        SetChamferText(TextOf(b.chamferEdit, 39).c_str());
        if (o.chamferMode == 1) {
            // With "45" typed in mode 1, the angle and the value in effect both become 45 and the
            // remembered length stays untouched.
            o.chamferSecondValue = o.chamferAngle = std::atof(o.chamferText);
        } else {
            o.chamferSecondValue = window->Engine().ParseLength(o.chamferText);
            o.chamferSecondLength = o.chamferSecondValue;
        }
    } else if (n->Code == WM_COMMAND && n->Id == 101 && n->NotifyCode() == static_cast<int>(CBN_SELCHANGE)) {
        // Index 0 is "Length 2" and 1 is "Angle", the order of the items in cadBuildEditingBars;
        // reordering them there would swap the meanings.
        if (auto* combo = static_cast<CComboBox*>(n->Control->GetHwnd()))
            o.chamferMode = combo->GetCurSel();
        if (o.chamferMode == 1) {
            o.chamferSecondValue = o.chamferAngle;
            SetChamferText(Real(o.chamferAngle).c_str());
        } else {
            o.chamferSecondValue = o.chamferSecondLength;
            SetChamferText(window->Engine().FormatLength(o.chamferSecondLength).c_str());
        }
        // The edit control is bound to the chamferText buffer and has to be told that its contents
        // have changed.
        b.chamferEdit->Refresh();
    }
    return 0;
}

int ParallelCallback(gControlNotify* n) {
    if (cadBarWindow() == nullptr)
        return 0;
    tBarOptions& o = cadBarOptions();
    tEditingBars& b = Bars();
    if (n->Code == kSetShown) {
        b.parallel->SetDescription("Control bar for setting parallel line parameters.");
        // Each showing starts from the stored spacing; leaving the spacing field then replaces the
        // value in use with what was typed.
        o.parallelSpacingInUse = o.parallelSpacing;
    } else if (LostFocus(n, 100)) {
        o.parallelSpacingInUse = b.parallelSpacing->GetValue();
    } else if (LostFocus(n, 101)) {
        // Read from the window text: "3" gives 3, an empty field gives 0.
        o.parallelLineCount = std::atof(TextOf(b.parallelCount, 79).c_str());
        if (o.parallelLineCount > 1) {
            // Trimming applies to single lines only. The option is cleared before Refresh so that
            // the box appears unticked, then it is disabled. A count of 1 or less enables it again
            // but does not tick it.
            o.parallelTrim = 0;
            b.parallelTrim->Refresh();
            b.parallelTrim->Enable(0);
        } else {
            b.parallelTrim->Enable(1);
        }
    } else if (n->Code == WM_COMMAND && n->Id == 102 && n->NotifyCode() == static_cast<int>(CBN_KILLFOCUS)) {
        if (auto* combo = static_cast<CComboBox*>(b.parallelMode->GetHwnd()))
            o.parallelMode = combo->GetCurSel();
        // Mode 0 is "specified point", where the picked point sets the distance, so the spacing
        // field is of use only in the fixed distance mode.
        b.parallelSpacing->Enable(o.parallelMode == 0 ? 0 : 1);
    }
    return 0;
}

int MirrorCallback(gControlNotify* n) {
    if (n->Code == kSetShown && Bars().mirror != nullptr)
        Bars().mirror->SetDescription("Control bar for setting Mirror parameters.");
    return 0;
}

// Works in both directions: during a drag the current ratios are written into the two fields, and
// on OK the typed ratios are turned into a point that is entered as if it had been picked.
int ScaleCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tEditingBars& b = Bars();
    if (n->Code == kSetShown) {
        b.scale->SetDescription("Control bar for scaling parameters (Press TAB to move cursor up to bar).");
    } else if (n->Code == kBarScaling && n->LParam != 0) {
        // LParam carries the address of at least two doubles, the X ratio and then the Y ratio.
        // They are read during this call and the pointer is not kept.
        const auto* ratios = reinterpret_cast<const double*>(n->LParam);
        char text[64];
        std::snprintf(text, sizeof text, "%.5lf", ratios[0]);
        if (b.scaleX->GetHwnd() != nullptr)
            b.scaleX->GetHwnd()->SetWindowText(text);
        std::snprintf(text, sizeof text, "%.5lf", ratios[1]);
        if (b.scaleY->GetHwnd() != nullptr)
            b.scaleY->GetHwnd()->SetWindowText(text);
    } else if (n->Code == WM_COMMAND && n->Id == 1) {
        // Id 1 is the OK button. A field without a leading number counts as a ratio of 0.
        const double fx = std::atof(TextOf(b.scaleX, 99).c_str());
        const double fy = std::atof(TextOf(b.scaleY, 99).c_str());
        double x = 0, y = 0;
        // The drag takes points, not ratios, so the matching point is worked out from the state of
        // the drag first.
        cadDragScalePoint(cadDragState(), fx, fy, x, y);
        EnterUnsnapped(*window, x, y);
    }
    return 0;
}

int RotateCallback(gControlNotify* n) {
    CCadWindow* window = cadBarWindow();
    if (window == nullptr)
        return 0;
    tEditingBars& b = Bars();
    if (n->Code == kSetShown) {
        b.rotate->SetDescription("Control bar for Rotation parameters.");
        b.rotateAngle->SetToolTip("Set the rotation angle from current position of object.");
        b.okButton->SetToolTip("Press OK button to accept options.");
    } else if (n->Code == kBarRotating && n->LParam != 0) {
        const auto* values = reinterpret_cast<const double*>(n->LParam);
        // The angle is the third double behind LParam, so the sender must supply at least three.
        if (b.rotateAngle->GetHwnd() != nullptr)
            b.rotateAngle->GetHwnd()->SetWindowText(cadFormatAngle(window->Engine(), values[2], 0, false));
    } else if (n->Code == WM_COMMAND && n->Id == 1) {
        const double degrees = cadParseAngle(window->Engine(), TextOf(b.rotateAngle, 99).c_str());
        const tDragState& drag = cadDragState();
        const tCursor& cursor = window->Cursor();
        double x = 0, y = 0;
        // The cursor position goes in along with the angle, so it must be read before the point is
        // entered.
        cadDragRotatePoint(drag, cursor.X(), cursor.Y(), degrees, x, y);
        EnterUnsnapped(*window, x, y);
    }
    return 0;
}

}  // namespace

// Builds the controls and sets once the prompt area has its shared controls: okButton,
// focusButton, rightAlign, smallSpace and lineTypeCombo are used as they stand. Most controls are
// given the addresses of option values, so they edit these in place, and the options must live as
// long as the bars.
void cadBuildEditingBars(tPromptArea& a) {
    tBarOptions& o = cadBarOptions();
    tEditingBars& b = Bars();
    b.okButton = a.okButton;
    const char* const kUpdateTip = "Modify BOTH, the FIRST, or NEITHER of the selected line(s).";
    const char* const kSelectTip = "Use either ONE or TWO points to select line(s).";
    // These two labels are made once and placed in both the fillet and the trim set.
    gControl* update = a.Add(std::make_unique<gStaticControl>("Update : ", 0));
    gControl* selectBy = a.Add(std::make_unique<gStaticControl>("  Select By : ", 0));

    a.setOf[tBarSet::Fillet] = b.fillet = a.MakeSet(
        {a.Add(std::make_unique<gStaticControl>("Fillet  ", 0)), update,
         a.Add(std::make_unique<gComboControl>(a.Items({"Neither Line", "First Line", "Both Lines"}),
                                               &o.filletUpdateMode, 50, 72),
               kUpdateTip),
         selectBy,
         a.Add(std::make_unique<gComboControl>(a.Items({"One Point", "Two Points"}), &o.filletTwoPoints, 50,
                                               72),
               kSelectTip),
         a.Add(std::make_unique<gStaticControl>("  Radius : ", 0)),
         a.Add(std::make_unique<gWorldUnitsControl>(&o.filletRadius, 40, FilletTrimCallback, 100),
               "Set the arc radius size for Fillets."),
         a.rightAlign, a.focusButton},
        FilletTrimCallback);

    // Trim keeps no pointer in tEditingBars, as no callback needs to look its set up.
    a.setOf[tBarSet::Trim] = a.MakeSet(
        {a.Add(std::make_unique<gStaticControl>("Trim  ", 0)), update,
         a.Add(std::make_unique<gComboControl>(a.Items({"Neither Line", "First Line", "Both Lines"}),
                                               &o.trimUpdateMode, 50, 72),
               kUpdateTip),
         selectBy,
         a.Add(
             std::make_unique<gComboControl>(a.Items({"One Point", "Two Points"}), &o.trimTwoPoints, 50, 72),
             kSelectTip),
         a.rightAlign, a.focusButton},
        FilletTrimCallback);

    // Ids need to be unique only within one bar: 100 is also used by the fillet, parallel, scale
    // and rotate bars. Here 100 and 101 must match the tests in ChamferCallback.
    b.chamferEdit = a.Add(std::make_unique<gEditControl>(o.chamferText, 40, 40, nullptr, 100),
                          "Distance to chamfer second line, or a chamfer angle.");
    a.setOf[tBarSet::Chamfer] = b.chamfer = a.MakeSet(
        {a.Add(std::make_unique<gStaticControl>("Chamfer Parameters   ", 0)),
         a.Add(std::make_unique<gStaticControl>("    Length : ", 0)),
         a.Add(std::make_unique<gWorldUnitsControl>(&o.chamferFirstLength, 40, nullptr, 0),
               "Chamfer distance for FIRST selected line."),
         a.Add(std::make_unique<gSpaceControl>(20)),
         a.Add(std::make_unique<gComboControl>(a.Items({"Length 2", "Angle"}), &o.chamferMode, 40, 40,
                                               nullptr, 101),
               "Chamfer second line by distance, or use an angle from the first line."),
         a.Add(std::make_unique<gStaticControl>(" : ", 0)), b.chamferEdit, a.rightAlign, a.focusButton},
        ChamferCallback);

    // The item order fixes the meaning of parallelMode, which ParallelCallback compares with 0. It
    // also relies on the ids 100, 101 and 102 for spacing, count and mode.
    b.parallelMode = a.Add(std::make_unique<gComboControl>(a.Items({"specified point", "fixed distance"}),
                                                           &o.parallelMode, 60, 72, nullptr, 102),
                           "Specify position of parallel line as a fixed distance or through a point.");
    b.parallelSpacing = a.Add(std::make_unique<gWorldUnitsControl>(&o.parallelSpacing, 35, nullptr, 100),
                              "Set parallel line spacing (For fixed distance option only).");
    b.parallelCount = a.Add(std::make_unique<gDoubleControl>(&o.parallelLineCount, 15, nullptr, 101));
    b.parallelTrim = a.Add(std::make_unique<gCheckBox>(&o.parallelTrim, "Trim"),
                           "Turn on trimming of consecutive SINGLE parallel lines.");
    // One spacer serves twice in the parallel set and again in the mirror set.
    gControl* space8 = a.Add(std::make_unique<gSpaceControl>(8));
    a.setOf[tBarSet::Parallel] = b.parallel =
        a.MakeSet({a.Add(std::make_unique<gStaticControl>("Use : ", 0)), b.parallelMode,
                   a.Add(std::make_unique<gStaticControl>("  Spacing : ", 0)), b.parallelSpacing,
                   a.Add(std::make_unique<gStaticControl>("  No. Lines : ", 0)), b.parallelCount, space8,
                   b.parallelTrim, space8, a.lineTypeCombo, a.rightAlign, a.focusButton},
                  ParallelCallback);

    // The three radio buttons share mirror.axis, which holds the letter of the chosen one: H, V or
    // A.
    tMirrorSettings& mirror = cadMirrorSettings();
    a.setOf[tBarSet::Mirror] = b.mirror =
        a.MakeSet({a.Add(std::make_unique<gStaticControl>(" Mirror Axis :  ", 0)),
                   a.Add(std::make_unique<gRadioButton>(&mirror.axis, 'H', "Horizontal ", 1),
                         "Mirror across horizontal axis."),
                   a.Add(std::make_unique<gRadioButton>(&mirror.axis, 'V', "Vertical ", 0),
                         "Mirror across vertical axis."),
                   a.Add(std::make_unique<gRadioButton>(&mirror.axis, 'A', "User Defined", 0),
                         "Mirror across user specified axis."),
                   space8,
                   a.Add(std::make_unique<gCheckBox>(&mirror.keep, "Keep original"),
                         "Keep original items after mirroring."),
                   a.rightAlign, a.focusButton},
                  MirrorCallback);

    // No buffer is bound to the ratio fields; ScaleCallback reads and writes their window text
    // directly.
    b.scaleX = a.Add(std::make_unique<gEditControl>(nullptr, 0, 40, nullptr, 100),
                     "Enter ratio to scale in X direction.");
    b.scaleY = a.Add(std::make_unique<gEditControl>(nullptr, 0, 40, nullptr, 101),
                     "Enter ratio to scale in Y direction.");
    a.setOf[tBarSet::Scale] = b.scale =
        a.MakeSet({a.Add(std::make_unique<gStaticControl>(" Scale :  ", 0)),
                   a.Add(std::make_unique<gStaticControl>(" X = ", 0)), b.scaleX, a.smallSpace,
                   a.Add(std::make_unique<gStaticControl>(" Y = ", 0)), b.scaleY, a.smallSpace, a.okButton,
                   a.rightAlign, a.focusButton},
                  ScaleCallback);

    // Unbound like the ratio fields. Its tooltip is set by RotateCallback when the bar is shown.
    b.rotateAngle = a.Add(std::make_unique<gEditControl>(nullptr, 0, 70, nullptr, 100));
    a.setOf[tBarSet::Rotate] = b.rotate =
        a.MakeSet({a.Add(std::make_unique<gStaticControl>(" Rotate Angle :  ", 0)), b.rotateAngle,
                   a.smallSpace, a.okButton, a.rightAlign, a.focusButton},
                  RotateCallback);
}
