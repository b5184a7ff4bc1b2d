/*
 * Builds and runs three modal dialogs: the about box, and the contact and file-details dialogs it
 * opens over itself. The layouts are static templates, and the texts known only at run time are
 * filled in by the OnInitDialog methods. The about box keeps track of whether the legal notice or
 * the credits are on view and whether a version check is running. A check's reply comes back as a
 * window message, which the box passes on to its parent, and closing the box ends a check still
 * pending.
 */
#include "shell/about_box.h"

#include "about_credits.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "cad/base/all_paths.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "platform/grid/grid_ctrl.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "platform/ui/static_hyper_link.h"
#include "platform/win/profile.h"
#include "platform/win/programs.h"
#include "platform/win/system_info.h"
#include "shell/modules_file.h"
#include "shell/shell_bitmaps.h"
#include "shell/shell_host.h"
#include "shell/version_check.h"

namespace {

using A = CAboutBox;

constexpr char kWebSiteAddress[] = "https://www.vellmora.com";
constexpr char kSupportMail[] = "support@vellmora.com";

// The liability notice, one line a control.
constexpr const char* kNotice[] = {
    "Vellmora Software, its employees and its agents accept",
    "no liability for any loss or damage, direct or indirect,",
    "arising from the use of this program or its results,",
    "however caused. The user is responsible for checking",
    "every design, calculation, quantity and drawing made",
    "with the program before relying on it, and for the",
    "methods, parameters and data entered. No warranty is",
    "given that the program is free of errors or fit for a",
    "particular purpose. Use of the program is subject to",
    "its licence agreement, which limits the liability of",
    "Vellmora Software to the licence fee paid for it.",
};

// Hands the credits out to the rich-text control, piece by piece.
DWORD StreamCredits(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read) {
    // The cookie points to the count of bytes already handed out, a local of ToggleCredits that
    // lives as long as the StreamIn call. Each call copies what fits: with 10000 bytes and a
    // 4096-byte buffer the counts are 4096, 4096, 1808 and then 0, which ends the stream. The
    // return value 0 tells the control to go on.
    auto* at = reinterpret_cast<std::size_t*>(cookie);
    const std::size_t count = std::min(kCreditsDocumentSize - *at, static_cast<std::size_t>(size));
    std::memcpy(buffer, kCreditsDocument + *at, count);
    *at += count;
    *read = static_cast<LONG>(count);
    return 0;
}

// The credits control takes the same rectangle as the notice frame and starts hidden, since
// ToggleCredits swaps the two in place.
DlgTemplate AboutTemplate() {
    DlgTemplate t{A::kResourceId, "About Terravane", {}, 280, 287};
    t.controls = {
        {A::kIcon, DlgKind::Static, kProgramIcon, nullptr, 10, 10, 20, 20, SS_ICON},
        {1229, DlgKind::Static, "Terravane Analysis and Design", nullptr, 40, 10, 230, 10},
        {A::kVersionLine, DlgKind::Static, "", nullptr, 40, 22, 230, 10},
        {-1, DlgKind::Static, "Copyright (C) 1998-2013 Vellmora Software.", nullptr, 40, 34, 230, 10},
        {-1, DlgKind::Static, "Vellmora Software, telephone +44 20 7946 0321", nullptr, 40, 46, 230, 10},
        {-1, DlgKind::Static, "Login Name:", nullptr, 10, 62, 60, 10},
        {A::kLoginName, DlgKind::Static, "", nullptr, 75, 62, 195, 10},
        {-1, DlgKind::Static, "OS Info:", nullptr, 10, 74, 60, 10},
        {A::kOsText, DlgKind::Static, "", nullptr, 75, 74, 195, 10},
        {A::kNoticeFrame, DlgKind::GroupBox, "", nullptr, 10, 88, 260, 162},
        {A::kCreditsText, DlgKind::RichEdit, "", nullptr, 10, 88, 260, 162, ES_READONLY | DLG_HIDDEN},
    };
    // The count must equal the number of lines in kNotice, and the ids made here must be the range
    // kFirstNoticeLine to kLastNoticeLine that ToggleCredits walks. The lines are 13 units apart:
    // the last starts at 98 + 130 = 228 and ends at 238, above the frame's bottom at 250.
    for (int i = 0; i < 11; ++i)
        t.controls.push_back(
            {A::kFirstNoticeLine + i, DlgKind::Static, kNotice[i], nullptr, 18, 98 + 13 * i, 245, 10});
    const DlgControl buttons[] = {
        {IDOK, DlgKind::DefPushButton, "&OK", nullptr, 8, 262, 40, 16},
        {A::kFileDetails, DlgKind::PushButton, "&File Details", nullptr, 52, 262, 54, 16},
        {A::kContactUs, DlgKind::PushButton, "&Contact Us", nullptr, 110, 262, 54, 16},
        {A::kUpdateCheck, DlgKind::PushButton, "&Update Check", nullptr, 168, 262, 60, 16},
        {A::kCredits, DlgKind::PushButton, "C&redits", nullptr, 232, 262, 40, 16},
    };
    t.controls.insert(t.controls.end(), std::begin(buttons), std::end(buttons));
    return t;
}

const DlgTemplate kAboutTemplate = AboutTemplate();

const DlgTemplate kContactTemplate{
    CContactDlg::kResourceId,
    "Contact Us",
    {
        {-1, DlgKind::Static, "Web Site:", nullptr, 7, 9, 40, 8},
        {CContactDlg::kWebSite, DlgKind::Static, kWebSiteAddress, nullptr, 50, 9, 150, 8},
        {-1, DlgKind::Static, "Updates:", nullptr, 7, 25, 40, 8},
        {CContactDlg::kUpdates, DlgKind::Static, kUpdatePage, nullptr, 50, 25, 150, 8},
        {-1, DlgKind::Static, "E-Mail:", nullptr, 7, 41, 40, 8},
        {CContactDlg::kEmail, DlgKind::Static, kSupportMail, nullptr, 50, 41, 150, 8},
        {-1, DlgKind::Static, "Phone:", nullptr, 7, 57, 40, 8},
        {-1, DlgKind::Static, "+44 20 7946 0321    +44 20 7946 0322", nullptr, 50, 57, 150, 8},
        {-1, DlgKind::Static, "Fax:", nullptr, 7, 71, 40, 8},
        {-1, DlgKind::Static, "+44 20 7946 0323", nullptr, 50, 71, 150, 8},
        {IDCANCEL, DlgKind::DefPushButton, "Close", nullptr, 80, 88, 50, 14},
    },
    210,
    110,
};

const DlgTemplate kFileVersionTemplate{
    CFileVersionDlg::kResourceId,
    "File Details",
    {
        {CFileVersionDlg::kGrid, DlgKind::Static, "", nullptr, 7, 7, 172, 104},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 68, 117, 50, 14},
    },
    186,
    137,
};

