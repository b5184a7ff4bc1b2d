/*
 * Runs the modal form that gathers what a web map publication needs and checks it before closing.
 * OnInitDialog fills in the defaults, the two Browse buttons write a chosen path into their edit
 * boxes, and OnOK reads every control back into the members. The members hold a full set of
 * accepted settings only after the dialog has ended with IDOK, because OnOK also stores values on
 * attempts it then refuses.
 */
#include "map/exchange/map_publish_dlg.h"

#include <cmath>
#include <optional>
#include <span>

#include "core/messages.h"
#include "core/text_fields.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"

namespace {

using D = CMapPublishDlg;

// Labels and the group box carry -1 because no method looks them up; a control that is read or
// written here needs its own id.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Publish Map to Web",
    {
        {-1, DlgKind::Static, "Project Name:", nullptr, 7, 7, 56, 8},
        {D::kProjectName, DlgKind::Edit, "", nullptr, 65, 5, 130, 12},
        {-1, DlgKind::Static, "Target directory:", nullptr, 7, 27, 56, 8},
        {D::kTargetFolder, DlgKind::Edit, "", nullptr, 65, 25, 245, 12},
        {D::kBrowseFolder, DlgKind::PushButton, "Browse...", nullptr, 315, 25, 35, 15},
        {-1, DlgKind::Static, "Template file:", nullptr, 7, 47, 56, 8},
        {D::kTemplateFile, DlgKind::Edit, "", nullptr, 65, 45, 245, 12},
        {D::kBrowseTemplate, DlgKind::PushButton, "Browse...", nullptr, 315, 45, 35, 15},
        {-1, DlgKind::GroupBox, "Map Image", nullptr, 7, 63, 200, 45},
        {-1, DlgKind::Static, "Format: ", nullptr, 12, 76, 30, 8},
        {D::kPng, DlgKind::RadioButton, "PNG", "image format", 45, 75, 35, 10},
        {D::kGif, DlgKind::RadioButton, "GIF", "image format", 85, 75, 30, 10},
        {D::kJpeg, DlgKind::RadioButton, "JPEG", "image format", 120, 75, 40, 10},
        {-1, DlgKind::Static, "Width:", nullptr, 12, 92, 30, 8},
        {D::kWidth, DlgKind::Edit, "", nullptr, 45, 90, 25, 12},
        {-1, DlgKind::Static, "Height:", nullptr, 85, 92, 30, 8},
        {D::kHeight, DlgKind::Edit, "", nullptr, 120, 90, 25, 12},
        {-1, DlgKind::Static, "Minimum Zoom Scale:", nullptr, 7, 117, 70, 8},
        {D::kMinScale, DlgKind::ComboDropList, "", nullptr, 80, 115, 90, 60},
        {-1, DlgKind::Static, "Maximum Zoom Scale:", nullptr, 7, 137, 70, 8},
        {D::kMaxScale, DlgKind::ComboDropList, "", nullptr, 80, 135, 90, 60},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 240, 135, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 300, 135, 50, 14},
    },
    357,
    156,
};

// Keep these in ascending order of denominator: OnOK compares list positions, not the numbers
// themselves.
constexpr const char* kScales[] = {"1:100", "1:1000", "1:10000", "1:100000"};
constexpr int kLargestImageSide = 10000;

// A side of the picture: the whole box a whole number of pixels, no "600px".
std::optional<int> ImageSide(const std::string& text) {
    // Fractions, NaN and anything outside 1 to 10000 are refused before the cast, so the
    // conversion to int cannot overflow: "600" gives 600, "0" and "10001" give nothing.
    const std::optional<double> value = coreTextWholeNumber(text);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > kLargestImageSide)
        return std::nullopt;
    return static_cast<int>(*value);
}

// The chosen scale without its "1:".
std::string ScaleDenominator(const CComboBox& list) {
    // With no selection the entry stays empty and so does the result; "1:1000" gives "1000".
    std::string entry;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), entry);
    return entry.size() > 2 ? entry.substr(2) : std::string();
}

}  // namespace

CMapPublishDlg::CMapPublishDlg(CWnd* parent) : CMapDialog(kTemplate, parent, "", std::span<const MapToolTip>{}) {}

