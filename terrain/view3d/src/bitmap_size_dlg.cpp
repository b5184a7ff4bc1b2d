/*
 * Runs a modal dialog that leaves its result in m_width, m_height and m_aspectRatio. The
 * constructor takes the incoming size, OnInitDialog shows it in the edits with Custom selected,
 * and a click on a size button goes through OnCommand to ApplySizeChoice, which opens the edits
 * only for Custom. OnOK then reads either the edits or the preset table, and until it accepts a
 * size the members keep their incoming values.
 */
#include "bitmap_size_dlg.h"

#include <tuple>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CBitmapSizeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Bitmap Dimensions",
    {
        {D::kCustom, DlgKind::RadioButton, "Custom", "size"},
        {D::k320x200, DlgKind::RadioButton, "320 x 200", "size"},
        {D::k640x480, DlgKind::RadioButton, "640 x 480", "size"},
        {D::k800x600, DlgKind::RadioButton, "800 x 600", "size"},
        {D::k1024x768, DlgKind::RadioButton, "1024 x 768", "size"},
        {-1, DlgKind::Static, "Width", "width"},
        {D::kWidth, DlgKind::Edit, "", "width"},
        {-1, DlgKind::Static, "Height", "height"},
        {D::kHeight, DlgKind::Edit, "", "height"},
        {D::kKeepAspect, DlgKind::CheckBox, "Maintain current aspect ratio"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "Help"},
    },
};

constexpr char kPresetTip[] = "Pre-defined size in pixels of the bitmap";

const DbfToolTip kTips[] = {
    {D::kCustom, "Custom size in pixels of the bitmap"},
    {D::k320x200, kPresetTip},
    {D::k640x480, kPresetTip},
    {D::k800x600, kPresetTip},
    {D::k1024x768, kPresetTip},
    {D::kKeepAspect, "Save the current view without distortion"},
    {D::kWidth, "Horizontal dimension in pixels of the bitmap"},
    {D::kHeight, "Vertical dimension in pixels of the bitmap"},
};

struct Preset {
    int id, width, height;
};
// A new preset needs a row here, a radio button in kTemplate and an id between kCustom and
// k1024x768, the range that OnCommand and CheckRadioButton work on. OnOK finds the size by id, so
// a button without a row would yield 0 by 0.
constexpr Preset kPresets[] = {
    {D::k320x200, 320, 200},
    {D::k640x480, 640, 480},
    {D::k800x600, 800, 600},
    {D::k1024x768, 1024, 768},
};

}  // namespace

struct CBitmapSizeDlg::Controls {
    CIntEdit width, height;
};

// The cast keeps the division in floating point: 800 by 600 gives 1.333, not 1. A finite ratio
// needs a height other than 0.
CBitmapSizeDlg::CBitmapSizeDlg(int width, int height, CWnd* parent)
    : CView3DSmallDlg(kTemplate, parent, "Terrain/Dialogs/Bitmap_Dimensions_Dialog.htm", kTips),
      m_width(width),
      m_height(height),
      m_aspectRatio(static_cast<double>(width) / height),
      m_controls(std::make_unique<Controls>()) {}

// Defined here because unique_ptr can only destroy Controls where its type is complete.
CBitmapSizeDlg::~CBitmapSizeDlg() = default;

BOOL CBitmapSizeDlg::OnInitDialog() {
    CView3DSmallDlg::OnInitDialog();
    Controls& c = *m_controls;
    for (auto [field, id, value] : {std::tuple{&c.width, kWidth, m_width}, {&c.height, kHeight, m_height}}) {
        field->SubclassDlgItem(id, this);
        // The lower bound of 1 also keeps 0 out of the division in OnOK.
        field->SetParameters(1, 1600, "%d");
        field->SetValue(value);
    }
    CheckRadioButton(kCustom, k1024x768, kCustom);
    CheckDlgButton(kKeepAspect, BST_CHECKED);
    // Checking a button from code sends no click, so the edits' state has to be set once by hand.
    ApplySizeChoice();
    return TRUE;
}

void CBitmapSizeDlg::ApplySizeChoice() {
    const bool custom = Checked(kCustom);
    Enable(kWidth, custom);
    Enable(kHeight, custom);
}

BOOL CBitmapSizeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kCustom && id <= k1024x768) {
        ApplySizeChoice();
        return TRUE;
    }
    return CView3DSmallDlg::OnCommand(wParam, lParam);
}

void CBitmapSizeDlg::OnOK() {
    Controls& c = *m_controls;
    int width = 0, height = 0;
    if (Checked(kCustom)) {
        // A value out of range is put back with a message; that OK is refused.
        width = c.width.GetValue();
        height = c.height.GetValue();
        // Stored first so that both TakeCorrection calls run. Joining them directly with || would
        // skip the height's call whenever the width had been corrected.
        const bool widthCorrected = c.width.TakeCorrection();
        if (c.height.TakeCorrection() || widthCorrected)
            return;
    } else {
        for (const Preset& preset : kPresets)
            if (Checked(preset.id)) {
                width = preset.width;
                height = preset.height;
            }
    }
    m_width = width;
    m_height = height;
    // With the box ticked the ratio from the constructor stays. For an incoming 800 by 400 and the
    // 640 x 480 preset, the ratio remains 2 when ticked and becomes 1.333 when cleared.
    if (!Checked(kKeepAspect))
        m_aspectRatio = static_cast<double>(width) / height;
    CView3DSmallDlg::OnOK();
}
