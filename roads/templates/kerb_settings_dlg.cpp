/*
 * Lets the kerbs of a road template be typed or picked from the libraries, under a drawn cross
 * section of the road. The pictures are painted into bitmaps and registered under resource names,
 * first at a default size when the template is fetched, then at the control's size in
 * OnInitDialog. kFields, kButtons and m_kerbs share one order, so a single position leads from a
 * button to its field and its kerb index. ChooseKerb changes only the dialog's own indexes; OnOK
 * checks the names and then writes the template.
 */
#include "templates/kerb_settings_dlg.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "database/points/dialog_help.h"
#include "database/road/kerb_group.h"
#include "database/road/road_templates.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/dialog_fields.h"
#include "shell/road_state.h"
#include "templates/kerb_quantity.h"
#include "templates/kerb_selector_runner.h"

namespace {

using D = CKerbSettingsDlg;

// The picture control in dialog units, and the size the pictures are
// registered at before a dialog shows them; a dialog paints them again at
// its control's size, so that the kerb marks meet the name fields below.
constexpr int kPictureX = 7, kPictureY = 18, kPictureW = 316, kPictureH = 70;
// The default size is 474 by 113 pixels: 70 x 1.625 is 113.75, and the cast cuts the fraction.
constexpr int kWidth = static_cast<int>(kPictureW * 1.5);
constexpr int kHeight = static_cast<int>(kPictureH * 1.625);

// The picture being painted: its size and the pixels a dialog unit takes.
struct Canvas {
    int width = kWidth;
    int height = kHeight;
    double unitX = 1.5;
    double unitY = 1.625;
};
// Shared by the painting functions and set by Register before each paint, so a painter called on
// its own would use the size set last.
Canvas g_canvas;

// Where the kerb marks stand, in dialog units of the dialog: the shoulder
// break points of both pictures, the median break points of the dual one.
constexpr int kLeftSbp = 44, kLeftMbp = 126, kCentre = 163, kRightMbp = 200, kRightSbp = 282;
// Four units below the picture's lower edge, 18 + 70 = 88.
constexpr int kFieldY = 92;

// A name field of 56 units and its "..." button, centred under a mark.
constexpr int FieldX(int mark) {
    // For the mark at 44 the field runs from 8 to 64 and the button from 65 to 79, one unit apart;
    // the middle of the pair, 43.5, lies under the mark.
    return mark - 36;
}
constexpr int ButtonX(int mark) {
    return mark + 21;
}

// Turns dialog coordinates into picture pixels, so that the drawing uses the same numbers as the
// controls. At 1.5 pixels a unit, x = 44 gives (44 - 7) x 1.5 + 0.5 = 56. Adding 0.5 before the
// cast rounds to the nearest pixel only while the result is not negative, so points belong inside
// the picture.
POINT At(double x, double y) {
    return POINT{static_cast<int>((x - kPictureX) * g_canvas.unitX + 0.5),
                 static_cast<int>((y - kPictureY) * g_canvas.unitY + 0.5)};
}

void Line(CDC& dc, int style, int width, POINT a, POINT b) {
    CPen pen(style, width, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
    // The pen must be out of the DC before its destructor deletes it.
    dc.SelectObject(old);
}

// A text centred on x with its top at y.
void Label(CDC& dc, double x, double y, const char* text) {
    const POINT p = At(x, y);
    const CSize size = dc.GetTextExtent(text);
    dc.TextOut(p.x - size.cx / 2, p.y, text);
}

// A kerb standing on the carriageway's edge at (x, y), its back towards
// outward (-1 left, 1 right), the walkway behind it; its mark points down
// to the label and the name field.
void Kerb(CDC& dc, double x, double y, int outward, double walkway, const char* label) {
    // The face rises 6 units from the edge, the top goes 6 units outward and the foot reaches 4
    // units below. With outward -1 and walkway 24 at x = 44, the back stands at 38 and the walkway
    // runs on to 14, rising one unit.
    const POINT outline[] = {At(x, y), At(x, y - 6), At(x + 6 * outward, y - 6), At(x + 6 * outward, y + 4),
                             At(x, y + 4)};
    CBrush grey(RGB(160, 160, 160));
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&grey);
    CPen* oldPen = dc.SelectObject(&black);
    dc.Polygon(outline, 5);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    Line(dc, PS_SOLID, 2, At(x + 6 * outward, y - 6), At(x + (6 + walkway) * outward, y - 7));
    // Ends at 72 whatever the kerb's height, one unit above the label's top.
    Line(dc, PS_DOT, 1, At(x, y + 5), At(x, 72));
    Label(dc, x, 73, label);
}

void CentreLine(CDC& dc) {
    Line(dc, PS_DASHDOT, 1, At(kCentre, 26), At(kCentre, 70));
    Label(dc, kCentre, 18.5, "CL");
}

void Surface(CDC& dc, double x1, double y1, double x2, double y2) {
    Line(dc, PS_SOLID, 2, At(x1, y1), At(x2, y2));
}

// Two carriageways falling from the median to the shoulders, the median
// raised between its kerbs.
void PaintDual(CDC& dc) {
    dc.FillSolidRect(0, 0, g_canvas.width, g_canvas.height, RGB(255, 255, 255));
    // Keeps the labels from painting a background box behind their letters.
    dc.SetBkMode(TRANSPARENT);
    // Surfaces come first, so that a kerb's grey body covers the line's end where the two meet.
    Surface(dc, kLeftMbp, 46, kLeftSbp, 56);
    Surface(dc, kRightMbp, 46, kRightSbp, 56);
    Kerb(dc, kLeftSbp, 56, -1, 24, "SBP");
    Kerb(dc, kRightSbp, 56, 1, 24, "SBP");
    // Median kerbs turn their backs to the centre: the walkways end at 126 + 31 = 157 and 200 - 31
    // = 169, which leaves 6 units free on each side of the centre line at 163.
    Kerb(dc, kLeftMbp, 46, 1, 25, "MBP");
    Kerb(dc, kRightMbp, 46, -1, 25, "MBP");
    CentreLine(dc);
}

// One carriageway falling both ways from the crown on the centre line.
void PaintSingle(CDC& dc) {
    dc.FillSolidRect(0, 0, g_canvas.width, g_canvas.height, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    Surface(dc, kCentre, 42, kLeftSbp, 56);
    Surface(dc, kCentre, 42, kRightSbp, 56);
    Kerb(dc, kLeftSbp, 56, -1, 24, "SBP");
    Kerb(dc, kRightSbp, 56, 1, 24, "SBP");
    CentreLine(dc);
}

// Registered anew when the one there has another size.
void Register(int id, void (*paint)(CDC&), int width, int height) {
    const std::string name = AfxResourceName(id);
    CBitmap existing;
    if (AfxLoadBitmap(existing, name.c_str())) {
        BITMAP info{};
        existing.GetBitmap(&info);
        if (info.bmWidth == width && info.bmHeight == height)
            return;
    }
    // Must be set before paint runs. The units come from the real pixel size: 474 by 113 gives 1.5
    // across and about 1.614 down, not the 1.625 Canvas starts with.
    g_canvas = Canvas{width, height, static_cast<double>(width) / kPictureW, static_cast<double>(height) / kPictureH};
    CBitmap picture;
    // Only a picture that was painted is registered; after a failure the one already there stays.
    if (tvPaintBitmap(picture, width, height, [&](CDC& dc) { paint(dc); }))
        AfxRegisterBitmap(name.c_str(), picture);
}

void RegisterPictures(int width, int height) {
    Register(D::kDualPicture, PaintDual, width, height);
    Register(D::kSinglePicture, PaintSingle, width, height);
}

// Called while the base class is being constructed, so the pictures are registered before the
// dialog exists. The template is built once, but the registration runs for each dialog and brings
// back the default size when an earlier dialog registered another.
const DlgTemplate& Template() {
    roadRegisterKerbPictures();
    static const DlgTemplate kTemplate{
        D::kResourceId,
        "Kerb Settings",
        {
            {-1, DlgKind::Static, "For Template testing purposes only", nullptr, 7, 6, 200, 8},
            {D::kDualPictureControl, DlgKind::Static, "", nullptr, kPictureX, kPictureY, kPictureW, kPictureH},
            {D::kSinglePictureControl, DlgKind::Static, "", nullptr, kPictureX, kPictureY, kPictureW, kPictureH},
            {D::kLeftShoulder, DlgKind::Edit, "", nullptr, FieldX(kLeftSbp), kFieldY, 56, 12},
            {D::kLeftShoulderButton, DlgKind::PushButton, "...", nullptr, ButtonX(kLeftSbp), kFieldY, 14, 12},
            {D::kLeftMedian, DlgKind::Edit, "", nullptr, FieldX(kLeftMbp), kFieldY, 56, 12},
            {D::kLeftMedianButton, DlgKind::PushButton, "...", nullptr, ButtonX(kLeftMbp), kFieldY, 14, 12},
            {D::kRightMedian, DlgKind::Edit, "", nullptr, FieldX(kRightMbp), kFieldY, 56, 12},
            {D::kRightMedianButton, DlgKind::PushButton, "...", nullptr, ButtonX(kRightMbp), kFieldY, 14, 12},
            {D::kRightShoulder, DlgKind::Edit, "", nullptr, FieldX(kRightSbp), kFieldY, 56, 12},
            {D::kRightShoulderButton, DlgKind::PushButton, "...", nullptr, ButtonX(kRightSbp), kFieldY, 14, 12},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 212, 113, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 267, 113, 50, 14},
        },
        330,
        134,
    };
    return kTemplate;
}

// The name field and "..." button of each kerb, in the template's order:
// left shoulder, right shoulder, left median, right median.
constexpr int kFields[4] = {D::kLeftShoulder, D::kRightShoulder, D::kLeftMedian, D::kRightMedian};
// The position of a button here is the kerb number ChooseKerb takes. The order is not the one on
// screen, where the medians stand between the shoulders.
constexpr int kButtons[4] = {D::kLeftShoulderButton, D::kRightShoulderButton, D::kLeftMedianButton,
                             D::kRightMedianButton};

const std::array<DbfToolTip, 8> kTips{{
    {D::kLeftShoulder, "Kerb for the Left shoulder"},
    {D::kLeftShoulderButton, "Select a kerb for the left shoulder"},
    {D::kLeftMedian, "Kerb for the left Median shoulder"},
    {D::kLeftMedianButton, "Select a kerb for the left Median shoulder"},
    {D::kRightMedian, "Kerb for the right Median shoulder"},
    {D::kRightMedianButton, "Select a kerb for the right Median shoulder"},
    {D::kRightShoulder, "Kerb for the right shoulder"},
    {D::kRightShoulderButton, "Select a kerb for the right shoulder"},
}};

}  // namespace

