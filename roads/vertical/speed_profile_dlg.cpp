// The wizard's first page: the range, the vehicle, the carriageway and the
// side traffic drives on, with a picture of the direction it travels; Next
// runs the vehicle along the design levels.

#include <iterator>
#include <memory>
#include <string>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/road/road_opening.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "horizontal/road_elements.h"
#include "vertical/speed_profile_road.h"
#include "vertical/speed_profile_sheet.h"

namespace {

using D = CSpeedProfileDlg;

// The labels with id -1 are never looked up again. The carriageway label has an id of its own
// because OnInitDialog renames it on a single road. The two radio buttons share the group "drive".
const DlgTemplate kTemplate{
    D::kResourceId,
    "Speed Profile",
    {
        {-1, DlgKind::Static, "Start Chainage", nullptr, 7, 9, 110, 8},
        {D::kStartChg, DlgKind::Edit, "", nullptr, 120, 7, 60, 12},
        {-1, DlgKind::Static, "End Chainage", nullptr, 7, 25, 110, 8},
        {D::kEndChg, DlgKind::Edit, "", nullptr, 120, 23, 60, 12},
        {-1, DlgKind::Static, "Initial speed (km/h)", nullptr, 7, 41, 110, 8},
        {D::kInitialSpeed, DlgKind::Edit, "", nullptr, 120, 39, 60, 12},
        {-1, DlgKind::Static, "Allowable speed reduction (km/h)", nullptr, 7, 57, 110, 8},
        {D::kSpeedReduction, DlgKind::Edit, "", nullptr, 120, 55, 60, 12},
        {-1, DlgKind::Static, "Operating speed (km/h)", nullptr, 7, 73, 110, 8},
        {D::kOperatingSpeed, DlgKind::Edit, "", nullptr, 120, 71, 60, 12},
        {-1, DlgKind::Static, "Power (kW)", nullptr, 7, 89, 110, 8},
        {D::kPower, DlgKind::Edit, "", nullptr, 120, 87, 60, 12},
        {-1, DlgKind::Static, "Weight (t)", nullptr, 7, 105, 110, 8},
        {D::kWeight, DlgKind::Edit, "", nullptr, 120, 103, 60, 12},
        {-1, DlgKind::Static, "Frontal Area (square m)", nullptr, 7, 121, 110, 8},
        {D::kFrontalArea, DlgKind::Edit, "", nullptr, 120, 119, 60, 12},
        {D::kCarriagewayLabel, DlgKind::Static, "Carriageway", nullptr, 195, 9, 50, 8},
        {D::kCarriageway, DlgKind::ComboDropList, "", nullptr, 248, 7, 60, 40},
        {D::kDriveLeft, DlgKind::RadioButton, "Drive on LHS", "drive", 195, 25, 56, 10},
        {D::kDriveRight, DlgKind::RadioButton, "Drive on RHS", "drive", 252, 25, 56, 10},
        {D::kPicture, DlgKind::Static, "", nullptr, 195, 39, 113, 92},
    },
    315,
    138,
};

// Both the size the pictures are registered with and the source rectangle they are stretched from,
// so the painter and OnInitDialog must go on sharing these constants.
constexpr int kPictureWidth = 170, kPictureHeight = 138;
constexpr COLORREF kVerge = RGB(120, 170, 90);
constexpr COLORREF kSurface = RGB(96, 96, 96);
constexpr COLORREF kMarking = RGB(255, 255, 255);
// These two colours follow the direction of travel, not the side of the road: the upward arrow has
// the first one in whichever lane it stands.
constexpr COLORREF kWithChainage = RGB(0, 90, 200);
constexpr COLORREF kAgainstChainage = RGB(210, 60, 40);

// An arrow along the lane centred on x, pointing up (towards higher
// chainages) or down.
void Arrow(CDC& dc, int x, bool up, COLORREF colour) {
    // The head is the base of the triangle and the place where the shaft stops. With a height of
    // 138 an upward arrow has its tail at 116, head at 38 and tip at 22; a downward one has them
    // at 22, 100 and 116.
    const int tip = up ? 22 : kPictureHeight - 22;
    const int tail = up ? kPictureHeight - 22 : 22;
    const int head = up ? tip + 16 : tip - 16;
    CPen pen(PS_SOLID, 5, colour);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.MoveTo(x, tail);
    dc.LineTo(x, head);
    const POINT points[] = {{x, tip}, {x - 11, head}, {x + 11, head}};
    dc.Polygon(points, 3);
    // The pen and brush are locals, and GDI cannot delete an object that is still selected, so the
    // old ones go back before the function ends.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// A two-lane road seen from above, chainages rising up the picture: the
// traffic in each lane drives the way its side of the road takes it.
void PaintDirection(CDC& dc, bool driveLeft) {
    dc.FillSolidRect(0, 0, kPictureWidth, kPictureHeight, kVerge);
    // The road runs from 40 to 130 with its middle at 85, which centres the arrows below on 62 and
    // 107.
    const int left = 40, right = kPictureWidth - 40, middle = kPictureWidth / 2;
    dc.FillSolidRect(left, 0, right - left, kPictureHeight, kSurface);
    // Dashes 10 high start every 20 from 4, so the last one covers 124 to 134.
    for (int y = 4; y < kPictureHeight; y += 20)
        dc.FillSolidRect(middle - 1, y, 3, 10, kMarking);
    dc.FillSolidRect(left + 3, 0, 2, kPictureHeight, kMarking);
    dc.FillSolidRect(right - 5, 0, 2, kPictureHeight, kMarking);
    // One flag sets both arrows and they always point opposite ways. Driving on the left sends the
    // left lane up and the right lane down.
    Arrow(dc, (left + middle) / 2, driveLeft, driveLeft ? kWithChainage : kAgainstChainage);
    Arrow(dc, (middle + right) / 2, !driveLeft, driveLeft ? kAgainstChainage : kWithChainage);
}

// Registering and loading both take the name from here; a picture is found only if the two agree.
std::string PictureName(int resource) {
    return AfxResourceName(resource);
}

// One edit's control id and the lowest and highest value it takes.
struct EditLimits {
    int id;
    double low;
    double high;
};
// The position of a row is also the index of its control in Fields::edits. The ranges are repeated
// in LoadSpeedProfileSettings, which clamps stored values to them, so change both together.
constexpr EditLimits kLimits[] = {
    {D::kStartChg, -10000000.0, 10000000.0}, {D::kEndChg, -10000000.0, 10000000.0},
    {D::kInitialSpeed, 0.0, 120.0},          {D::kSpeedReduction, 0.0, 120.0},
    {D::kOperatingSpeed, 20.0, 120.0},       {D::kPower, 50.0, 500.0},
    {D::kWeight, 1.0, 100.0},                {D::kFrontalArea, 0.0, 100.0},
};
constexpr int kEdits = static_cast<int>(std::size(kLimits));

// The road's first and last chainage; 0 and 0 on a road without sections.
void RoadEnds(double& first, double& last) {
    // Each end goes into the search as a marker value and comes out as a chainage. The marker is
    // tested for as well as the failure, so that it cannot reach an edit as if it were a chainage.
    first = kFirstChainage;
    last = kNoChainage;
    if (dbfFindChainage(first, 1) == 0 || first == kNoChainage)
        first = 0.0;
    if (dbfFindChainage(last, 1) == 0 || last == kNoChainage)
        last = 0.0;
}

}  // namespace

// Each painter captures its own side by value, since the loop variable is gone by the time a
// picture may be painted.
void RegisterSpeedProfilePictures() {
    for (const int resource : {D::kLeftPicture, D::kRightPicture}) {
        const bool left = resource == D::kLeftPicture;
        tvRegisterPaintedBitmap(PictureName(resource).c_str(), kPictureWidth, kPictureHeight,
                                [left](CDC& dc) { PaintDirection(dc, left); });
    }
}

// The page's control wrappers, kept behind a pointer so that only this code needs their types.
struct CSpeedProfileDlg::Fields {
    CFloatEdit edits[kEdits];
    CComboBox carriageway;

