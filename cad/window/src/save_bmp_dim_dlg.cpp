/*
 * Asks for the pixel size of a bitmap, either one of four fixed sizes or a custom one. While the
 * aspect ratio is kept, a change in one edit field is carried to the other through the ratio of
 * the size first passed in. OK checks both fields and stores the custom size and the chosen size
 * separately, so the typed numbers survive the choice of a fixed size.
 */
#include "cad/window/save_bmp_dim_dlg.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"

namespace {

using D = CSaveBmpDimDlg;

const DlgTemplate kSaveBmpDimTemplate{
    D::IDD,
    "Bitmap Dimensions",
    {
        {D::kSize320, DlgKind::RadioButton, "320 x 240", "size"},
        {D::kSize640, DlgKind::RadioButton, "640 x 480", "size"},
        {D::kSize800, DlgKind::RadioButton, "800 x 600", "size"},
        {D::kSize1024, DlgKind::RadioButton, "1024 x 768", "size"},
        {D::kCustom, DlgKind::RadioButton, "Custom size", "size"},
        {D::kKeepAspect, DlgKind::CheckBox, "Maintain aspect ratio", "custom"},
        {-1, DlgKind::Static, "Horizontal", "custom"},
        {D::kWidth, DlgKind::Edit, "", "custom", 0, 0, 0, 0, ES_NUMBER},
        {-1, DlgKind::Static, "x", "custom"},
        {D::kHeight, DlgKind::Edit, "", "custom", 0, 0, 0, 0, ES_NUMBER},
        {-1, DlgKind::Static, "Vertical", "custom"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

struct tFixedSize {
    int id;
    unsigned width, height;
};
constexpr tFixedSize kFixedSizes[] = {
    {D::kSize320, 320, 240}, {D::kSize640, 640, 480}, {D::kSize800, 800, 600}, {D::kSize1024, 1024, 768}};

const tDialogToolTip kToolTips[] = {
    {D::kCustom, "Use the width and height typed below"},
    {D::kKeepAspect, "Keep the proportions of the view when the width or height is changed"},
    {D::kWidth, "Width of the image in pixels (1 to 3200)"},
    {D::kHeight, "Height of the image in pixels (1 to 3200)"},
};

// The whole number an edit holds; false when it holds none.
bool ReadWhole(const CWnd& dialog, int id, long& value) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // Without any digit strtol leaves the end pointer at the start. Text after the number is
    // ignored.
    return end != text.c_str();
}

// Clamps before the cast, because converting a double outside the range of unsigned is undefined.
// The negated test sends a value that is not a number to the minimum.
unsigned HeldToLimits(double value) {
    if (!(value >= D::kMinSize))
        return D::kMinSize;
    if (value >= D::kMaxSize)
        return D::kMaxSize;
    return static_cast<unsigned>(value);
}

}  // namespace

// The ratio is fixed here and not taken from the fields later, so repeated edits do not add up
// rounding errors. A height of 0 gives a ratio of 1 and avoids the division.
CSaveBmpDimDlg::CSaveBmpDimDlg(unsigned width, unsigned height, CWnd* parent)
    : CDialog(kSaveBmpDimTemplate, parent),
      m_width(width),
      m_height(height),
      m_ratio(height != 0 ? static_cast<double>(width) / height : 1.0) {}

BOOL CSaveBmpDimDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    // Filling a field sends EN_CHANGE, which would make FollowEdit overwrite the other one; the
    // flag holds it off.
    m_following = true;  // the initial size is not a change
    SetDlgItemInt(kWidth, m_width, FALSE);
    SetDlgItemInt(kHeight, m_height, FALSE);
    m_following = false;
    CheckRadioButton(kSize320, kCustom, kCustom);
    CheckDlgButton(kKeepAspect, 1);
    EnableCustom(true);
    cadSetToolTips(*this, kToolTips);
    return TRUE;
}

void CSaveBmpDimDlg::EnableCustom(bool enable) {
    for (int id : {kKeepAspect, kWidth, kHeight})
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void CSaveBmpDimDlg::FollowEdit(int edited) {
    long value = 0;
    // Leaves the other field alone while this class is writing, when the ratio is not kept, or
    // when the edited field holds no number, as after it is emptied.
    if (m_following || IsDlgButtonChecked(kKeepAspect) == 0 || !ReadWhole(*this, edited, value))
        return;
    // With a first size of 800 x 400 the ratio is 2: typing a width of 501 gives 250.5, cut to
    // 250, and typing a height of 300 gives 600.
    const double other = edited == kWidth ? value / m_ratio : value * m_ratio;
    m_following = true;
    // Only the field that follows is held to the limits here; the one being typed in is checked on
    // OK, so that half-typed numbers are not disturbed.
    SetDlgItemInt(edited == kWidth ? kHeight : kWidth, HeldToLimits(std::trunc(other)), FALSE);
    m_following = false;
}

BOOL CSaveBmpDimDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if ((id == kWidth || id == kHeight) && code == EN_CHANGE) {
        FollowEdit(id);
        return TRUE;
    }
    // The ids from kSize320 to kCustom must stay consecutive, both for this range test and for
    // CheckRadioButton.
    if (id >= kSize320 && id <= kCustom && code == BN_CLICKED) {
        EnableCustom(id == kCustom);
        return TRUE;
    }
    if (id == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CSaveBmpDimDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Save_Bitmap_Dialog.htm");
    return TRUE;
}

// Both fields must hold valid numbers even when a fixed size is chosen, since they are stored in
// either case.
void CSaveBmpDimDlg::OnOK() {
    unsigned edited[2] = {};
    const int ids[2] = {kWidth, kHeight};
    for (int i = 0; i < 2; ++i) {
        long value = 0;
        if (!ReadWhole(*this, ids[i], value) || value < static_cast<long>(kMinSize) ||
            value > static_cast<long>(kMaxSize)) {
            cadWarningBox(m_hWnd, "Please enter a whole number from %u to %u", kMinSize, kMaxSize);
            GotoDlgCtrl(GetDlgItem(ids[i]));
            // The dialog stays open with the cursor in the field at fault, and no member has been
            // changed yet.
            return;
        }
        edited[i] = static_cast<unsigned>(value);
    }
    m_width = edited[0];
    m_height = edited[1];
    // The custom size is the starting value and a checked fixed size replaces it. With 500 x 400
    // typed and 800 x 600 checked, the width stays 500 and the chosen width is 800.
    m_chosenWidth = m_width;
    m_chosenHeight = m_height;
    for (const tFixedSize& fixed : kFixedSizes)
        if (IsDlgButtonChecked(fixed.id) != 0) {
            m_chosenWidth = fixed.width;
            m_chosenHeight = fixed.height;
        }
    CDialog::OnOK();
}
