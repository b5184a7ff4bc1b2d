/*
 * Runs the wizard page that collects the settings for deducting a layer from a section, together
 * with the picture it shows. Values travel from the job's two stored lists into the shared section
 * wizard state, from there into the edit fields each time the page becomes active, and back the
 * same way on Finish. The state also tells the page, through byPointCodes, whether offsets or
 * point codes set the cutoffs, and the page enables just the matching fields. The template must be
 * built before the dialog starts, because building it registers the picture that the dialog then
 * loads. A static initialiser at the end hands the wizard a factory for the page.
 */
#include "sections/layer_deduct_dlg.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "sections/section_wizard.h"
#include "shell/dialog_fields.h"
#include "shell/setting_list.h"

namespace {

using L = CLayerDeductDlg;

// The picture in dialog units, and the pixels a unit takes in the dialog font.
constexpr int kPictureX = 7, kPictureY = 7, kPictureW = 250, kPictureH = 70;
constexpr double kUnitX = 1.5, kUnitY = 1.625;
// The casts drop the fraction: 250 * 1.5 gives 375 pixels across, and 70 * 1.625 = 113.75 gives
// 113 down.
constexpr int kWidth = static_cast<int>(kPictureW * kUnitX);
constexpr int kHeight = static_cast<int>(kPictureH * kUnitY);

// Turns dialog units within the picture into the nearest pixel. Adding 0.5 before a truncating
// cast rounds correctly only for coordinates that are not negative, which holds for all points
// drawn here: At(40, 30) gives 60 and 48.75 + 0.5, so (60, 49).
POINT At(double x, double y) {
    return POINT{static_cast<int>(x * kUnitX + 0.5), static_cast<int>(y * kUnitY + 0.5)};
}

void Polyline(CDC& dc, int style, int width, COLORREF colour, std::initializer_list<POINT> points) {
    CPen pen(style, width, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(points.begin(), static_cast<int>(points.size()));
    // The old pen goes back before the local pen is destroyed, since GDI must not delete an object
    // that is still selected into a device context.
    dc.SelectObject(old);
}

void Label(CDC& dc, double x, double y, const char* text) {
    const POINT p = At(x, y);
    dc.TextOut(p.x, p.y, text);
}

// A road on a fill batter at the left and in a cut at the right: the surface,
// the layer under it (carried out at the crossfalls past the crossfall
// offsets, snipped onto the fill batter and at the cut batter's foot), the
// crossfall offsets and the depth marked.
void PaintPicture(CDC& dc) {
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    const COLORREF black = RGB(0, 0, 0), layer = RGB(200, 0, 0), marks = RGB(0, 0, 160);
    // Pixel y grows downwards, so the batter from (40, 30) to (6, 60) falls away as fill, and the
    // one from (222, 38) to (244, 8) climbs as cut.
    Polyline(dc, PS_SOLID, 2, black,
             {At(6, 60), At(40, 30), At(125, 22), At(205, 30), At(222, 38), At(244, 8)});
    // The left end sits on the fill batter: at x = 33 that line has y = 30 + 7 * 30 / 34, about
    // 36.2. The right end stops at x = 218, short of the cut batter's foot at 222. Moving a
    // surface point means working these ends out again.
    Polyline(dc, PS_SOLID, 2, layer, {At(33, 36.2), At(125, 30), At(218, 44)});
    // The two marks stand 45 units either side of the centre at 125. The pen keeps a width of 1
    // because a simple GDI pen draws dots only at that width.
    for (double x : {80.0, 170.0})
        Polyline(dc, PS_DOT, 1, marks, {At(x, 12), At(x, 50)});
    Label(dc, 64, 52, "Crossfall offsets");
    Polyline(dc, PS_SOLID, 1, marks, {At(125, 22), At(125, 30)});
    Label(dc, 128, 12, "Depth");
    Label(dc, 18, 50, "Fill snip");
    Label(dc, 200, 52, "Cut snip");
}

const DlgTemplate& Template() {
    // Registration happens on each call, whereas the template below is built on the first call
    // only and then shared by every page made later.
    RegisterLayerDeductPicture();
    static const DlgTemplate kTemplate{
        L::kResourceId,
        "Layer Deduction",
        {
            {L::kPicture, DlgKind::Static, "", nullptr, kPictureX, kPictureY, kPictureW, kPictureH},
            {-1, DlgKind::Static, "Left", nullptr, 128, 82, 50, 8},
            {-1, DlgKind::Static, "Right", nullptr, 188, 82, 50, 8},
            {-1, DlgKind::Static, "Extract crossfalls at offset", nullptr, 7, 95, 115, 8},
            {L::kLeftCrossfall, DlgKind::Edit, "", nullptr, 128, 93, 55, 12},
            {L::kRightCrossfall, DlgKind::Edit, "", nullptr, 188, 93, 55, 12},
            {L::kOffsetsLabel, DlgKind::Static, "Offsets for cutoff", nullptr, 7, 111, 115, 8},
            {L::kLeftOffset, DlgKind::Edit, "", nullptr, 128, 109, 55, 12},
            {L::kRightOffset, DlgKind::Edit, "", nullptr, 188, 109, 55, 12},
            {L::kCodesLabel, DlgKind::Static, "Point Codes for cutoff offset", nullptr, 7, 127, 115, 8},
            {L::kLeftCode, DlgKind::Edit, "", nullptr, 128, 125, 55, 12},
            {L::kRightCode, DlgKind::Edit, "", nullptr, 188, 125, 55, 12},
            {L::kExtendLabel, DlgKind::Static, "Extend layer from cutoff by", nullptr, 7, 143, 115, 8},
            {L::kLeftExtension, DlgKind::Edit, "", nullptr, 128, 141, 55, 12},
            {L::kRightExtension, DlgKind::Edit, "", nullptr, 188, 141, 55, 12},
            {-1, DlgKind::Static, "Layer depth to deduct", nullptr, 7, 159, 115, 8},
            {L::kDepth, DlgKind::Edit, "", nullptr, 128, 157, 55, 12},
            {L::kSnipFill, DlgKind::CheckBox, "Snip at batter intersections in FILL", nullptr, 7, 175, 180, 10},
            {L::kSnipCut, DlgKind::CheckBox, "Snip at batter base in CUT", nullptr, 7, 189, 180, 10},
        },
        264,
        204,
    };
    return kTemplate;
}

// The array size must keep up with the list: one entry too many does not compile, and one too few
// leaves a zeroed entry with a null text.
constexpr std::array<DbfToolTip, 11> kTips{{
    {L::kLeftCode, "Enter the PLC code of the left edge of the layer"},
    {L::kRightCode, "Enter the PLC code of the right edge of the layer"},
    {L::kLeftOffset, "Enter the offset to the left edge of the layer"},
    {L::kRightOffset, "Enter the offset to the right edge of the layer"},
    {L::kDepth, "Enter the depth of the layer"},
    {L::kLeftCrossfall, "Enter the left offset of the positions at which to calculate crossfalls"},
    {L::kRightCrossfall, "Enter the right offset of the positions at which to calculate crossfalls"},
    {L::kLeftExtension, "Enter the extra length that should be added after the offset"},
    {L::kRightExtension, "Enter the extra length that should be added after the offset"},
    {L::kSnipFill, "Check this option to stop the layer at the batter intersection"},
    {L::kSnipCut, "Check this option to stop the layer at the base of the batter slope"},
}};

constexpr double kOffsetLimit = 10000.0;
constexpr int kCodeLimit = 104;

}  // namespace

void RegisterLayerDeductPicture() {
    tvRegisterPaintedBitmap(AfxResourceName(L::kPictureId).c_str(), kWidth, kHeight, PaintPicture);
}

// Overwrites the shared state from the job's settings. The numbers are positions in each
// comma-separated list and must match the order in which SaveLayerDeductSettings prints them; the
// second arguments for the layer agree with the defaults of LayerDeductSettings.
void LoadLayerDeductSettings() {
    SectionWizardState& s = sectionWizardState();
    const SettingList layer = SettingList::Job("Vazuv", "LayerDeduct");
    s.depth = layer.Double(1, 0.2);
    s.leftCrossfallOffset = layer.Double(2, -3.0);
    s.rightCrossfallOffset = layer.Double(3, 3.0);
    s.leftExtension = layer.Double(4, 0.0);
    s.rightExtension = layer.Double(5, 0.0);
    s.snipFill = layer.Int(6, 0);
    s.snipCut = layer.Int(7, 0);
    // The cutoffs live in a list of their own, and both kinds are loaded whichever mode is chosen.
    // The mode itself is in neither list, so loading leaves byPointCodes as it was.
    const SettingList limits = SettingList::Job("Vazuv", "Process");
    s.leftOffset = limits.Double(1, 0.0);
    s.rightOffset = limits.Double(2, 0.0);
    s.leftCode = limits.Int(3, -1);
    s.rightCode = limits.Int(4, 1);
}

void SaveLayerDeductSettings() {
    const SectionWizardState& s = sectionWizardState();
    char text[256];
    // Three decimals are kept, so a depth of 0.2504 is stored as 0.250 and comes back as that at
    // the next load. A new value belongs at the end of the list, otherwise the positions of those
    // already stored would shift.
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%d,%d", s.depth, s.leftCrossfallOffset,
                  s.rightCrossfallOffset, s.leftExtension, s.rightExtension, s.snipFill, s.snipCut);
    coreSetJobDefault("Vazuv", "LayerDeduct", text);
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%d,%d", s.leftOffset, s.rightOffset, s.leftCode, s.rightCode);
    coreSetJobDefault("Vazuv", "Process", text);
}