// Shows the project name the member already holds, so a caller can preset it before the dialog
// runs.
BOOL CMapPublishDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    SetDlgItemText(kProjectName, m_projectName.c_str());
    // Checks PNG and clears the other buttons in the id range from kPng to kJpeg, so kGif has to
    // lie between them.
    CheckRadioButton(kPng, kJpeg, kPng);
    SetDlgItemText(kWidth, "600");
    SetDlgItemText(kHeight, "600");
    // Both lists get the same entries in the same order, which makes their positions comparable.
    // The defaults span the full range, 1:100 to 1:100000.
    for (const int id : {kMinScale, kMaxScale}) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        for (const char* scale : kScales)
            list->AddString(scale);
    }
    static_cast<CComboBox*>(GetDlgItem(kMinScale))->SetCurSel(0);
    static_cast<CComboBox*>(GetDlgItem(kMaxScale))->SetCurSel(static_cast<int>(std::size(kScales)) - 1);
    return TRUE;
}

BOOL CMapPublishDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word is the notification and the low word the control id; whatever is not a click
    // on a Browse button goes on to the base class.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kBrowseFolder) {
        BrowseFolder();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kBrowseTemplate) {
        BrowseTemplate();
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

void CMapPublishDlg::BrowseFolder() {
    std::string folder;
    GetDlgItemText(kTargetFolder, folder);
    // The box is rewritten only when a folder was chosen, so cancelling keeps the typed text.
    if (BrowseForFolder(this, "Select Map Publish Folder", folder))
        SetDlgItemText(kTargetFolder, folder.c_str());
}

void CMapPublishDlg::BrowseTemplate() {
    std::string start;
    GetDlgItemText(kTemplateFile, start);
    if (start == "<none>")
        start.clear();
    // OFN_NOCHANGEDIR keeps browsing from moving the process's current directory, on which
    // relative paths depend.
    CFileDialog dialog(TRUE, "tem", start.empty() ? nullptr : start.c_str(), OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       "Map template (*.tem)|*.tem||", this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(kTemplateFile, dialog.GetPathName().c_str());
}

void CMapPublishDlg::OnOK() {
    // PNG is the fallback when neither of the other two buttons is checked.
    m_imageType = IsDlgButtonChecked(kGif) ? "GIF" : IsDlgButtonChecked(kJpeg) ? "JPEG" : "PNG";
    std::string width, height;
    GetDlgItemText(kWidth, width);
    GetDlgItemText(kHeight, height);
    const auto& minList = *static_cast<CComboBox*>(GetDlgItem(kMinScale));
    const auto& maxList = *static_cast<CComboBox*>(GetDlgItem(kMaxScale));
    m_minScale = ScaleDenominator(minList);
    m_maxScale = ScaleDenominator(maxList);
    GetDlgItemText(kProjectName, m_projectName);
    GetDlgItemText(kTargetFolder, m_targetFolder);
    GetDlgItemText(kTemplateFile, m_templateFile);

    const std::optional<int> pixelsWide = ImageSide(width), pixelsHigh = ImageSide(height);
    // The first failing test picks the message, so the user sees one problem at a time, in this
    // order.
    const char* refusal = m_projectName.empty()                       ? "You must specify a map project name!"
                          : m_targetFolder.empty()                    ? "You must specify a map publish folder!"
                          : m_templateFile.empty()                    ? "You must specify a map template file!"
                          : maxList.GetCurSel() < minList.GetCurSel() ? "Maximum scale must be greater than minimum scale!"
                          : !pixelsWide ? "The output image width you have specified is invalid!"
                          : !pixelsHigh ? "The output image height you have specified is invalid!"
                                        : nullptr;
    // Returning without EndDialog keeps the form open with its entries for correction. It also
    // guards the two dereferences below, since a missing width or height always yields a refusal.
    if (refusal != nullptr) {
        InfoMessage(refusal, nullptr);
        return;
    }
    // The numbers read, not the texts: the map file takes "600 400", not " 600".
    m_imageSize = std::to_string(*pixelsWide) + " " + std::to_string(*pixelsHigh);
    EndDialog(IDOK);
}
