/*
 * Edits the settings of a sight distance check or, when the mode is 1, of a profile of the sight
 * distance available, using one template whose controls are shown or hidden to suit. The picture
 * is drawn by code: Template registers both painters before the dialog is built, and OnInitDialog
 * loads the one for the mode. OnInitDialog copies the caller's settings into the controls. OnOK
 * takes them back only if no field was corrected and the distance is a multiple of the
 * coordination interval, then also stores them as one comma-separated line in the job defaults.
 */
#include "vertical/ver_sight_dist_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "core/string_functions.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/sight_settings.h"
#include "vertical/sight_distance.h"

namespace {

using D = CVerSightDistDlg;

// The longest CAD layer name kept. It leaves about half of the 512-byte line in OnOK for the
// sixteen numbers that share it.
constexpr std::size_t kLayerLength = 255;

// The picture control in dialog units, and the pixels a unit takes in the
// dialog font, so that the fields placed over the picture meet its labels.
constexpr int kPictureX = 7, kPictureY = 7, kPictureW = 379, kPictureH = 95;
constexpr double kUnitX = 1.5, kUnitY = 1.625;
// The casts drop the fraction: 379 * 1.5 = 568.5 gives 568 pixels, and 95 * 1.625 = 154.375 gives
// 154.
constexpr int kWidth = static_cast<int>(kPictureW * kUnitX);
constexpr int kHeight = static_cast<int>(kPictureH * kUnitY);

// A point of the picture given in dialog units of the dialog.
POINT At(double x, double y) {
    // Takes off the picture's corner, scales to pixels and rounds by adding a half. The point (66,
    // 90) becomes (89, 135): 59 * 1.5 + 0.5 = 89 and 83 * 1.625 + 0.5 = 135.375.
    return POINT{static_cast<int>((x - kPictureX) * kUnitX + 0.5), static_cast<int>((y - kPictureY) * kUnitY + 0.5)};
}

void Line(CDC& dc, int style, POINT a, POINT b) {
    // The width must stay 1, because GDI draws the dashed and dotted styles only with pens no
    // wider than that.
    CPen pen(style, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
    // The old pen goes back before the local one is destroyed; a GDI object must not be deleted
    // while it is selected.
    dc.SelectObject(old);
}

// Takes the same units as the template, so a label lines up with a field by equal numbers: "Eye
// height" at x 20 stands over the field at x 20.
void Label(CDC& dc, double x, double y, const char* text) {
    const POINT p = At(x, y);
    dc.TextOut(p.x, p.y, text);
}

// The road's long section over a crest: a grade up, the crest's parabola,
// a grade down, in dialog units of the dialog.
double RoadY(double x) {
    constexpr double left = 20, right = 374, top = 62, fall = 18;
    // Maps x from 20 to 374 onto t from -1 to 1. At the middle, 197, t is 0 and y is 62; at both
    // ends y is 80. Since y grows downwards, the smaller value is the top of the crest.
    const double t = (x - left) / (right - left) * 2 - 1;
    return top + fall * t * t;
}

void Road(CDC& dc) {
    POINT points[60];
    // Sixty points make 59 steps, so the last one falls exactly on 380. The road runs six units
    // past each end of RoadY's span, where the parabola simply continues.
    for (int i = 0; i < 60; ++i) {
        const double x = 14 + (380 - 14) * i / 59.0;
        points[i] = At(x, RoadY(x));
    }
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(points, 60);
    dc.SelectObject(old);
}

// A height marked by a vertical dimension line: the point above the road
// at x with a small circle (the eye) or a square (the object).
void Height(CDC& dc, double x, double height, bool eye) {
    const POINT foot = At(x, RoadY(x));
    // The height is subtracted because y grows downwards. For the eye at x 66 the road lies at
    // about 71.9, so a height of 22 puts the mark at about 49.9.
    const POINT top = At(x, RoadY(x) - height);
    Line(dc, PS_SOLID, foot, top);
    Line(dc, PS_SOLID, POINT{top.x - 4, top.y}, POINT{top.x + 4, top.y});
    CBrush black(RGB(0, 0, 0));
    CBrush* old = dc.SelectObject(&black);
    // GDI leaves out the right and bottom edges of these shapes, so -3 and +4 give a mark seven
    // pixels wide, centred on the point.
    if (eye)
        dc.Ellipse(top.x - 3, top.y - 3, top.x + 4, top.y + 4);
    else
        dc.Rectangle(top.x - 3, top.y - 3, top.x + 4, top.y + 4);
    dc.SelectObject(old);
}

// The barbs run back from the tip against the direction: 1 points right and -1 points left. The
// sizes are pixels, as the tip has already been through At.
void Arrow(CDC& dc, POINT tip, int direction) {
    Line(dc, PS_SOLID, tip, POINT{tip.x - 5 * direction, tip.y - 3});
    Line(dc, PS_SOLID, tip, POINT{tip.x - 5 * direction, tip.y + 3});
}

// What both pictures show: the road over the crest, the eye and the object
// above it and the sight line between them.
void SightScene(CDC& dc, double eyeX, double objectX) {
    // The fill covers the whole bitmap, so it has to come before any drawing.
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    // Keeps the labels and the gaps of dashed lines from painting a background over the drawing.
    dc.SetBkMode(TRANSPARENT);
    Road(dc);
    Height(dc, eyeX, 22, true);
    Height(dc, objectX, 12, false);
    // The 22 and 12 repeat the heights passed to Height above; they must change together, or the
    // sight line misses the marks.
    Line(dc, PS_DASH, At(eyeX, RoadY(eyeX) - 22), At(objectX, RoadY(objectX) - 12));
    Label(dc, 20, 22, "Eye height");
    Label(dc, 326, 22, "Object hgt");
}

// The check: the driver's eye and the object the sight distance apart over
// the crest, the sight line between; the sight distance's field sits on the
// dimension line, the eye's and object's beside their heights.
void PaintCheck(CDC& dc) {
    // These positions fit the template's fields: the eye height field ends at x 64, just left of
    // the eye, and the object height field begins at 326. The sight distance field, from y 82 to
    // 94, sits on the dimension line at 90.
    constexpr double eyeX = 66, objectX = 326;
    SightScene(dc, eyeX, objectX);
    // The dimension: the sight distance along the road between them.
    const POINT left = At(eyeX, 90), right = At(objectX, 90);
    Line(dc, PS_SOLID, left, right);
    Arrow(dc, left, -1);
    Arrow(dc, right, 1);
    Line(dc, PS_DOT, At(eyeX, RoadY(eyeX)), At(eyeX, 94));
    Line(dc, PS_DOT, At(objectX, RoadY(objectX)), At(objectX, 94));
    Label(dc, 84, 82, "Sight distance");
}

// The profile: from each position the object is followed until the crest
// hides it; the positions a measurement interval apart.
void PaintProfile(CDC& dc) {
    constexpr double eyeX = 66;
    SightScene(dc, eyeX, 290);
    // Marks stand every 40 units from 66 to 346, eight in all; the next, at 386, would lie beyond
    // the curve's end at 374. The spacing belongs to the drawing and does not follow the
    // measurement interval entered.
    for (double x = eyeX; x <= 374; x += 40)
        Line(dc, PS_SOLID, At(x, RoadY(x) + 2), At(x, RoadY(x) + 7));
    Label(dc, 96, 84, "Sight distance available from each position");
}

// The name made from the id is the one OnInitDialog uses to load the picture, so both sides must
// go through AfxResourceName.
void Register(int id, void (*paint)(CDC&)) {
    tvRegisterPaintedBitmap(AfxResourceName(id).c_str(), kWidth, kHeight, paint);
}

const DlgTemplate& Template() {
    // Stands outside the static's initialiser, so it runs for each dialog constructed, and before
    // OnInitDialog asks for a picture.
    verRegisterSightPictures();
    // The eye height, object height and sight distance fields lie inside the picture's rectangle.
    // Moving one of them, or the picture, means moving the drawing in the painters as well.
    static const DlgTemplate kTemplate{
        D::kResourceId,
        "Sight distance check",
        {
            {D::kPicture, DlgKind::Static, "", nullptr, kPictureX, kPictureY, kPictureW, kPictureH},
            {D::kEyeHeight, DlgKind::Edit, "", nullptr, 20, 32, 44, 12},
            {D::kObjectHeight, DlgKind::Edit, "", nullptr, 326, 32, 44, 12},
            {D::kSightDistance, DlgKind::Edit, "", nullptr, 166, 82, 44, 12},
            {-1, DlgKind::Static, "Eye offset from CL / MBP", nullptr, 7, 110, 110, 8},
            {D::kEyeOffset, DlgKind::Edit, "", nullptr, 125, 108, 60, 12},
            {-1, DlgKind::Static, "Object offset from CL / MBP", nullptr, 7, 126, 110, 8},
            {D::kObjectOffset, DlgKind::Edit, "", nullptr, 125, 124, 60, 12},
            {-1, DlgKind::Static, "Base Layer", nullptr, 7, 142, 110, 8},
            {D::kBaseLayer, DlgKind::ComboDropList, "", nullptr, 125, 140, 60, 100},
            {-1, DlgKind::Static, "Batter Layer", nullptr, 7, 158, 110, 8},
            {D::kBatterLayer, DlgKind::ComboDropList, "", nullptr, 125, 156, 60, 100},
            {D::kIntervalLabel, DlgKind::Static, "Measurement Interval", nullptr, 7, 174, 110, 8},
            {D::kInterval, DlgKind::Edit, "", nullptr, 125, 172, 60, 12},
            {-1, DlgKind::GroupBox, "Road Reserve", nullptr, 7, 188, 182, 40},
            {-1, DlgKind::Static, "Left Offset", nullptr, 14, 200, 60, 8},
            {D::kLeftReserve, DlgKind::Edit, "", nullptr, 118, 198, 60, 12},
            {-1, DlgKind::Static, "Right Offset", nullptr, 14, 214, 60, 8},
            {D::kRightReserve, DlgKind::Edit, "", nullptr, 118, 212, 60, 12},
            {D::kPenGroup, DlgKind::GroupBox, "No Sight envelope pens", nullptr, 200, 106, 186, 44},
            {D::kAscendingLabel, DlgKind::Static, "Ascending chain direction", nullptr, 207, 119, 120, 8},
            {D::kAscendingPen, DlgKind::PushButton, "", nullptr, 340, 116, 36, 14, BS_OWNERDRAW},
            {D::kDescendingLabel, DlgKind::Static, "Descending chain direction", nullptr, 207, 135, 120, 8},
            {D::kDescendingPen, DlgKind::PushButton, "", nullptr, 340, 132, 36, 14, BS_OWNERDRAW},
            {D::kToCad, DlgKind::CheckBox, "Envelope to CAD", nullptr, 200, 157, 80, 10},
            {D::kCadLayer, DlgKind::Edit, "", nullptr, 290, 155, 96, 12},
            {D::kShowInVertical, DlgKind::CheckBox, "Show in Vertical Alignment", nullptr, 200, 172, 150, 10},
            {-1, DlgKind::GroupBox, "Dual carriageway settings", nullptr, 200, 186, 186, 42},
            {-1, DlgKind::Static, "Check on", nullptr, 207, 198, 70, 8},
            {D::kCheckOn, DlgKind::ComboDropList, "", nullptr, 290, 196, 90, 60},
            {-1, DlgKind::Static, "Chain direction", nullptr, 207, 212, 70, 8},
            {D::kChainDirection, DlgKind::ComboDropList, "", nullptr, 290, 210, 90, 60},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 226, 232, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 281, 232, 50, 14},
            {IDHELP, DlgKind::PushButton, "&Help", nullptr, 336, 232, 50, 14},
        },
        393,
        250,
    };
    return kTemplate;
}

// Returns BOOL so that the answer can go straight to EnableWindow.
BOOL Ticked(const CWnd& dialog, int id) {
    return dialog.IsDlgButtonChecked(id) == BST_CHECKED;
}

}  // namespace