void roadRegisterKerbPictures() {
    RegisterPictures(kWidth, kHeight);
}

// templ must not be null: it is read when the dialog opens and written on OK. The list and the
// template must outlive the dialog.
CKerbSettingsDlg::CKerbSettingsDlg(UI_LIST* groups, TEMPLATE* templ, CWnd* parent)
    : CDialog(Template(), parent != nullptr ? parent : static_cast<CWnd*>(roadState().frame)), m_groups(groups), m_template(templ) {}

CKerbSettingsDlg::~CKerbSettingsDlg() = default;

BOOL CKerbSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool single = m_template->type == 1;
    RECT area{};
    // Both picture controls have the same rectangle in the template, so the dual one's size serves
    // for both. An empty area keeps the pictures at their default size.
    GetDlgItem(kDualPictureControl)->GetClientRect(&area);
    if (area.right > 0 && area.bottom > 0)
        RegisterPictures(area.right, area.bottom);
    for (auto [control, picture] : {std::pair{kDualPictureControl, kDualPicture}, {kSinglePictureControl, kSinglePicture}}) {
        CBitmap bitmap;
        if (AfxLoadBitmap(bitmap, AfxResourceName(picture).c_str()))
            uiSetPicture(*GetDlgItem(control), bitmap);
    }
    // The pictures lie on top of each other, so one must be hidden. For type 1 the median fields
    // go as well, though m_kerbs still carries their indexes.
    if (single) {
        for (int id : {kDualPictureControl, kLeftMedian, kRightMedian, kLeftMedianButton, kRightMedianButton})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    } else {
        GetDlgItem(kSinglePictureControl)->ShowWindow(SW_HIDE);
    }
    m_kerbs = {m_template->leftKerb, m_template->rightKerb, m_template->leftMedianKerb, m_template->rightMedianKerb};
    // Index 0 means no kerb and shows as an empty field; OnOK turns an empty field back into 0.
    for (int i = 0; i < 4; ++i)
        SetDlgItemText(kFields[i], m_kerbs[i] == 0 ? "" : dbfGetKerbString(m_groups, m_kerbs[i]).c_str());
    roadEnableDialogTips(*this);
    return TRUE;
}