// Holding the edit controls behind a pointer keeps their types out of the class declaration.
struct CLayerDeductDlg::Fields {
    CFloatEdit leftCrossfall, rightCrossfall, leftOffset, rightOffset, leftExtension, rightExtension, depth;
    CIntEdit leftCode, rightCode;
};

// The base class is constructed first, so Template() has registered the picture well before
// OnInitDialog asks for it.
CLayerDeductDlg::CLayerDeductDlg() : CPropertyPage(Template()), m_fields(std::make_unique<Fields>()) {}

// Defined here, where Fields is complete, because the unique_ptr needs the full type to delete it.
CLayerDeductDlg::~CLayerDeductDlg() = default;

BOOL CLayerDeductDlg::OnInitDialog() {
    // The base call comes first, before the child controls are looked up and attached to the edit
    // objects.
    CPropertyPage::OnInitDialog();
    Fields& f = *m_fields;
    CBitmap picture;
    if (AfxLoadBitmap(picture, AfxResourceName(kPictureId).c_str()))
        uiSetPicture(*GetDlgItem(kPicture), picture);
    roadNumberField(f.leftCrossfall, *this, kLeftCrossfall, -kOffsetLimit, kOffsetLimit, -3.0);
    roadNumberField(f.rightCrossfall, *this, kRightCrossfall, -kOffsetLimit, kOffsetLimit, 3.0);
    roadNumberField(f.leftOffset, *this, kLeftOffset, -kOffsetLimit, kOffsetLimit, 0.0);
    roadNumberField(f.rightOffset, *this, kRightOffset, -kOffsetLimit, kOffsetLimit, 0.0);
    // Extensions start at 0 because LayerCutoffsByCodes subtracts the left one and adds the right
    // one: a positive length moves either cutoff outwards, and a negative one would pull it in.
    roadNumberField(f.leftExtension, *this, kLeftExtension, 0.0, kOffsetLimit, 0.0);
    roadNumberField(f.rightExtension, *this, kRightExtension, 0.0, kOffsetLimit, 0.0);
    // The lower limit keeps the depth above zero, so the layer always lies beneath the surface it
    // is deducted from.
    roadNumberField(f.depth, *this, kDepth, 0.001, 1000.0, 0.2);
    // The code fields accept negative numbers as well, since the left side's default code is -1
    // and the right side's is 1.
    for (auto [edit, id] : {std::pair{&f.leftCode, kLeftCode}, std::pair{&f.rightCode, kRightCode}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-kCodeLimit, kCodeLimit, "%d");
    }
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CLayerDeductDlg::OnSetActive() {
    Fields& f = *m_fields;
    SectionWizardState& s = sectionWizardState();
    SectionWizardButtons(s.wholeRange != 0 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_FINISH);
    // The stored settings are read again on every activation, so values typed here but not
    // confirmed with Finish are dropped when the user goes back and returns. This must come before
    // the fields are filled from the state.
    LoadLayerDeductSettings();
    f.leftCrossfall.SetValue(s.leftCrossfallOffset);
    f.rightCrossfall.SetValue(s.rightCrossfallOffset);
    f.leftOffset.SetValue(s.leftOffset);
    f.rightOffset.SetValue(s.rightOffset);
    f.leftCode.SetValue(s.leftCode);
    f.rightCode.SetValue(s.rightCode);
    f.leftExtension.SetValue(s.leftExtension);
    f.rightExtension.SetValue(s.rightExtension);
    f.depth.SetValue(s.depth);
    CheckDlgButton(kSnipFill, s.snipFill != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSnipCut, s.snipCut != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Extensions belong to the point-code mode alone, so they are greyed together with the codes
    // when plain offsets set the cutoffs. Greyed fields still show their stored values.
    const BOOL byCodes = s.byPointCodes != 0 ? TRUE : FALSE;
    for (const int id : {kOffsetsLabel, kLeftOffset, kRightOffset})
        GetDlgItem(id)->EnableWindow(!byCodes);
    for (const int id : {kCodesLabel, kLeftCode, kRightCode, kExtendLabel, kLeftExtension, kRightExtension})
        GetDlgItem(id)->EnableWindow(byCodes);
    return CPropertyPage::OnSetActive();
}

LRESULT CLayerDeductDlg::OnWizardBack() {
    SectionWizardGoTo(kSectionPageProcess);
    // The page has already been chosen by the call above; -1 stops the property sheet from making
    // its own step back as well.
    return -1;
}

BOOL CLayerDeductDlg::OnWizardFinish() {
    Fields& f = *m_fields;
    SectionWizardState& s = sectionWizardState();
    const bool byCodes = s.byPointCodes != 0;
    // Every enabled field read (and put back into its range) before any
    // correction keeps the page.
    const int leftCode = byCodes ? f.leftCode.GetValue() : s.leftCode;
    const int rightCode = byCodes ? f.rightCode.GetValue() : s.rightCode;
    // The cutoffs of the mode not in use are taken from the state instead of their greyed fields,
    // so saving writes them back unchanged and switching modes later finds them again.
    const double leftOffset = byCodes ? s.leftOffset : f.leftOffset.GetValue();
    const double rightOffset = byCodes ? s.rightOffset : f.rightOffset.GetValue();
    const double leftCrossfall = f.leftCrossfall.GetValue();
    const double rightCrossfall = f.rightCrossfall.GetValue();
    const double leftExtension = f.leftExtension.GetValue();
    const double rightExtension = f.rightExtension.GetValue();
    const double depth = f.depth.GetValue();
    // The single | makes both TakeCorrection calls run, where || would skip the right field once
    // the left had reported one. Working this out ahead of the condition below likewise keeps it
    // from being skipped when a decimal field was corrected.
    const bool codesCorrected = byCodes && (f.leftCode.TakeCorrection() | f.rightCode.TakeCorrection());
    if (roadFieldsCorrected({&f.leftCrossfall, &f.rightCrossfall, &f.leftOffset, &f.rightOffset,
                             &f.leftExtension, &f.rightExtension, &f.depth}) ||
        codesCorrected)
        return FALSE;
    // The state changes only from here on, so a Finish turned back by a correction leaves both the
    // state and the stored settings as they were.
    s.leftCode = leftCode;
    s.rightCode = rightCode;
    s.leftOffset = leftOffset;
    s.rightOffset = rightOffset;
    s.leftCrossfallOffset = leftCrossfall;
    s.rightCrossfallOffset = rightCrossfall;
    s.leftExtension = leftExtension;
    s.rightExtension = rightExtension;
    s.depth = depth;
    s.snipFill = IsDlgButtonChecked(kSnipFill) == BST_CHECKED ? 1 : 0;
    s.snipCut = IsDlgButtonChecked(kSnipCut) == BST_CHECKED ? 1 : 0;
    SaveLayerDeductSettings();
    return TRUE;
}

BOOL CLayerDeductDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only the Help button is handled here; other commands go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDHELP) {
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CLayerDeductDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Layer_Deduction_Dialog.htm");
    return TRUE;
}

BOOL CLayerDeductDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Tooltip requests for the controls in kTips are answered first; whatever is not answered
    // there must reach the base class, which handles the property sheet's own notifications.
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

namespace {

// Each call makes a fresh page that the caller owns.
std::unique_ptr<CPropertyPage> MakeLayerDeductPage() {
    return std::make_unique<CLayerDeductDlg>();
}

// The comma expression exists for its side effect: initialising this constant registers the
// factory during static initialisation, and the value true is never read. No template is built at
// that point, as that waits until a page is constructed.
[[maybe_unused]] const bool kLayerDeductPageSet =
    (SetSectionWizardPage(kSectionPageLayerDeduct, &MakeLayerDeductPage), true);

}  // namespace
