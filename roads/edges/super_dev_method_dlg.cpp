#include "edges/super_dev_method_dlg.h"

#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CSuperDevMethod;

constexpr int kWidth = 150;
constexpr int kHeight = 80;
constexpr int kAxis = kHeight / 2;
constexpr int kLeft = 8;
constexpr int kRight = kWidth - 8;
// Pixels per percent of crossfall: camber 2 %, full superelevation 6 %.
constexpr int kScale = 5;
constexpr int kCamber = 2 * kScale;
constexpr int kFull = 6 * kScale;
constexpr COLORREF kCentre = RGB(0, 0, 0);
constexpr COLORREF kOuter = RGB(0, 0, 200);
constexpr COLORREF kInner = RGB(200, 0, 0);

void Line(CDC& dc, COLORREF colour, int style, int x1, int y1, int x2, int y2) {
    CPen pen(style, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(old);
}

// The edges' levels against the centre line along the development, from
// normal camber on the left to full superelevation on the right. With the
// rotation the inner edge holds the camber until the outer edge has come
// round to the same crossfall.
void Paint(CDC& dc, bool rotation) {
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    Line(dc, kCentre, PS_DASH, kLeft, kAxis, kRight, kAxis);
    const int span = kRight - kLeft;
    const int turn = kLeft + span * (2 * kCamber) / (kCamber + kFull);
    Line(dc, kOuter, PS_SOLID, kLeft, kAxis + kCamber, kRight, kAxis - kFull);
    if (rotation) {
        Line(dc, kInner, PS_SOLID, kLeft, kAxis + kCamber, turn, kAxis + kCamber);
        Line(dc, kInner, PS_SOLID, turn, kAxis + kCamber, kRight, kAxis + kFull);
        Line(dc, kCentre, PS_DOT, turn, 4, turn, kHeight - 4);
    } else {
        Line(dc, kInner, PS_SOLID, kLeft, kAxis + kCamber, kRight, kAxis + kFull);
    }
}

void Register(int id, bool rotation) {
    const std::string name = AfxResourceName(id);
    CBitmap existing;
    if (AfxLoadIconPicture(existing, name.c_str()))
        return;
    CBitmap picture;
    if (tvPaintBitmap(picture, kWidth, kHeight, [&](CDC& dc) { Paint(dc, rotation); }))
        AfxRegisterIcon(name.c_str(), picture);
}

const DlgTemplate& PicturedTemplate() {
    edgeRegisterDevelopmentPictures();
    static const DlgTemplate kTemplate{
        D::kResourceId,
        "Super Development",
        {
            {-1, DlgKind::Static, "Select the Development method to be used", nullptr, 7, 7, 220, 8},
            {D::kNoTrh, DlgKind::RadioButton, "No TRH", "method", 7, 22, 100, 10},
            {-1, DlgKind::Static, "#297", nullptr, 7, 35, 100, 46, SS_ICON},
            {-1, DlgKind::Static, "Camber -> Full", nullptr, 7, 84, 100, 8},
            {D::kTrh, DlgKind::RadioButton, "TRH", "method", 120, 22, 100, 10},
            {-1, DlgKind::Static, "#296", nullptr, 120, 35, 100, 46, SS_ICON},
            {-1, DlgKind::Static, "Camber -> Crossfall -> Full (TRH)", nullptr, 120, 84, 110, 8},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 62, 100, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 120, 100, 50, 14},
        },
        234,
        121,
    };
    return kTemplate;
}

}  // namespace

void edgeRegisterDevelopmentPictures() {
    Register(D::kTrhPicture, true);
    Register(D::kNoTrhPicture, false);
}

CSuperDevMethod::CSuperDevMethod(CWnd* parent) : CDialog(PicturedTemplate(), parent) {}

BOOL CSuperDevMethod::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool trh = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", 1) == 1;
    CheckDlgButton(trh ? kTrh : kNoTrh, BST_CHECKED);
    return TRUE;
}

void CSuperDevMethod::OnOK() {
    dbfSetRoadDefaultInt("DesignCriteria", "TRH_Method", IsDlgButtonChecked(kTrh) == BST_CHECKED ? 1 : 0);
    CDialog::OnOK();
}

BOOL CSuperDevMethod::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Super_Development_Dialog.htm");
    return TRUE;
}
