/*
 * Shows the modal About box for the ABOUT verb. The verb table at the end maps the name to the
 * command, which runs the dialog over the library's frame. The template leaves the text fields
 * empty, and OnInitDialog fills them from the application info, the path settings and the memory
 * status.
 */
#include "cad/help/about_dlg.h"

#include <cstdio>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/cad_library.h"
#include "cad/base/system_status.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "platform/ui/window_font.h"

namespace {

const DlgTemplate kAboutTemplate{
    CAboutDlg::IDD,
    "About",
    {
        {CAboutDlg::kTitle, DlgKind::Static, ""},
        {CAboutDlg::kVersion, DlgKind::Static, ""},
        {CAboutDlg::kBuildDate, DlgKind::Static, ""},
        {CAboutDlg::kLogin, DlgKind::Static, ""},
        {CAboutDlg::kCompany, DlgKind::Static, ""},
        {CAboutDlg::kMemory, DlgKind::Static, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
    },
};

}  // namespace

// The number counts hundredths: 1205 with build text "b7" gives "Version 12.05 b7". Dividing by
// 100.0 keeps the decimals that an integer division would drop. Text beyond 159 characters is cut
// off.
std::string cadAboutVersionText(int versionNumber, const std::string& buildText) {
    char text[160];
    std::snprintf(text, sizeof text, "Version %.02lf %s", versionNumber / 100.0, buildText.c_str());
    return text;
}

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(kAboutTemplate, parent) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The product's name in the dialog's own font, large and italic.
    LOGFONT title;
    // The title font is changed only when the current one could be read, since the structure holds
    // no usable values otherwise.
    if (GetWindowFont(this, title)) {
        title.lfHeight = 36;
        title.lfItalic = TRUE;
        SetWindowFont(GetDlgItem(kTitle), title);
    }
    const AppInfo& info = *GetAppInfo();
    SetDlgItemText(kTitle, info.GetProduct().c_str());
    SetDlgItemText(kVersion, cadAboutVersionText(info.GetVersionNumber(), info.GetBuildText()).c_str());
    SetDlgItemText(kBuildDate, __DATE__);
    char text[160];
    const AllPaths* paths = cadFindAllPaths();
    // Without path settings the label still appears, with an empty name.
    std::snprintf(text, sizeof text, "Login Name: %s", paths != nullptr ? paths->loginName.c_str() : "");
    SetDlgItemText(kLogin, text);
    SetDlgItemText(kCompany, info.GetCompanyName().c_str());
    std::uint64_t available = 0, pageFile = 0;
    cadMemoryStatus(available, pageFile);
    std::snprintf(text, sizeof text, "Free mem %ld kb, Swap file %ld kb", static_cast<long>(available / 1024),
                  static_cast<long>(pageFile / 1024));
    SetDlgItemText(kMemory, text);
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    cadCentreWindow(0, this);
    return TRUE;
}

// Returns 0 however the dialog was closed.
std::int32_t cadAboutCommand(tDrawingDocument&) {
    CAboutDlg dialog(cadLibrary().frame);
    dialog.DoModal();
    return 0;
}

namespace {

const tVerbRegistration kAboutVerb{{"ABOUT", cadVerb<cadAboutCommand>}};

}  // namespace
