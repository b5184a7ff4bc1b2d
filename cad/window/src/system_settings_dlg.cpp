/*
 * Edits the system settings in a dialog that holds a property sheet as a child window above its
 * own OK and Cancel buttons. The default page works on copies: OnInitDialog loads them from the
 * shared settings, ShowValues and TakeControls carry them to and from the controls, and
 * StoreValues hands them out again. The dialog's OnOK gathers the pages that were shown, checks
 * the tile path and only then saves, so an unopened page puts nothing into the settings.
 */
#include "cad/window/system_settings_dlg.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/window/cad_window.h"
#include "cad/window/os_info.h"
#include "core/number_edit.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace {

using P = CSystemDefaultPage;

constexpr int kEditorLimit = 256;
constexpr DWORD kControlParent = 0x00010000;  // the extended style of a window holding controls

const DlgTemplate kDefaultPageTemplate{
    P::IDD,
    "Defaults",
    {
        {P::kAskLogon, DlgKind::CheckBox, "&Ask logon name at startup"},
        {P::kWriteLog, DlgKind::CheckBox, "&Write a log file"},
        {P::kNewWindow, DlgKind::CheckBox, "&Open creates a new window"},
        {P::kCompileMacros, DlgKind::CheckBox, "&Compile macros before running them"},
        {P::kCompatible16Bit, DlgKind::CheckBox, "Create &16 bit compatible drawings (small objects)"},
        {P::kDoneButton, DlgKind::CheckBox, "Pop up &Done button"},
        {P::kMouseToDefault, DlgKind::CheckBox, "&Mouse cursor to default dialog button"},
        {P::kOpenCopy, DlgKind::CheckBox, "O&pen copy if drawing already in use"},
        {P::kRedrawByLayer, DlgKind::CheckBox, "Redraw in layer order"},
        {P::kVerifyOnSave, DlgKind::CheckBox, "Verify drawings on save"},
        {P::kDwgWizard, DlgKind::CheckBox, "Enable DWG Wizard"},
        {P::kSuppressMessages, DlgKind::CheckBox, "&Suppress messages"},
        {P::kScaleWidth, DlgKind::CheckBox, "Scale pen width when scaling entity"},
        {-1, DlgKind::Static, "&Zoom out factor for long pan"},
        {P::kZoomOutFactor, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "&Max seconds per hatch"},
        {P::kMaxSecondsHatch, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Default &editor", "editor"},
        {P::kEditor, DlgKind::Edit, "", "editor"},
        {P::kBrowse, DlgKind::PushButton, "Browse", "editor"},
    },
};

const tDialogToolTip kDefaultPageTips[] = {
    {P::kZoomOutFactor, "Numbers between 10 and 20 prove useful for most drawing types"},
    {P::kMaxSecondsHatch, "The maximum time in seconds that Draftmere can spend drawing a single hatch"},
    {P::kCompatible16Bit,
     "Check this to restrict Draftmere to creating drawings that can be read by the DOS version of "
     "Draftmere. "
     "It only affects objects created after this switch is turned on. It will not affect objects in a "
     "drawing "
     "that have already been created. "},
    {P::kRedrawByLayer,
     "Check this to make Draftmere render the drawing layer by layer, starting at the first layer in the "
     "list"},
    {P::kDoneButton,
     "Display the red 'Done' button whenever Draftmere is waiting for cursor input from the user"},
    {P::kScaleWidth, "Pen widths scale when entities are resized"},
};

// The check boxes and the switches they show.
struct tSwitchBox {
    int id;
    std::int32_t tSystemSettings::*value;
};
// One table serves ShowValues, TakeControls and StoreValues, so a switch added here needs only its
// check box in the template besides. kAskLogon is absent because its value lives in AllPaths, not
// in tSystemSettings.
constexpr tSwitchBox kSwitchBoxes[] = {
    {P::kNewWindow, &tSystemSettings::OpenCreatesNewWindow},
    {P::kWriteLog, &tSystemSettings::WriteLogFile},
    {P::kCompileMacros, &tSystemSettings::CompileMacro},
    {P::kCompatible16Bit, &tSystemSettings::Create16BitCompatible},
    {P::kDoneButton, &tSystemSettings::PopUpDoneButton},
    {P::kMouseToDefault, &tSystemSettings::MouseToDefBtn},
    {P::kOpenCopy, &tSystemSettings::MakeOpenDrgCopy},
    {P::kDwgWizard, &tSystemSettings::EnableDwgWizard},
    {P::kRedrawByLayer, &tSystemSettings::RedrawByLayer},
    {P::kVerifyOnSave, &tSystemSettings::VerifyOnSave},
    {P::kSuppressMessages, &tSystemSettings::SuppressMsg},
    {P::kScaleWidth, &tSystemSettings::ScaleWidth},
};

// "Are you sure ..." with No as the default button; true for Yes.
bool Confirm(CWnd& page, const char* consequence) {
    const std::string text = std::string("Are you sure you want this option ?\n") + consequence;
    return MessageBox(page.m_hWnd, text.c_str(), "System Settings",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

CSystemDefaultPage::CSystemDefaultPage()
    : CPropertyPage(kDefaultPageTemplate),
      m_zoomOut(std::make_unique<CIntEdit>()),
      m_maxSeconds(std::make_unique<CIntEdit>()) {}

// Defined where CIntEdit is a complete type, which unique_ptr needs to delete the edits.
CSystemDefaultPage::~CSystemDefaultPage() = default;

BOOL CSystemDefaultPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The file dialog of the old consumer systems could not start programs.
    const tOperatingSystem* os = GetOSInfo();
    GetDlgItem(kBrowse)->EnableWindow(os != nullptr && os->platform != 2);
    const AllPaths* paths = GetAllPaths();
    m_askLogin = paths->askLogin;
    // Whatever is changed on the page stays in the controls and these copies until StoreValues.
    m_values = cadSystemSettings();
    m_zoomOut->SubclassDlgItem(kZoomOutFactor, this);
    m_zoomOut->SetParameters(1, 100, "%d");
    m_maxSeconds->SubclassDlgItem(kMaxSecondsHatch, this);
    m_maxSeconds->SetParameters(0, 999, "%d");
    static_cast<CEdit*>(GetDlgItem(kEditor))->LimitText(kEditorLimit);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kDefaultPageTips);
    ShowValues();
    // Set last, when the controls exist and hold values that TakeControls can read back.
    m_shown = true;
    return TRUE;
}

void CSystemDefaultPage::ShowValues() {
    CheckDlgButton(kAskLogon, m_askLogin != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Any non-zero value shows as ticked and TakeControls reads a tick as 1, so a stored 5 comes
    // back as 1.
    for (const tSwitchBox& box : kSwitchBoxes)
        CheckDlgButton(box.id, m_values.*box.value != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_zoomOut->SetValue(m_values.ZoomOutFactor);
    m_maxSeconds->SetValue(m_values.MaxSecondsHatch);
    SetDlgItemText(kEditor, m_values.DefaultEditor.c_str());
}

// Needs the page's controls to exist, so the dialog's OnOK asks WasShown first.
void CSystemDefaultPage::TakeControls() {
    m_askLogin = IsDlgButtonChecked(kAskLogon) == BST_CHECKED ? 1 : 0;
    for (const tSwitchBox& box : kSwitchBoxes)
        m_values.*box.value = IsDlgButtonChecked(box.id) == BST_CHECKED ? 1 : 0;
    m_values.ZoomOutFactor = m_zoomOut->GetValue();
    m_values.MaxSecondsHatch = m_maxSeconds->GetValue();
    std::string editor;
    GetDlgItemText(kEditor, editor);
    m_values.DefaultEditor = editor.substr(0, kEditorLimit);
}

// Copies only the fields this page shows. Assigning m_values whole would also bring back the other
// settings, such as the tile path, as they were when the page was opened.
void CSystemDefaultPage::StoreValues(tSystemSettings& settings, int& askLogin) const {
    askLogin = m_askLogin;
    for (const tSwitchBox& box : kSwitchBoxes)
        settings.*box.value = m_values.*box.value;
    settings.ZoomOutFactor = m_values.ZoomOutFactor;
    settings.MaxSecondsHatch = m_values.MaxSecondsHatch;
    settings.DefaultEditor = m_values.DefaultEditor;
}

// By the time the click arrives the box already shows its new state. So ticking the layer order
// and unticking the verification ask for confirmation, and a No sets the box back; changes the
// other way go straight on to the base class.
BOOL CSystemDefaultPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == kRedrawByLayer && IsDlgButtonChecked(id) == BST_CHECKED &&
            !Confirm(*this, "Redraws will be slower than normal")) {
            CheckDlgButton(id, BST_UNCHECKED);
            return TRUE;
        }
        if (id == kVerifyOnSave && IsDlgButtonChecked(id) != BST_CHECKED &&
            !Confirm(*this, "There will be no guarantee that the saved\ndrawing is not corrupted")) {
            CheckDlgButton(id, BST_CHECKED);
            return TRUE;
        }
        if (id == kBrowse) {
            // ShowValues below rewrites the controls from m_values, so what was ticked or typed
            // has to be taken in first or it would be lost, even when the chooser is cancelled.
            TakeControls();
            CFileDialog chooser(TRUE, "exe", nullptr,
                                OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR,
                                "Program Files (*.exe)|*.exe|All Files (*.*)|*.*||", this);
            if (chooser.DoModal() == IDOK)
                m_values.DefaultEditor = chooser.GetPathName().substr(0, kEditorLimit);
            ShowValues();
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CSystemDefaultPage::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/System_Settings_Default_Tab.htm");
    return TRUE;
}

namespace {

// The positions are only a start: OnInitDialog takes the corner from the sheet's place and the
// size from the buttons, then moves everything. The thick frame lets the user resize the dialog,
// hence the least size in WindowProc.
const DlgTemplate kSystemSettingsTemplate{
    CSystemSettingsDlg::IDD,
    "System Settings",
    {
        {CSystemSettingsDlg::kSheetPlace, DlgKind::Static, "", nullptr, 7, 7, 1, 1},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 20, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 60, 20, 50, 14},
    },
    120,
    40,
    WS_THICKFRAME,
};

RECT ChildRect(const CWnd& dialog, const CWnd& child) {
    RECT r{};
    child.GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r;
}

}  // namespace

CSystemSettingsDlg::CSystemSettingsDlg(CWnd* parent)
    : CDialog(kSystemSettingsTemplate, parent), m_sheet("System Settings", this) {
    m_sheet.AddPage(&m_defaultPage);
    m_sheet.AddPage(&m_tiledPage);
}

CSystemSettingsDlg::~CSystemSettingsDlg() = default;

BOOL CSystemSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Created as a child instead of running modally; kControlParent lets the Tab key move into the
    // controls inside it. If this fails the dialog closes as cancelled.
    if (!m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, kControlParent)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The sheet keeps its own size at the place's corner; the buttons go under
    // it and the dialog takes the size of both.
    const RECT place = ChildRect(*this, *GetDlgItem(kSheetPlace));
    RECT sheet{};
    m_sheet.GetWindowRect(&sheet);
    const int sheetWidth = sheet.right - sheet.left, sheetHeight = sheet.bottom - sheet.top;
    m_sheet.MoveWindow(place.left, place.top, sheetWidth, sheetHeight);
    const RECT ok = ChildRect(*this, *GetDlgItem(IDOK));
    // The left margin also serves as the gap. With the place at 10, 10, a sheet of 300 x 200 and
    // buttons of 80 x 24, right is 310 and buttonsTop 220, so Cancel starts at x 230 and OK at 310
    // - 160 - 10 = 140.
    const int margin = place.left, gap = margin;
    const int buttonWidth = ok.right - ok.left, buttonHeight = ok.bottom - ok.top;
    const int right = place.left + sheetWidth, buttonsTop = place.top + sheetHeight + gap;
    GetDlgItem(IDCANCEL)->MoveWindow(right - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    GetDlgItem(IDOK)->MoveWindow(right - 2 * buttonWidth - gap, buttonsTop, buttonWidth, buttonHeight);
    RECT window{}, client{};
    GetWindowRect(&window);
    GetClientRect(&client);
    // Window size less client size is what frame and caption take; added to it is the client area
    // needed, 320 x 254 in the same example.
    m_leastSize.cx = (window.right - window.left) - (client.right - client.left) + right + margin;
    m_leastSize.cy =
        (window.bottom - window.top) - (client.bottom - client.top) + buttonsTop + buttonHeight + margin;
    MoveWindow(window.left, window.top, m_leastSize.cx, m_leastSize.cy);
    m_sheet.SetActivePage(0);
    cadCentreWindow(0, this);
    return TRUE;
}

LRESULT CSystemSettingsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows also sends this message while the window is still being created; until the least
    // size is known the base class answers.
    if (message == WM_GETMINMAXINFO && m_leastSize.cx > 0) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize.x = m_leastSize.cx;
        info->ptMinTrackSize.y = m_leastSize.cy;
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// Looks for a control by id on the active page first, then in the dialog and last in the sheet, so
// a page's control wins over one with the same id elsewhere. Null when none has it.
CWnd* CSystemSettingsDlg::ScriptItem(int id) const {
    if (CPropertyPage* page = m_sheet.GetActivePage(); page != nullptr && page->m_hWnd != nullptr) {
        if (CWnd* item = page->GetDlgItem(id))
            return item;
    }
    if (CWnd* item = GetDlgItem(id))
        return item;
    return m_sheet.m_hWnd != nullptr ? m_sheet.GetDlgItem(id) : nullptr;
}

BOOL CSystemSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CSystemSettingsDlg::OnHelpInfo(void* helpInfo) {
    // The page shown answers.
    if (CPropertyPage* page = m_sheet.GetActivePage())
        return page->OnHelpInfo(helpInfo);
    return TRUE;
}

void CSystemSettingsDlg::OnOK() {
    tSystemSettings& settings = cadSystemSettings();
    AllPaths* paths = GetAllPaths();
    int askLogin = paths->askLogin;
    if (m_defaultPage.WasShown()) {
        m_defaultPage.TakeControls();
        m_defaultPage.StoreValues(settings, askLogin);
        paths->askLogin = askLogin;
    }
    if (m_tiledPage.WasShown())
        m_tiledPage.StoreValues(settings);
    // A single dot is taken as it is; any other path has to name an existing directory.
    if (settings.TilePath != ".") {
        settings.TilePath = cadAddBackslash(settings.TilePath);
        std::error_code error;
        // With the error code passed in, a failed lookup gives false instead of an exception, and
        // so the same message.
        if (!std::filesystem::is_directory(winLocalPath(settings.TilePath), error)) {
            cadErrorBox("Invalid Tile path");
            // Returning without CDialog::OnOK keeps the dialog open, and Save has not run.
            return;
        }
    }
    settings.Save();
    paths->SetLoginName();
    CDialog::OnOK();
}

void CSystemSettingsDlg::OnDestroy() {
    if (m_sheet.m_hWnd != nullptr)
        m_sheet.DestroyWindow();
    CDialog::OnDestroy();
}

std::int32_t cadSystemDefCommand(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    CSystemSettingsDlg dialog(window);
    dialog.DoModal();
    // The view may be missing, and its window is tested as well because the dialog ran its own
    // message loop in between.
    if (window != nullptr && window->m_hWnd != nullptr)
        window->SetFocus();
    return 0;
}

namespace {

const tVerbRegistration kSystemSettingsVerbs{
    {"SYSTEMDEF", cadSystemDefCommand},
};

}  // namespace