// The file-details rows: the file and the build target whose version it shows (none: the program).
struct FileRow {
    const char* file;
    const char* library;
};

constexpr FileRow kFileRows[] = {
    {"Terravane.exe", nullptr},       {"CAD.dll", "CAD"},           {"Core.dll", "Core"},
    {"Projection.dll", "Projection"}, {"Toolkit.dll", "Toolkit"},   {"Turn.dll", "Turn"},
    {"Database.dll", "Database"},     {"Flowmere.dll", "Flowmere"}, {"Modalis.dll", "Modalis"},
    {"Design.dll", "Design"},         {"Output.dll", "Output"},     {"Vazuv.dll", "Vazuv"},
    {"Sewer.dll", "Sewer"},           {"Spread.dll", "Spread"},     {"Storm.dll", "Storm"},
    {"Survey.dll", "Survey"},         {"Terrain.dll", "Terrain"},   {"MAP.dll", "MAP"},
};

// "dd/mm/yyyy" of the day this file was built.
std::string BuildDate() {
    static const char* const kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* date = __DATE__;  // "Mmm dd yyyy"
    int month = 1;
    for (int i = 0; i < 12; ++i) {
        if (std::string(kMonths + 3 * i, 3) == std::string(date, 3))
            month = i + 1;
    }
    char text[32];  // room for any int atoi could give
    // For "Mar  5 2013" atoi skips the padding blank and gives 5, the month search gives 3, and
    // the year is taken as text from offset 7: "05/03/2013".
    std::snprintf(text, sizeof text, "%02d/%02d/%s", std::atoi(date + 4), month, date + 7);
    return text;
}

}  // namespace