    // Finds the wrapper by searching kLimits for the id. An id that is not in the table gets the
    // first edit, the start chainage, so pass only ids listed there.
    CFloatEdit& Edit(int id) {
        for (int i = 0; i < kEdits; ++i)
            if (kLimits[i].id == id)
                return edits[i];
        return edits[0];
    }
};

// The list pointer is only kept here; OnWizardNext empties and fills it. It may be null, and then
// the run is still made but its points go nowhere.
CSpeedProfileDlg::CSpeedProfileDlg(UI_LIST* profile, bool dual)
    : CPropertyPage(kTemplate), m_fields(std::make_unique<Fields>()), m_profile(profile), m_dual(dual) {}

// Defaulted here, where Fields is a complete type, because the unique_ptr has to be able to delete
// it.
CSpeedProfileDlg::~CSpeedProfileDlg() = default;

// Reads the buttons afresh at each call, so there is no second copy of the choice to keep in step.
// Without a check on the right button the left picture is taken.
int CSpeedProfileDlg::ShownPicture() const {
    return IsDlgButtonChecked(kDriveRight) == BST_CHECKED ? kRightPicture : kLeftPicture;
}

// Hooks up the controls, then loads the stored settings into them, then sets up the picture and
// the tips. The wrappers must be subclassed before the first SetValue.
BOOL CSpeedProfileDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    f.carriageway.SubclassDlgItem(kCarriageway, this);
    // The order matters: index 0 is left and 1 is right, the same numbers the settings hold in
    // carriageway.
    f.carriageway.AddString("Left");
    f.carriageway.AddString("Right");
    for (int i = 0; i < kEdits; ++i) {
        f.edits[i].SubclassDlgItem(kLimits[i].id, this);
        f.edits[i].SetParameters(kLimits[i].low, kLimits[i].high, "%.3lf");
    }

