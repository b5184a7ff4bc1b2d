/*
 * Runs the dialog that chooses the MOSS export's files, string IDs and road layer. OnInitDialog
 * fills the controls from the project's stored settings, the buttons change just the controls, and
 * OnOK writes everything back after the three file names have been accepted. The list box itself
 * is the working copy of the IDs: Listed reads it back whenever their text is needed, for the size
 * check in AddId and for storing. Leaving by Cancel therefore keeps the stored list as it was.
 */
#include "exchange/moss_export_dlg.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/road/road_layer_names.h"
#include "exchange/moss_file_browse.h"
#include "exchange/moss_ids.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/setting_list.h"

namespace {

using D = CRoadExportMoss;

// Controls the code does not address have the ID -1; the others need the IDs that OnCommand, the
// tips and the subclassing use.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Export to MOSS\\MX Vazuv",
    {
        {-1, DlgKind::GroupBox, "Destination Files", nullptr, 7, 7, 276, 66},
        {-1, DlgKind::Static, "Horizontal Data", nullptr, 14, 21, 55, 8},
        {D::kHorizontal, DlgKind::Edit, "", nullptr, 72, 19, 180, 12},
        {D::kHorizontalBrowse, DlgKind::PushButton, "...", nullptr, 256, 18, 20, 14},
        {-1, DlgKind::Static, "Vertical Data", nullptr, 14, 37, 55, 8},
        {D::kVertical, DlgKind::Edit, "", nullptr, 72, 35, 180, 12},
        {D::kVerticalBrowse, DlgKind::PushButton, "...", nullptr, 256, 34, 20, 14},
        {-1, DlgKind::Static, "Strings Data", nullptr, 14, 53, 55, 8},
        {D::kStrings, DlgKind::Edit, "", nullptr, 72, 51, 180, 12},
        {D::kStringsBrowse, DlgKind::PushButton, "...", nullptr, 256, 50, 20, 14},
        {-1, DlgKind::GroupBox, "List IDs for string extraction", nullptr, 7, 78, 150, 100},
        {-1, DlgKind::Static, "ID value", nullptr, 14, 92, 40, 8},
        {D::kId, DlgKind::Edit, "", nullptr, 56, 90, 40, 12},
        {D::kIds, DlgKind::ListBox, "", nullptr, 14, 108, 82, 64},
        {D::kAdd, DlgKind::PushButton, "Add", nullptr, 102, 90, 48, 14},
        {D::kRemove, DlgKind::PushButton, "Remove", nullptr, 102, 108, 48, 14},
        {D::kClear, DlgKind::PushButton, "Clear List", nullptr, 102, 126, 48, 14},
        {-1, DlgKind::GroupBox, "Export From", nullptr, 163, 78, 120, 40},
        {-1, DlgKind::Static, "Road Layer", nullptr, 170, 92, 40, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 170, 102, 106, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 163, 164, 38, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 204, 164, 38, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 245, 164, 38, 14},
    },
    290,
    185,
};

constexpr std::array<DbfToolTip, 12> kTips{{
    {D::kHorizontal, "Specify the destination ASCII file for Horizontal Alignment data"},
    {D::kHorizontalBrowse, "Click here to Browse"},
    {D::kVertical, "Specify the destination ASCII file for Vertical Alignment data"},
    {D::kVerticalBrowse, "Click here to Browse"},
    {D::kStrings, "Specify the destination ASCII file for additional strings"},
    {D::kStringsBrowse, "Click here to Browse"},
    {D::kId, "Enter an ID number to be added to the list"},
    {D::kIds, "Lists the Template ID values to be exported to the Strings ASCII file"},
    {D::kAdd, "Add the specified ID number to the list"},
    {D::kRemove, "Remove the selected element from the list"},
    {D::kClear, "Clear the entire list"},
    {D::kLayer, "Specify the batter layer of the current road"},
}};

// OnInitDialog and OnOK both use this section, and their key names must stay the same pair by
// pair, or a stored choice would not come back.
constexpr const char* kSection = "MossExport";
constexpr double kIdLimit = 10000.0;

}  // namespace

struct CRoadExportMoss::Fields {
    CFloatEdit id;
    CListBox ids;
    CComboBox layer;

    // Gives the IDs in list box order, as text; an empty box gives an empty vector.
    std::vector<std::string> Listed() const {
        std::vector<std::string> listed;
        for (int i = 0; i < ids.GetCount(); ++i) {
            std::string text;
            ids.GetText(i, text);
            listed.push_back(text);
        }
        return listed;
    }
};

