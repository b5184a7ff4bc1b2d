/*
 * Runs two modal dialogs over one set of print settings: one for printer profiles and, opened from
 * it, one for the width and colour of each pen. Both edit a private m_copy and assign it to the
 * caller's settings in OnOK, so Cancel leaves the caller's settings alone. The stored profiles
 * follow another rule: rename, delete, new and Save write to the INI list at once, and Cancel does
 * not take that back. The pen dialog receives the profile dialog's m_copy as its settings, so
 * accepted pen changes still need the outer OK to reach the caller.
 */
#include "cad/window/print_dialogs.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/file/printer_setup.h"
#include "cad/style/pen_dialog.h"
#include "cad/window/button_colour.h"
#include "core/ini_list.h"
#include "platform/ui/controls.h"

namespace {

using P = CPrinterDefDlg;
using M = CPenMappingDlg;

const DlgTemplate kPrinterDefTemplate{
    0,
    "Printer Defaults",
    {
        // The profile's controls stay outside the group box, which keeps
        // its members' notifications from the dialog.
        {-1, DlgKind::Static, "P&rinter Profile", "profile"},
        {P::kProfile, DlgKind::ComboDropDown, "", "profile"},
        {P::kDelete, DlgKind::PushButton, "Delete", "buttons"},
        {P::kSave, DlgKind::PushButton, "Save", "buttons"},
        {P::kNew, DlgKind::PushButton, "New", "buttons"},
        {-1, DlgKind::Static, "&X offset (mm)", "x"},
        {P::kXOffset, DlgKind::Edit, "", "x"},
        {-1, DlgKind::Static, "&Y offset (mm)", "y"},
        {P::kYOffset, DlgKind::Edit, "", "y"},
        {P::kMinPenLabel, DlgKind::Static, "M&inimum Pen", "min"},
        {P::kMinPen, DlgKind::Edit, "", "min"},
        {P::kMaxPenLabel, DlgKind::Static, "M&aximum Pen", "max"},
        {P::kMaxPen, DlgKind::Edit, "", "max"},
        {P::kPlotterArcs, DlgKind::RadioButton, "Use &Plotter Arcs", "arcs"},
        {P::kArcsAsLines, DlgKind::RadioButton, "Print arcs as &Lines", "arcs"},
        {P::kZoomPrint, DlgKind::GroupBox, "Zoom Print", "zoom"},
        {P::kScaleHatch, DlgKind::CheckBox, "Scale &Hatch", "zoom"},
        {P::kScaleFatLines, DlgKind::CheckBox, "Scale &Fat lines", "zoom"},
        {P::kAllBlack, DlgKind::CheckBox, "All Colors to &Black"},
        {P::kPenMappings, DlgKind::PushButton, "Pen &Mappings"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const DlgTemplate kPenMappingTemplate{
    0,
    "Pen Width Mappings",
    {
        {-1, DlgKind::Static, "&Pen Number     Generated:  Width (mm)     Color"},
        {M::kList, DlgKind::ListBox, "", nullptr, 0, 0, 0, 0, LBS_OWNERDRAWFIXED},
        {M::kPenLabel, DlgKind::Static, "Pen  999", "pen"},
        {M::kWidth, DlgKind::Edit, "", "pen"},
        {M::kColour, DlgKind::PushButton, "&Color", "pen"},
        {M::kScaleWidths, DlgKind::CheckBox, "&Scale Width during Zoomprint"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// Takes the leading number and ignores what follows it, as strtod does: "2.5mm" gives 2.5. An
// empty box or plain text gives 0, with no sign to the caller that nothing was read.
double ReadNumber(const CWnd& dialog, int id) {
    char text[100] = {};
    dialog.GetDlgItemText(id, text, sizeof text);
    return std::strtod(text, nullptr);
}

// Shows up to six significant digits, so 0.1234567 appears as 0.123457. ReadNumber later sees this
// text, not the value behind it.
void ShowNumber(CWnd& dialog, int id, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lg", value);
    dialog.SetDlgItemText(id, text);
}

CComboBox* Profiles(const CWnd& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(P::kProfile));
}

// The tab parts the number from the width: pen 3 with width 0.25 gives "3", a tab, "0.25". The pen
// indexes penWidth unchecked, so it must lie in 0 to kPrintPenCount - 1.
std::string RowText(const tPrintSettings& settings, int pen) {
    char text[64];
    std::snprintf(text, sizeof text, "%d\t%lg", pen, settings.penWidth[pen]);
    return text;
}

}  // namespace

// The settings and the INI list must outlive the dialog, since OnOK assigns to the first and the
// profile actions write to the second. The layer table is only handed on to ReadProfile and
// WriteProfile.
CPrinterDefDlg::CPrinterDefDlg(tPrintSettings& settings, INI_LIST& ini, const tLayerTable* layers,
                               CWnd* parent)
    : CDialog(kPrinterDefTemplate, parent),
      m_settings(settings),
      m_copy(settings),
      m_ini(ini),
      m_layers(layers) {}

BOOL CPrinterDefDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    // The same limit to which ProfileBoxText cuts the name when reading it back.
    Profiles(*this)->LimitText(kProfileNameLength);
    Refresh();
    return TRUE;
}

// Loads every control from m_copy, so whatever was typed and not yet read by ReadControls is lost.
// It is the last step of each profile change, and it recomputes m_selected, the index that rename,
// delete and new rely on.
void CPrinterDefDlg::Refresh() {
    CComboBox* combo = Profiles(*this);
    combo->ResetContent();
    for (const std::string& name : m_copy.profileNames)
        combo->AddString(name.c_str());
    const auto found =
        std::find(m_copy.profileNames.begin(), m_copy.profileNames.end(), m_copy.currentProfile);
    // A current profile that is missing from the list falls back to the first entry. The list must
    // not be empty, because m_selected is later used as an index without a check.
    m_selected = found != m_copy.profileNames.end()
                     ? static_cast<std::size_t>(found - m_copy.profileNames.begin())
                     : 0;
    combo->SetCurSel(static_cast<int>(m_selected));
    m_edited = false;
    ShowNumber(*this, kXOffset, m_copy.xOffset);
    ShowNumber(*this, kYOffset, m_copy.yOffset);
    // The cast and TRUE go together: -1 becomes a large unsigned value, and TRUE makes it show as
    // -1 again.
    SetDlgItemInt(kMinPen, static_cast<UINT>(m_copy.minPen), TRUE);
    SetDlgItemInt(kMaxPen, static_cast<UINT>(m_copy.maxPen), TRUE);
    CheckRadioButton(kPlotterArcs, kArcsAsLines, m_copy.printerArcs != 0 ? kPlotterArcs : kArcsAsLines);
    CheckDlgButton(kAllBlack, m_copy.allPensToBlack != 0 ? 1 : 0);
    CheckDlgButton(kScaleHatch, m_copy.scaleHatch != 0 ? 1 : 0);
    CheckDlgButton(kScaleFatLines, m_copy.scaleFatLines != 0 ? 1 : 0);
    // Greyed boxes keep their values, and ReadControls still reads them, so the pen limits survive
    // an edit made for a device that is no plotter. The zoom options below work the same way.
    const BOOL plotter = cadIsPlotterDevice() != 0 ? TRUE : FALSE;
    for (int id : {kMinPen, kMaxPen, kMinPenLabel, kMaxPenLabel})
        GetDlgItem(id)->EnableWindow(plotter);
    const BOOL zoomed = ZoomPlotActive != 0 ? TRUE : FALSE;
    for (int id : {kZoomPrint, kScaleHatch, kScaleFatLines})
        GetDlgItem(id)->EnableWindow(zoomed);
}

void CPrinterDefDlg::ReadControls() {
    m_copy.xOffset = ReadNumber(*this, kXOffset);
    m_copy.yOffset = ReadNumber(*this, kYOffset);
    // The call needs this flag but it is not looked at: text that is no number is stored as 0.
    BOOL number = FALSE;
    m_copy.minPen = static_cast<std::int16_t>(static_cast<int>(GetDlgItemInt(kMinPen, &number, TRUE)));
    m_copy.maxPen = static_cast<std::int16_t>(static_cast<int>(GetDlgItemInt(kMaxPen, &number, TRUE)));
    m_copy.printerArcs = IsDlgButtonChecked(kPlotterArcs) != 0 ? 1 : 0;
    m_copy.allPensToBlack = IsDlgButtonChecked(kAllBlack) != 0 ? 1 : 0;
    m_copy.scaleHatch = IsDlgButtonChecked(kScaleHatch) != 0 ? 1 : 0;
    m_copy.scaleFatLines = IsDlgButtonChecked(kScaleFatLines) != 0 ? 1 : 0;
}

void CPrinterDefDlg::OnProfileChosen() {
    m_edited = false;
    const int chosen = Profiles(*this)->GetCurSel();
    // Without a selection the index is -1, and the profile shown then stays as it is.
    if (chosen < 0 || chosen >= static_cast<int>(m_copy.profileNames.size()))
        return;
    // Must come before ReadProfile, which is given no name and so depends on currentProfile.
    m_copy.currentProfile = m_copy.profileNames[static_cast<std::size_t>(chosen)];
    m_copy.ReadProfile(m_ini, m_layers);
    Refresh();
}

std::string CPrinterDefDlg::ProfileBoxText() const {
    std::string name;
    GetDlgItemText(kProfile, name);
    return name.substr(0, kProfileNameLength);
}

// Runs when the profile box loses the focus and again from OnOK. The profile is moved in the INI
// list by deleting it under the old name and writing m_copy under the new one.
void CPrinterDefDlg::OnProfileRenamed() {
    const std::string name = ProfileBoxText();
    // Text set in the box without a keystroke renames as typing does.
    if (!m_edited && name == m_copy.profileNames[m_selected])
        return;
    m_edited = false;
    // An empty name or a comma would break the stored list of names.
    if (name.empty() || name.find(',') != std::string::npos) {
        // Puts the old name back in the box; nothing has been written at this point.
        Refresh();
        return;
    }
    // This is a reference into the list, so the stored profile has to be deleted before the
    // assignment overwrites the old name.
    std::string& entry = m_copy.profileNames[m_selected];
    cadDeletePrintProfile(m_ini, entry);
    entry = name;
    m_copy.currentProfile = name;
    m_copy.WriteProfile(m_ini, m_layers);
    Refresh();
}

// At least one profile must remain, as m_selected has to point at an entry. The deletion is stored
// at once.
void CPrinterDefDlg::OnDelete() {
    if (m_copy.profileNames.size() <= 1) {
        cadWarningBox(m_hWnd, "Cannot delete, only one profile");
        return;
    }
    cadDeletePrintProfile(m_ini, m_copy.profileNames[m_selected]);
    m_copy.profileNames.erase(m_copy.profileNames.begin() + static_cast<std::ptrdiff_t>(m_selected));
    // After the erase the same index holds the next profile. Deleting the last of three, index 2,
    // leaves two names, and min(2, 1) selects index 1.
    m_copy.currentProfile = m_copy.profileNames[std::min(m_selected, m_copy.profileNames.size() - 1)];
    m_copy.ReadProfile(m_ini, m_layers);
    // The next profile is shown as stored; only the list loses the name.
    m_copy.WriteProfileList(m_ini);
    Refresh();
}

// The new profile starts with the values in m_copy, not with what is typed in the controls,
// because ReadControls is not called. It is inserted in front of the selected one.
void CPrinterDefDlg::OnNew() {
    m_copy.profileNames.insert(m_copy.profileNames.begin() + static_cast<std::ptrdiff_t>(m_selected),
                               "NewProfile");
    m_copy.currentProfile = "NewProfile";
    m_copy.WriteProfile(m_ini, m_layers);
    Refresh();
}

// The low word of wParam is the control's id and the high word its notification code. Typing in
// the profile box only sets m_edited; the rename waits for the loss of focus, so half-typed names
// never reach the INI list.
BOOL CPrinterDefDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id) {
        case kProfile:
            if (code == CBN_SELCHANGE)
                OnProfileChosen();
            else if (code == CBN_EDITCHANGE)
                m_edited = true;
            else if (code == CBN_KILLFOCUS)
                OnProfileRenamed();
            return TRUE;
        case kDelete:
            OnDelete();
            return TRUE;
        // Stores the profile but leaves m_settings alone; the caller sees the values only after
        // OK.
        case kSave:
            ReadControls();
            m_copy.WriteProfile(m_ini, m_layers);
            return TRUE;
        case kNew:
            OnNew();
            return TRUE;
        // The result can be ignored: m_copy changes only if the pen dialog is accepted.
        case kPenMappings:
            cadShowPenMappingDlg(m_copy, this);
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

void CPrinterDefDlg::OnOK() {
    // Enter can press OK while the profile box still has the focus, so a pending rename is done
    // here, before WriteProfile stores the profile under currentProfile.
    OnProfileRenamed();
    ReadControls();
    m_copy.WriteProfile(m_ini, m_layers);
    m_settings = m_copy;
    CDialog::OnOK();
}

CPenMappingDlg::CPenMappingDlg(tPrintSettings& settings, CWnd* parent)
    : CDialog(kPenMappingTemplate, parent), m_settings(settings), m_copy(settings) {}

BOOL CPenMappingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kList, this);
    m_list.ShowColoursOf(m_copy);
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    // One row per pen in pen order, so a row's index is its pen number. Selection and RebuildRow
    // depend on this.
    for (int pen = 0; pen < kPrintPenCount; ++pen)
        list->AddString(RowText(m_copy, pen).c_str());
    CheckDlgButton(kScaleWidths, m_copy.scaleWidthsInZoomPrint != 0 ? 1 : 0);
    cadSubclassColourButton(*GetDlgItem(kColour), m_copy.penColour[0]);
    list->SetCurSel(0);
    // Setting the selection from code sends no LBN_SELCHANGE, so the first pen has to be shown
    // explicitly.
    ShowPen(0);
    return TRUE;
}

void CPenMappingDlg::ShowPen(int pen) {
    // From here on, StoreWidth and the colour button change this pen.
    m_pen = pen;
    char label[32];
    std::snprintf(label, sizeof label, "Pen %d", pen);
    SetDlgItemText(kPenLabel, label);
    ShowNumber(*this, kWidth, m_copy.penWidth[pen]);
    cadSetButtonColour(*GetDlgItem(kColour), m_copy.penColour[pen]);
}

// A list box cannot change a row's text in place, so the row is deleted and inserted at the same
// index. Deleting the selected row drops the selection, hence the last step.
void CPenMappingDlg::RebuildRow(int pen) {
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    list->DeleteString(static_cast<UINT>(pen));
    list->InsertString(pen, RowText(m_copy, pen).c_str());
    list->SetCurSel(pen);
}

void CPenMappingDlg::StoreWidth() {
    m_copy.penWidth[m_pen] = ReadNumber(*this, kWidth);
    RebuildRow(m_pen);
}

BOOL CPenMappingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kList && code == LBN_SELCHANGE) {
        const int selected = static_cast<CListBox*>(GetDlgItem(kList))->GetCurSel();
        // Rejects the -1 of an empty selection, since ShowPen indexes the pen arrays unchecked.
        if (selected >= 0 && selected < kPrintPenCount)
            ShowPen(selected);
        return TRUE;
    }
    if (id == kWidth && code == EN_KILLFOCUS) {
        StoreWidth();
        return TRUE;
    }
    if (id == kColour && code == BN_CLICKED) {
        COLORREF colour = m_copy.penColour[m_pen];
        if (cadChooseColour(this, colour, false)) {
            // Keeps the 24 colour bits of the COLORREF and clears its top byte: 0x020000FF becomes
            // 0x0000FF.
            m_copy.penColour[m_pen] = colour & 0xFFFFFF;
            cadSetButtonColour(*GetDlgItem(kColour), m_copy.penColour[m_pen]);
            // The row's text holds no colour; rebuilding it makes the list draw the row again.
            RebuildRow(m_pen);
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPenMappingDlg::OnOK() {
    m_copy.scaleWidthsInZoomPrint = IsDlgButtonChecked(kScaleWidths) != 0 ? 1 : 0;
    m_settings = m_copy;
    cadClearButtonColour(*GetDlgItem(kColour));
    CDialog::OnOK();
}

// Discards m_copy, but the button's colour must be cleared on this way out as well as in OnOK.
void CPenMappingDlg::OnCancel() {
    cadClearButtonColour(*GetDlgItem(kColour));
    CDialog::OnCancel();
}

// Returns 0 only for OK; Cancel and a dialog that fails to open both give -1, with the settings
// unchanged.
std::int32_t cadShowPenMappingDlg(tPrintSettings& settings, CWnd* parent) {
    CPenMappingDlg dialog(settings, parent != nullptr ? parent : cadLibrary().frame);
    const INT_PTR result = dialog.DoModal();
    return result == IDOK ? 0 : -1;
}

std::int32_t cadPrinterDefaultsDialog(tPrintSettings& settings, CWnd* parent, const tLayerTable* layers) {
    INI_LIST* ini = GetAllPaths()->Settings();
    // Without an INI list there is nowhere to keep profiles, so no dialog opens and the caller
    // gets the same -1 as for Cancel.
    if (ini == nullptr)
        return -1;
    CPrinterDefDlg dialog(settings, *ini, layers, parent != nullptr ? parent : cadLibrary().frame);
    return dialog.DoModal() == IDOK ? 0 : -1;
}