CAboutBox::CAboutBox(CWnd* parent) : CDialog(kAboutTemplate, parent) {}

CAboutBox::~CAboutBox() = default;

std::string CAboutBox::OsText() {
    utsname system{};
    if (::uname(&system) != 0)
        return {};
    return std::string(system.sysname) + " (" + system.release + ")";
}

BOOL CAboutBox::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string version = "Version " + GetProgramVersion() + " " + BuildDate();
    SetDlgItemText(kVersionLine, version.c_str());
    // The buffer holds 31 characters and the end mark, so a longer name is cut; "Guest" stands in
    // when the file has no entry.
    char login[32] = "";
    GetPrivateProfileString("Logon", "LastLogon", "Guest", login, sizeof login,
                            GetAllPaths()->sharedSettingsFile.c_str());
    m_login = login;
    m_os = OsText();
    // The date in universal time, as the caption has always shown it.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char date[32];
    // tm_mon counts from 0 and tm_year from 1900, and day and month are padded with blanks, so 5
    // March 2013 gives " -  5/ 3/2013", added behind the template's caption.
    std::snprintf(date, sizeof date, " - %2d/%2d/%4d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900);
    std::string caption;
    GetWindowText(caption);
    SetWindowText((caption + date).c_str());
    SetDlgItemText(kLoginName, m_login.c_str());
    SetDlgItemText(kOsText, m_os.c_str());
    return TRUE;
}

// The flag is turned first and everything after it follows the new value. It has to start as true
// to match the template, where the notice shows and the credits are hidden.
void CAboutBox::ToggleCredits() {
    m_legalShown = !m_legalShown;
    const int legal = m_legalShown ? SW_SHOW : SW_HIDE;
    for (int id = kFirstNoticeLine; id <= kLastNoticeLine; ++id)
        GetDlgItem(id)->ShowWindow(legal);
    GetDlgItem(kNoticeFrame)->ShowWindow(legal);
    auto* credits = static_cast<CRichEditCtrl*>(GetDlgItem(kCreditsText));
    if (!m_legalShown) {
        std::size_t at = 0;
        EDITSTREAM stream;
        stream.dwCookie = reinterpret_cast<DWORD_PTR>(&at);
        stream.pfnCallback = &StreamCredits;
        credits->StreamIn(SF_RTF, stream);
    }
    credits->ShowWindow(m_legalShown ? SW_HIDE : SW_SHOW);
    // The button names what the next click will bring, not what is on view.
    SetDlgItemText(kCredits, m_legalShown ? "C&redits" : "&Legalese");
    Invalidate();
}

BOOL CAboutBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case kCredits:
            ToggleCredits();
            return TRUE;
        case kFileDetails: {
            CFileVersionDlg details(this);
            details.DoModal();
            return TRUE;
        }
        case kContactUs: {
            CContactDlg contact(this);
            contact.DoModal();
            return TRUE;
        }
        case kUpdateCheck: {
            // The pending flag goes with the number kept in m_check: OnDestroy needs both to end
            // this check. Without a stored Connection the value 2, auto-detect, is used.
            m_checkPending = true;
            const std::string server = VersionCheckServer();
            m_check = StartVersionCheck(coreGetDefaultInt(kVersionSection, "Connection", 2), m_hWnd,
                                        kVersionCheckReply, server.c_str(), kVersionFile, true);
            return TRUE;
        }
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

LRESULT CAboutBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kVersionCheckReply)
        return CDialog::WindowProc(message, wParam, lParam);
    // Cleared before the reply is passed on, so that OnDestroy no longer tries to end a check that
    // has already answered.
    m_checkPending = false;
    // The main frame compares and tells of news; the box tells that there is none.
    CWnd* parent = GetParent();
    // lParam is passed on untouched because it names the reply's text, which can be taken only
    // once. An answer of 1 means up to date; with no parent nothing is shown.
    if (parent != nullptr && parent->SendMessage(message, wParam, lParam) == 1)
        InfoMessage("You have the latest version of the program", m_hWnd);
    return 1;
}