    // These ends are only the defaults for a road with no stored range. With no road open both
    // stay 0.
    double first = 0.0, last = 0.0;
    if (dbfRoadIsOpen())
        RoadEnds(first, last);
    const SpeedProfileSettings s = LoadSpeedProfileSettings(first, last);
    f.Edit(kStartChg).SetValue(s.startChg);
    f.Edit(kEndChg).SetValue(s.endChg);
    f.Edit(kInitialSpeed).SetValue(s.vehicle.initialSpeed);
    f.Edit(kSpeedReduction).SetValue(s.vehicle.speedReduction);
    f.Edit(kOperatingSpeed).SetValue(s.vehicle.operatingSpeed);
    f.Edit(kPower).SetValue(s.vehicle.power);
    f.Edit(kWeight).SetValue(s.vehicle.weight);
    f.Edit(kFrontalArea).SetValue(s.vehicle.frontalArea);
    // A single road starts at the first entry whatever is stored, and RunRoadSpeedProfile forces
    // the same value again.
    f.carriageway.SetCurSel(m_dual ? s.carriageway : 0);
    if (!m_dual)
        SetDlgItemText(kCarriagewayLabel, "Lane");
    CheckRadioButton(kDriveLeft, kDriveRight, s.drive == 1 ? kDriveRight : kDriveLeft);

    // The pictures have to be registered before the painter below can load them by name.
    RegisterSpeedProfilePictures();
    // The painter asks for the picture at each paint, so after a change of side OnCommand needs
    // only to invalidate the control.
    if (CWnd* picture = GetDlgItem(kPicture))
        uiSetPaintOver(*picture, [this, picture](CDC& dc) {
            CBitmap shown;
            if (!AfxLoadBitmap(shown, PictureName(ShownPicture()).c_str()))
                return;
            RECT area{};
            picture->GetClientRect(&area);
            CDC source;
            source.CreateCompatibleDC(&dc);
            CBitmap* old = source.SelectObject(&shown);
            // HALFTONE averages the source pixels, which keeps thin lane markings from dropping
            // out when the picture is shrunk.
            dc.SetStretchBltMode(HALFTONE);
            dc.StretchBlt(0, 0, area.right - area.left, area.bottom - area.top, &source, 0, 0, kPictureWidth,
                          kPictureHeight, SRCCOPY);
            // The bitmap is taken out of the memory DC before either of them is destroyed.
            source.SelectObject(old);
        });