// A negative index comes from Escape and from Close, and leaves the kerb and its field as they
// were. Close may still have replaced the libraries in m_groups, so an index held here can name
// another kerb afterwards; OnOK compares the names again.
void CKerbSettingsDlg::ChooseKerb(int kerb) {
    if (kerb < 0 || kerb > 3)
        return;
    std::string name;
    const int index = DisplayKerbSelectorDlg(m_groups, m_kerbs[static_cast<std::size_t>(kerb)], name, this, 0);
    if (index < 0)
        return;
    m_kerbs[static_cast<std::size_t>(kerb)] = index;
    SetDlgItemText(kFields[kerb], name.c_str());
}

void CKerbSettingsDlg::OnOK() {
    // A copy, so that a name not found leaves m_kerbs and the template untouched even when earlier
    // fields were already resolved.
    std::array<int, 4> kerbs = m_kerbs;
    // With 2, the median entries are not looked at and go back to the template as they were read.
    const int checked = m_template->type >= 2 ? 4 : 2;
    for (int i = 0; i < checked; ++i) {
        std::string name;
        GetDlgItemText(kFields[i], name);
        int& index = kerbs[static_cast<std::size_t>(i)];
        if (name.empty()) {
            index = 0;
            continue;
        }
        // The stored index is kept while it still names this kerb, since names may repeat across
        // libraries: with "K1" at 103 and 205 and 205 chosen, a search by name would return 103.
        if (index != 0 && name == dbfGetKerbString(m_groups, index))
            continue;
        // Reached for a typed name, or when the stored index no longer gives the name in the
        // field. The match is exact, and 0 keeps the dialog open.
        index = roadFindKerbByName(m_groups, name);
        if (index == 0) {
            char text[256];
            // A long name is cut so that the message fits the buffer, 255 characters and the
            // closing null.
            std::snprintf(text, sizeof text,
                          "Kerb %s could not be found in the selected Kerb Libraries. Please specify a valid kerb?",
                          name.c_str());
            MessageBox(m_hWnd, text, "Kerb not found", MB_OK | MB_ICONWARNING);
            return;
        }
    }
    m_kerbs = kerbs;
    m_template->leftKerb = kerbs[0];
    m_template->rightKerb = kerbs[1];
    m_template->leftMedianKerb = kerbs[2];
    m_template->rightMedianKerb = kerbs[3];
    CDialog::OnOK();
}

BOOL CKerbSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        // Only the "..." buttons are handled here; OK and Cancel match none of them and go on to
        // CDialog.
        for (int i = 0; i < 4; ++i) {
            if (LOWORD(wParam) == kButtons[i]) {
                ChooseKerb(i);
                return TRUE;
            }
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CKerbSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CKerbSettingsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Kerb_Settings_Dialog.htm");
    return TRUE;
}