void verRegisterSightPictures() {
    Register(D::kCheckPicture, PaintCheck);
    Register(D::kProfilePicture, PaintProfile);
}

// The objects bound to the dialog's controls in OnInitDialog. They are created with the dialog and
// live as long as it does, so OnOK can read them all, hidden ones included.
struct CVerSightDistDlg::Controls {
    CFloatEdit eyeHeight, objectHeight, eyeOffset, objectOffset, leftReserve, rightReserve;
    CIntEdit sightDistance, interval;
    CComboBox baseLayer, batterLayer, checkOn, chainDirection;
    CColourButton ascendingPen, descendingPen;
    CEdit cadLayer;
};

// Keeps the settings pointer, so the settings must outlive the dialog, and it must not be null,
// since OnInitDialog and OnOK both dereference it. Mode 1 means the profile and any other value
// the check; a nonzero dual opens the carriageway choices.
CVerSightDistDlg::CVerSightDistDlg(CWnd* parent, int dual, SightDistSettings* settings, int mode)
    : CDialog(Template(), parent),
      m_controls(std::make_unique<Controls>()),
      m_dual(dual),
      m_settings(settings),
      m_mode(mode) {}

CVerSightDistDlg::~CVerSightDistDlg() = default;

BOOL CVerSightDistDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const SightDistSettings& s = *m_settings;
    const bool profile = m_mode == 1;

    CBitmap picture;
    // If the picture cannot be loaded the dialog still opens, with the picture control left as it
    // is.
    if (AfxLoadBitmap(picture, AfxResourceName(profile ? kProfilePicture : kCheckPicture).c_str()))
        uiSetPicture(*GetDlgItem(kPicture), picture);

    // Binds the edit to its control first, then sets the range and format, and only then the
    // value.
    auto real = [this](CFloatEdit& edit, int id, double low, double high, double value) {
        edit.SubclassDlgItem(id, this);
        edit.SetParameters(low, high, "%.3lf");
        edit.SetValue(value);
    };
    // The lower limit of 0.001 keeps a height of zero out, while the offsets below may be
    // negative.
    real(c.eyeHeight, kEyeHeight, 0.001, 100, s.eyeHeight);
    real(c.objectHeight, kObjectHeight, 0.001, 100, s.objectHeight);
    real(c.eyeOffset, kEyeOffset, -200, 200, s.eyeOffset);
    real(c.objectOffset, kObjectOffset, -200, 200, s.objectOffset);
    real(c.leftReserve, kLeftReserve, -200, 200, s.leftReserve);
    real(c.rightReserve, kRightReserve, -200, 200, s.rightReserve);
    c.sightDistance.SubclassDlgItem(kSightDistance, this);
    c.sightDistance.SetParameters(0, 100000, "%d");
    // A whole number of metres; a stored fraction is shown rounded.
    const double sight = std::isfinite(s.sightDistance) ? s.sightDistance : 0.0;
    // Clamped to a thousand million either way before rounding, so the result fits an int whatever
    // was stored: 120.6 shows 121 and 1e12 becomes 1000000000. The field's own range is much
    // narrower.
    c.sightDistance.SetValue(static_cast<int>(std::lround(std::fmin(std::fmax(sight, -1e9), 1e9))));
    c.interval.SubclassDlgItem(kInterval, this);
    c.interval.SetParameters(10, 500, "%d");
    c.interval.SetValue(s.measurementInterval);

    c.baseLayer.SubclassDlgItem(kBaseLayer, this);
    // A stored 0 or negative layer is shown as layer 1. OnOK passes 0 to the same function to get
    // the chosen layer, so 0 must not be passed here.
    dbfRoadLayerBox(&c.baseLayer, s.baseLayer < 2 ? 1 : s.baseLayer, 0);
    c.batterLayer.SubclassDlgItem(kBatterLayer, this);
    dbfRoadLayerBox(&c.batterLayer, s.batterLayer < 2 ? 1 : s.batterLayer, 0);

    c.ascendingPen.SubclassDlgItem(kAscendingPen, this);
    c.ascendingPen.SetPen(s.ascendingPen);
    c.descendingPen.SubclassDlgItem(kDescendingPen, this);
    c.descendingPen.SetPen(s.descendingPen);

    c.checkOn.SubclassDlgItem(kCheckOn, this);
    // The position in the list is the number stored: 0 for the first entry and 1 for the second,
    // in both lists. Changing the order would change the meaning of stored settings.
    c.checkOn.AddString("LHS carriageway");
    c.checkOn.AddString("RHS carriageway");
    c.chainDirection.SubclassDlgItem(kChainDirection, this);
    c.chainDirection.AddString("Ascending order");
    c.chainDirection.AddString("Descending order");
    // For a single carriageway both lists show their first entry and are disabled, which matches
    // the 0 that OnOK stores then.
    c.checkOn.SetCurSel(m_dual && s.checkOn == 1 ? 1 : 0);
    c.chainDirection.SetCurSel(m_dual && s.chainDirection == 1 ? 1 : 0);
    c.checkOn.EnableWindow(m_dual ? TRUE : FALSE);
    c.chainDirection.EnableWindow(m_dual ? TRUE : FALSE);

    CheckDlgButton(kToCad, s.envelopeToCad == 1 ? BST_CHECKED : BST_UNCHECKED);
    c.cadLayer.SubclassDlgItem(kCadLayer, this);
    c.cadLayer.SetLimitText(kLayerLength);
    // The limit set above holds only for typing, not for text set by the program, so a long stored
    // name is cut here as well.
    c.cadLayer.SetWindowText(s.envelopeLayer.substr(0, kLayerLength).c_str());
    c.cadLayer.EnableWindow(s.envelopeToCad == 1 ? TRUE : FALSE);

    // When the lists are shared, or in the profile's mode, the box is clear and disabled, and OnOK
    // then stores 0 for it.
    if (s.listsShared || profile) {
        CheckDlgButton(kShowInVertical, BST_UNCHECKED);
        GetDlgItem(kShowInVertical)->EnableWindow(FALSE);
    } else {
        CheckDlgButton(kShowInVertical, s.showInVertical == 1 ? BST_CHECKED : BST_UNCHECKED);
    }

    for (int id : {kIntervalLabel, kInterval})
        GetDlgItem(id)->ShowWindow(profile ? SW_SHOW : SW_HIDE);
    // Hiding a control does not empty it: it has been filled above, and OnOK still reads the pens,
    // the CAD layer and the sight distance from it.
    for (int id : {kPenGroup, kAscendingLabel, kAscendingPen, kDescendingLabel, kDescendingPen, kToCad, kCadLayer,
                   kSightDistance, kShowInVertical})
        GetDlgItem(id)->ShowWindow(profile ? SW_HIDE : SW_SHOW);

    dbfSetDialogToolTips(
        *this,
        {{kEyeHeight, "Enter the eye height of the driver"},
         {kObjectHeight, "Enter the height of the object the driver must be able to see over the minimum sight distance"},
         {kSightDistance, "Enter the distance over which the driver must be able to see the object"},
         {kEyeOffset, "Enter the offset of the driver from the center line, or median break point"},
         {kObjectOffset, "Enter the offset of the object from the center line, or median break point"},
         {kBaseLayer, "Specify the layer where the ground gross sections are stored"},
         {kBatterLayer, "Specify the layer where the final design cross sections are stored"},
         {kInterval, "Enter the measurement interval"},
         {kLeftReserve, "Enter the Left width of the Road Reserve"},
         {kRightReserve, "Enter the Right width of the Road Reserve"},
         {kAscendingPen,
          "Enter the pen to indicate the areas where the driver CAN NOT SEE the object (Ascending chainage direction)"},
         {kDescendingPen,
          "Enter the pen to indicate the areas where the driver CAN NOT SEE the object (Decending chainage direction)"},
         {kToCad, "Check this option if you want the envelopes to be sent to a CAD layer"},
         {kCadLayer, "Specify the CAD layer to send the envelopes to"},
         {kCheckOn, "Select the carriageway on which to do sight distance checking"},
         {kChainDirection, "Select the direction in which the vehicle travels"}});
    return TRUE;
}