    dbfSetDialogToolTips(*this, {{kStartChg, "Enter Start chainage for the speed profile"},
                                 {kEndChg, "Enter End chainage for the speed profile"},
                                 {kInitialSpeed, "Enter initial speed at which the vehicle is traveling"},
                                 {kSpeedReduction,
                                  "Enter the allowable speed reduction for a climbing lane to be warranted"},
                                 {kOperatingSpeed, "Enter the operating speed of the vehicle"},
                                 {kPower, "Enter the power of the vehicle in kW"},
                                 {kWeight, "Enter the total weight of the vehicle"},
                                 {kFrontalArea, "Enter the area to be used for wind resistance"},
                                 {kCarriageway, "Dual carriageways only. Specify the carriageway"},
                                 {kDriveLeft, "Check if vehicles drive on the Left hand lane"},
                                 {kDriveRight, "Check if vehicles drive on the Right hand lane"},
                                 {kPicture, "An indication of the traffic direction on the road"}});
    return TRUE;
}

// Set at each activation, because the second page puts up its own buttons and the user can come
// back from it.
BOOL CSpeedProfileDlg::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

// Returning -1 keeps the wizard on this page. The order is to read the edits, refuse corrected
// values, empty the list, run, and only then fill the list and move on.
LRESULT CSpeedProfileDlg::OnWizardNext() {
    Fields& f = *m_fields;
    SpeedProfileSettings s;
    s.startChg = f.Edit(kStartChg).GetValue();
    s.endChg = f.Edit(kEndChg).GetValue();
    s.vehicle.initialSpeed = f.Edit(kInitialSpeed).GetValue();
    s.vehicle.speedReduction = f.Edit(kSpeedReduction).GetValue();
    s.vehicle.operatingSpeed = f.Edit(kOperatingSpeed).GetValue();
    s.vehicle.power = f.Edit(kPower).GetValue();
    s.vehicle.weight = f.Edit(kWeight).GetValue();
    s.vehicle.frontalArea = f.Edit(kFrontalArea).GetValue();
    // A value put back into its range was not the one the user meant to run.
    bool corrected = false;
    // The call stands to the left of || so that each edit is asked even after one has reported a
    // correction; the other way round, the rest would be skipped.
    for (CFloatEdit& edit : f.edits)
        corrected = edit.TakeCorrection() || corrected;
    // Leaves before anything is stored or the earlier profile is thrown away.
    if (corrected)
        return -1;
    // No selection gives -1 from the combo box, which counts as left here.
    s.carriageway = f.carriageway.GetCurSel() == 1 ? 1 : 0;
    s.drive = IsDlgButtonChecked(kDriveRight) == BST_CHECKED ? 1 : 0;

    // Emptied before the run, so a second Next does not append to the first profile, and a failed
    // run leaves no old one behind.
    if (m_profile != nullptr)
        m_profile->Destroy();
    std::vector<SpeedProfilePoint> points;
    // Stores the settings, which the second page reads back, and shows its own messages, so
    // nothing more is reported here.
    if (!RunRoadSpeedProfile(s, m_dual, points))
        return -1;
    // The second page's Points reads these three values back as first, second and third, so the
    // order must match there.
    if (m_profile != nullptr)
        for (const SpeedProfilePoint& p : points)
            m_profile->Add(new Coord(p.chainage, p.speed, p.grade));
    return CPropertyPage::OnWizardNext();
}

BOOL CSpeedProfileDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kDriveLeft || id == kDriveRight)) {
        // Checks the clicked button and clears the other one, which works on the whole id range
        // from kDriveLeft to kDriveRight.
        CheckRadioButton(kDriveLeft, kDriveRight, id);
        if (CWnd* picture = GetDlgItem(kPicture))
            picture->Invalidate();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CSpeedProfileDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Speed_Profile_Dialog.htm#Speed_Profile");
    return TRUE;
}