CRoadExportMoss::CRoadExportMoss(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Export_MX_Roads_dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defined here, where Fields is complete: the header just declares it, and unique_ptr needs the
// full type to delete it.
CRoadExportMoss::~CRoadExportMoss() = default;

BOOL CRoadExportMoss::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const auto& [id, key] :
         {std::pair{kHorizontal, "HorFile"}, {kVertical, "VerFile"}, {kStrings, "StrFile"}}) {
        char file[MAX_PATH] = "";
        // With nothing stored, the edit shows "<None>" for that file.
        coreGetJobDefault(kSection, key, "<None>", file, sizeof file);
        SetDlgItemText(id, file);
    }
    Fields& f = *m_fields;
    f.id.SubclassDlgItem(kId, this);
    // The edit takes whole numbers from -10000 to 10000, negative IDs included, and starts at 0.
    f.id.SetParameters(-kIdLimit, kIdLimit, "%.0f");
    f.id.SetValue(0.0);
    f.ids.SubclassDlgItem(kIds, this);
    for (const std::string& id : roadMossIds())
        f.ids.AddString(id.c_str());
    f.layer.SubclassDlgItem(kLayer, this);
    // Filled here with the stored layer as the choice; OnOK calls the same function again to get
    // the layer's number.
    dbfRoadLayerBox(&f.layer, roadJobLayer(kSection, "Surf", 2), 0);
    roadEnableDialogTips(*this);
    // Comes after the subclassing, since it works through the attached edit.
    FocusId();
    // The focus is given here.
    return FALSE;
}

// With the old text selected, typing the next ID replaces it, so several IDs can be entered one
// after another.
void CRoadExportMoss::FocusId() {
    GotoDlgCtrl(&m_fields->id);
    m_fields->id.SetSel(0, -1);
}

void CRoadExportMoss::AddId() {
    Fields& f = *m_fields;
    // The fraction is cut towards zero, so 12.7 gives "12" and -12.7 gives "-12". An ID already in
    // the list is added again, as nothing here looks for duplicates.
    const std::string id = std::to_string(static_cast<int>(std::trunc(f.id.GetValue())));
    std::vector<std::string> listed = f.Listed();
    listed.push_back(id);
    // The size is tested on a copy with the new ID included, in the same text form OnOK stores, so
    // the box does not grow past what can be kept. A text of exactly kMossIdsRoom characters still
    // passes.
    if (roadMossIdsText(listed).size() > kMossIdsRoom) {
        ErrorMessage("The list holds as many IDs as the project can keep", m_hWnd);
        return;
    }
    f.ids.AddString(id.c_str());
}

BOOL CRoadExportMoss::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Notifications other than clicks go straight to the base class; without this test, typing in
    // an edit or moving through the layer box would reach the switch as well.
    if (HIWORD(wParam) != BN_CLICKED)
        return CRoadHelpDialog::OnCommand(wParam, lParam);
    Fields& f = *m_fields;
    switch (LOWORD(wParam)) {
        case kHorizontalBrowse:
            roadBrowseMossFile(*this, kHorizontal, kHalgnFilter);
            return TRUE;
        case kVerticalBrowse:
            roadBrowseMossFile(*this, kVertical, kVeratFilter);
            return TRUE;
        case kStringsBrowse:
            roadBrowseMossFile(*this, kStrings, kGenioFilter);
            return TRUE;
        case kAdd:
            AddId();
            FocusId();
            return TRUE;
        case kRemove:
            // GetCurSel is negative when no row is chosen; then nothing is deleted, and the focus
            // still goes back to the ID edit.
            if (const int chosen = f.ids.GetCurSel(); chosen >= 0)
                f.ids.DeleteString(static_cast<UINT>(chosen));
            FocusId();
            return TRUE;
        case kClear:
            f.ids.ResetContent();
            FocusId();
            return TRUE;
        // OK, Cancel and Help clicks are not handled here and reach the base class this way.
        default:
            return CRoadHelpDialog::OnCommand(wParam, lParam);
    }
}

void CRoadExportMoss::OnOK() {
    std::string horizontal, vertical, strings;
    // The names are checked in turn and the first refusal ends the OK with the dialog still open.
    // Nothing has been stored by then, so the project does not end up with a mix of old and new
    // names.
    if (!roadMossFileOf(*this, kHorizontal, horizontal) || !roadMossFileOf(*this, kVertical, vertical) ||
        !roadMossFileOf(*this, kStrings, strings))
        return;
    Fields& f = *m_fields;
    coreSetJobDefault(kSection, "HorFile", horizontal.c_str());
    coreSetJobDefault(kSection, "VerFile", vertical.c_str());
    coreSetJobDefault(kSection, "StrFile", strings.c_str());
    // The whole list is stored as one text under a single key, and roadMossIds gives it back when
    // the dialog next opens.
    coreSetJobDefault(kSection, "IDs", roadMossIdsText(f.Listed()).c_str());
    coreFlushJobDefault();
    coreSetJobDefaultInt(kSection, "Surf", dbfRoadLayerBox(&f.layer, 0, 0));
    CDialog::OnOK();
}