BOOL CVerSightDistDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kToCad && HIWORD(wParam) == BN_CLICKED) {
        // Only the field's state follows the box; a layer name already typed stays and is stored
        // by OnOK even while the field is disabled.
        GetDlgItem(kCadLayer)->EnableWindow(Ticked(*this, kToCad));
        return TRUE;
    }
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        // The button opens the same page as a help request for the dialog; OnHelpInfo ignores its
        // argument, so null will do.
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CVerSightDistDlg::OnOK() {
    Controls& c = *m_controls;
    // The numbers are read into locals first, so an OK refused by either test below leaves the
    // caller's settings untouched.
    const double eyeHeight = c.eyeHeight.GetValue();
    const double objectHeight = c.objectHeight.GetValue();
    const int sight = c.sightDistance.GetValue();
    const double eyeOffset = c.eyeOffset.GetValue();
    const double objectOffset = c.objectOffset.GetValue();
    // Hidden in the check's mode, the interval keeps what is stored.
    const int interval = m_mode == 1 ? c.interval.GetValue() : m_settings->measurementInterval;
    const double left = c.leftReserve.GetValue();
    const double right = c.rightReserve.GetValue();
    // A single | does not short-circuit, so every field is asked for its correction even after one
    // has said yes.
    const bool corrected = c.eyeHeight.TakeCorrection() | c.objectHeight.TakeCorrection() |
                           c.sightDistance.TakeCorrection() | c.eyeOffset.TakeCorrection() |
                           c.objectOffset.TakeCorrection() | c.interval.TakeCorrection() |
                           c.leftReserve.TakeCorrection() | c.rightReserve.TakeCorrection();
    if (corrected)
        return;
    // The check steps by the coordination interval, so the sight distance
    // must end on one of its positions.
    const int coordination = SightCheckInterval();
    // With an interval of 20, a distance of 120 leaves no remainder and passes, while 130 leaves
    // 10 and is refused with a message and the dialog kept open. A distance of 0 always passes.
    if (sight % coordination != 0) {
        char text[128];
        std::snprintf(text, sizeof text, "The coordination interval %d is not a factor of the sight distance %d",
                      coordination, sight);
        ErrorMessage(text, m_hWnd);
        return;
    }
    SightDistSettings& s = *m_settings;
    s.eyeHeight = eyeHeight;
    s.objectHeight = objectHeight;
    s.sightDistance = sight;
    s.eyeOffset = eyeOffset;
    s.objectOffset = objectOffset;
    s.measurementInterval = interval;
    s.leftReserve = left;
    s.rightReserve = right;
    s.baseLayer = static_cast<short>(dbfRoadLayerBox(&c.baseLayer, 0, 0));
    s.batterLayer = static_cast<short>(dbfRoadLayerBox(&c.batterLayer, 0, 0));
    s.ascendingPen = c.ascendingPen.GetPen();
    s.descendingPen = c.descendingPen.GetPen();
    // GetCurSel gives -1 when nothing is selected; max turns that into the first entry.
    s.checkOn = m_dual ? std::max(0, c.checkOn.GetCurSel()) : 0;
    s.chainDirection = m_dual ? std::max(0, c.chainDirection.GetCurSel()) : 0;
    s.envelopeToCad = Ticked(*this, kToCad) ? 1 : 0;
    std::string layer;
    c.cadLayer.GetWindowText(layer);
    // The name goes into the comma-separated line below, where a comma of its own would shift
    // every value after it.
    s.envelopeLayer = coreStripComma(layer.substr(0, kLayerLength));
    s.showInVertical = Ticked(*this, kShowInVertical) ? 1 : 0;
    char line[512];
    // The order is that of the stored line, not of the assignments above. The layer name is the
    // twelfth of seventeen values, and the sight distance is written with decimals although it is
    // whole: 120 gives "120.000".
    coreSnprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d,%d,%d,%d,%s,%d,%.3f,%.3f,%d,%d",
                 s.sightDistance, s.eyeHeight, s.objectHeight, s.eyeOffset, s.objectOffset, s.ascendingPen,
                 s.descendingPen, s.chainDirection, s.checkOn, s.batterLayer, s.envelopeToCad,
                 s.envelopeLayer.c_str(), s.baseLayer, s.leftReserve, s.rightReserve, s.measurementInterval,
                 s.showInVertical);
    coreSetJobDefault("Vazuv", "SightDist", line);
    // Closes the dialog, so it comes only after the settings and the job default have been stored.
    CDialog::OnOK();
}

BOOL CVerSightDistDlg::OnHelpInfo(void* /*helpInfo*/) {
    // The two modes have separate help pages, chosen by the same test for mode 1 as in
    // OnInitDialog.
    dbfShowDialogHelp(m_hWnd, m_mode == 1 ? "Vazuv/Dialogs/Sight_Analysis_Dialog.htm"
                                          : "Vazuv/Dialogs/Sight_Distance_check_Dialog.htm");
    return TRUE;
}