// EndVersionCheck gets this box's own number, so a check started elsewhere, such as the one at
// start-up, goes on running.
void CAboutBox::OnDestroy() {
    // A check still under way ends with the box.
    if (m_checkPending)
        EndVersionCheck(m_check);
    CDialog::OnDestroy();
}

CContactDlg::CContactDlg(CWnd* parent) : CDialog(kContactTemplate, parent) {}

CContactDlg::~CContactDlg() = default;

BOOL CContactDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    std::string mail = "mailto:";
    mail += kSupportMail;
    const std::pair<int, std::string> links[] = {
        {kWebSite, kWebSiteAddress}, {kUpdates, kUpdatePage}, {kEmail, mail}};
    // The texts already stand in the template; each static control becomes a link once it is
    // subclassed. m_links owns the link objects, so they last as long as the dialog, and it must
    // have room for each entry of links. Only the mail link's target differs from the text shown,
    // by its "mailto:" prefix.
    for (std::size_t i = 0; i < std::size(links); ++i) {
        m_links[i] = std::make_unique<COXStaticHyperLink>();
        m_links[i]->SubclassDlgItem(links[i].first, this);
        m_links[i]->SetLinkTarget(links[i].second);
    }
    return TRUE;
}

CFileVersionDlg::CFileVersionDlg(CWnd* parent) : CDialog(kFileVersionTemplate, parent) {}

CFileVersionDlg::~CFileVersionDlg() = default;

BOOL CFileVersionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid = std::make_unique<CGridCtrl>();
    if (!m_grid->SubclassDlgItem(kGrid, this))
        return FALSE;
    // Read only: nothing to edit, select, drag or tip; Tab leaves the grid.
    m_grid->SetEditable(FALSE);
    m_grid->SetListMode(FALSE);
    m_grid->EnableDragAndDrop(FALSE);
    m_grid->EnableSelection(FALSE);
    m_grid->SetHandleTabKey(FALSE);
    m_grid->SetTextBkColor(RGB(255, 255, 255));
    m_grid->EnableTitleTips(FALSE);
    // Row 0 is the heading and the 18 entries of kFileRows fill rows 1 to 18, so the last of the
    // 20 rows stays blank. A table of more than 19 entries needs a larger count here.
    m_grid->SetRowCount(20);
    m_grid->SetColumnCount(2);
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(0);
    const char* const headings[] = {"File", "Version"};
    for (int column = 0; column < 2; ++column) {
        m_grid->SetItemText(0, column, headings[column]);
        m_grid->SetItemFormat(0, column, DT_CENTER | DT_WORDBREAK);
    }
    int row = 1;
    for (const FileRow& file : kFileRows) {
        const std::string version = file.library ? winLibraryFileVersion(file.library) : GetProgramVersion();
        m_grid->SetItemText(row, 0, file.file);
        m_grid->SetItemText(row, 1, version.c_str());
        // One line, vertically centred; the grid cuts what does not fit with an ellipsis.
        for (int column = 0; column < 2; ++column)
            m_grid->SetItemFormat(row, column, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        ++row;
    }
    RECT area{};
    m_grid->GetClientRect(&area);
    // The version column is made as wide as a long sample text and the file column takes the rest:
    // in a client area of 300 pixels with a sample of 110 it gets 190.
    const int versionWidth = m_grid->GetTextExtent("9.99ZZ (Build 999)").cx;
    m_grid->SetColumnWidth(1, versionWidth);
    m_grid->SetColumnWidth(0, area.right - area.left - versionWidth);
    // Multiplying before dividing keeps the factor of one and a half in whole numbers: 25 becomes
    // 37, whereas 3 / 2 on its own would be 1.
    m_grid->SetRowHeight(0, m_grid->GetRowHeight(0) * 3 / 2);
    m_grid->SetModified(FALSE);
    return TRUE;
}

// The text is empty until OnInitDialog has made the grid.
std::string CFileVersionDlg::CellText(int row, int column) const {
    return m_grid ? m_grid->GetItemText(row, column) : std::string();
}

void AboutCommand() {
    tShellHost* host = shellHost();
    // The main window as parent receives the version replies that WindowProc passes on; without a
    // host the box is given no parent.
    CAboutBox about(host ? host->MainWindow() : nullptr);
    about.DoModal();
}
