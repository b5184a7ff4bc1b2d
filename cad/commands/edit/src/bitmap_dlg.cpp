/*
 * Holds three dialogs for images: one edits a bitmap record, one the placement of an image, and
 * one shows a list of lines. The first works straight on the record it is given: OnInitDialog
 * shows the fields and Apply writes them back, either for OK or before the dialog closes with
 * kClipRegion, which leaves the clip polygon to the caller. While it exists it also raises the
 * drawing's shared coordinate decimals. The other two touch no drawing data and work on the values
 * handed to their constructors.
 */
#include "cad/edit/bitmap_dlg.h"

#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/image_table.h"
#include "cad/store/length_fields.h"
#include "cad/store/record_header.h"
#include "core/geometry_numeric.h"
#include "platform/ui/controls.h"

namespace {

using L = BitmapLayout;

const DlgTemplate kBitmapTemplate{
    CBitmapDlg::IDD,
    "Set Bitmap parameters",
    {
        {-1, DlgKind::Static, "Pixel &Width", "size"},
        {CBitmapDlg::kWidth, DlgKind::Edit, "", "size"},
        {-1, DlgKind::Static, "Pixel &Height", "size"},
        {CBitmapDlg::kHeight, DlgKind::Edit, "", "size"},
        {CBitmapDlg::kPlaceholder, DlgKind::CheckBox, "&Placeholder for bitmap"},
        {-1, DlgKind::Static, "&Resample Mode", "mode"},
        {CBitmapDlg::kResample, DlgKind::ComboDropList, "", "mode"},
        {-1, DlgKind::Static, "&Angle", "angle"},
        {CBitmapDlg::kAngle, DlgKind::Edit, "", "angle"},
        {CBitmapDlg::kClip, DlgKind::PushButton, "Set Clip Region"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kBitmapTips[] = {
    {CBitmapDlg::kWidth, "Real-world width of one pixel"},
    {CBitmapDlg::kHeight, "Real-world height of one pixel"},
    {CBitmapDlg::kPlaceholder, "Draw the image as its hatched outline with its name"},
    {CBitmapDlg::kResample, "How pixels are combined when the image is drawn smaller"},
    {CBitmapDlg::kAngle, "Rotation of the image in degrees, counter-clockwise"},
    {CBitmapDlg::kClip, "Enter or remove the polygon the image is clipped to"},
};

const DlgTemplate kCoordsTemplate{
    CBmpCoordsDlg::IDD,
    "Bitmap Placement",
    {
        {-1, DlgKind::Static,
         "Edit bitmap placement coordinates as required (you might need to change coordinate signs for "
         "example)"},
        {-1, DlgKind::Static, "&Left", "left"},
        {CBmpCoordsDlg::kLeft, DlgKind::Edit, "", "left"},
        {-1, DlgKind::Static, "&Top", "top"},
        {CBmpCoordsDlg::kTop, DlgKind::Edit, "", "top"},
        {-1, DlgKind::Static, "&Rotation", "rotation"},
        {CBmpCoordsDlg::kRotation, DlgKind::Edit, "", "rotation"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const DlgTemplate kListTemplate{
    CBmpListDlg::IDD,
    "Bitmap List",
    {
        {CBmpListDlg::kList, DlgKind::ListBox, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
    },
};

// A count above 0 means the image is clipped; it decides the label of the clip button and the help
// topic.
bool HasClip(const std::uint8_t* record) {
    return cadGet<std::int16_t>(record, L::kClipCount) > 0;
}

}  // namespace

CBitmapDlg::CBitmapDlg(std::uint8_t* record, tDrawingDocument& document, CWnd* parent, std::uint8_t* object)
    : CDialog(kBitmapTemplate, parent), m_record(record), m_document(document), m_object(object) {
    // Small pixel sizes need their digits while the dialog exists.
    std::uint8_t* defaults = m_document.GetDrawingState().GetDrawingDefaults();
    // A value of 7 or more is left alone. A lower one is raised to 7 here and put back by the
    // destructor, so 3 becomes 7 and then 3 again. The field belongs to the drawing, so other code
    // that reads it sees 7 for as long as this object lives.
    m_savedDecimals = cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kCoordDecimals);
    if (m_savedDecimals < 7)
        cadPut<std::int16_t>(defaults, DrawingDefaultsLayout::kCoordDecimals, 7);
}

CBitmapDlg::~CBitmapDlg() {
    if (m_savedDecimals < 7)
        cadPut<std::int16_t>(m_document.GetDrawingState().GetDrawingDefaults(),
                             DrawingDefaultsLayout::kCoordDecimals, m_savedDecimals);
}

INT_PTR CBitmapDlg::DoModal() {
    // With no current view the dialog is not shown and the answer is still IDOK, so a caller
    // carries on as after OK, with the record unchanged.
    if (cadGetCurrentView() == nullptr)
        return IDOK;
    return CDialog::DoModal();
}

BOOL CBitmapDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    // The edit control can be subclassed once the base call has made it. Its range and format are
    // in place before SetValue fills it below.
    m_angle.SubclassDlgItem(kAngle, this);
    m_angle.SetParameters(-360, 360, "%lg");
    SetDlgItemText(kClip, HasClip(m_record) ? "Clear Clip Region" : "Set Clip Region");
    GetDlgItem(kClip)->EnableWindow(cadRecordImage(m_record) != nullptr);
    cadSetDlgItemLength(*this, kWidth, cadGet<double>(m_record, L::kPixelSizeX), m_document);
    cadSetDlgItemLength(*this, kHeight, cadGet<double>(m_record, L::kPixelSizeY), m_document);
    // The box is the reverse of the stored bit: a set bit 3 shows as unchecked, and Apply turns it
    // round again, storing 0 for a checked box.
    CheckDlgButton(kPlaceholder, tBitmapFlags(m_record).GetBit3() ? BST_UNCHECKED : BST_CHECKED);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kResample));
    // The position in this list is the stored mode number, 0, 1 and 2 in this order, so reordering
    // the texts or inserting one would change what existing records mean.
    for (const char* mode : {"Preserve Black", "Preserve White", "Thin Pixels"})
        combo->AddString(mode);
    combo->SetCurSel(tBitmapFlags(m_record).GetMode());
    m_angle.SetValue(cadGet<double>(m_record, L::kRotation));
    cadSetToolTips(*this, kBitmapTips);
    return TRUE;
}

bool CBitmapDlg::Apply() {
    cadPut(m_record, L::kPixelSizeX, cadGetDlgItemLength(*this, kWidth, m_document));
    cadPut(m_record, L::kPixelSizeY, cadGetDlgItemLength(*this, kHeight, m_document));
    const double angle = m_angle.GetValue();
    const double old = cadGet<double>(m_record, L::kRotation);
    // An angle within the tolerance of the old one is not written, so a rounding difference that
    // small neither alters the stored rotation nor has the extents measured again.
    if (std::fabs(angle - old) > coreTolerance(angle)) {
        cadPut(m_record, L::kRotation, angle);
        // A turned image covers other ground.
        if (m_object != nullptr)
            m_document.UpdateObjectExtents(m_object);
    }
    tBitmapFlags(m_record).SetBit3(IsDlgButtonChecked(kPlaceholder) ? 0 : 1);
    const int mode = static_cast<CComboBox*>(GetDlgItem(kResample))->GetCurSel();
    // GetCurSel gives -1 when nothing is selected; that is stored as mode 0.
    tBitmapFlags(m_record).SetMode(mode >= 0 ? mode : 0);
    return true;
}

void CBitmapDlg::OnOK() {
    if (Apply())
        CDialog::OnOK();
}

BOOL CBitmapDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kClip:
            // Ending the dialog here bypasses OnOK, so Apply has to run first, or the sizes, angle
            // and mode entered before the click would be lost.
            if (Apply())
                EndDialog(kClipRegion);
            return TRUE;
        case IDHELP:
            cadShowDialogHelp(m_hWnd, HasClip(m_record)
                                          ? "Dialogs/Set_Bitmap_Parameters_Dialog.htm#Clear_Clip_Region"
                                          : "Dialogs/Set_Bitmap_Parameters_Dialog.htm");
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// The caller's values go into left, top and rotation, and OnOK alone replaces them, so after
// Cancel they still hold what was passed in.
CBmpCoordsDlg::CBmpCoordsDlg(double l, double t, double r, CWnd* parent)
    : CDialog(kCoordsTemplate, parent), left(l), top(t), rotation(r) {}

BOOL CBmpCoordsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    m_left.SubclassDlgItem(kLeft, this);
    m_left.SetParameters(-1000000, 1000000, "%lf");
    m_top.SubclassDlgItem(kTop, this);
    m_top.SetParameters(-10000000, 10000000, "%lf");
    m_rotation.SubclassDlgItem(kRotation, this);
    m_rotation.SetParameters(-360, 360, "%g");
    m_left.SetValue(left);
    m_top.SetValue(top);
    m_rotation.SetValue(rotation);
    return TRUE;
}

void CBmpCoordsDlg::OnOK() {
    left = m_left.GetValue();
    top = m_top.GetValue();
    rotation = m_rotation.GetValue();
    CDialog::OnOK();
}

// The lines are taken by value and moved in, so the dialog owns its text and does not depend on
// the caller's list.
CBmpListDlg::CBmpListDlg(std::vector<std::string> lines, CWnd* parent)
    : CDialog(kListTemplate, parent), m_lines(std::move(lines)) {}

BOOL CBmpListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    // The platform's list scrolls sideways to its longest line by itself.
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    for (const std::string& line : m_lines)
        list->AddString(line.c_str());
    return TRUE;
}

BOOL CBmpListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP) {
        cadShowDialogHelp(m_hWnd, "Dialogs/Bitmap_List_Dialog.htm");
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
