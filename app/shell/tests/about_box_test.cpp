// The about box: its version line, user and operating system, the credits
// and the notice in turn, the file details of every module, and a version
// check started from it.

#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/defaults.h"
#include "kept_picture.h"
#include "local_http_server.h"
#include "map/database/map_app.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/grid/grid_ctrl.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "platform/ui/window_pixels.h"
#include "shell/about_box.h"
#include "shell/shell_bitmaps.h"
#include "shell/version_check.h"
#include "shell_fixture.h"

namespace {

// Copies what the box shows while it is open, so that a test can still examine it after DoModal
// has returned.
class WatchedAbout : public CAboutBox {
public:
    using CAboutBox::CAboutBox;
    BOOL OnInitDialog() override {
        const BOOL result = CAboutBox::OnInitDialog();
        GetWindowText(caption);
        version = GetDlgItemText(kVersionLine);
        login = GetDlgItemText(kLoginName);
        os = GetDlgItemText(kOsText);
        return result;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The base class handles the click first; the button text and the notice state recorded
        // below are therefore those after the switch.
        const BOOL result = CAboutBox::OnCommand(wParam, lParam);
        if (LOWORD(wParam) == kCredits) {
            creditsButton.push_back(GetDlgItemText(kCredits));
            noticeShown.push_back(LegalTextShown());
        }
        return result;
    }
    std::string GetDlgItemText(int id) const {
        std::string text;
        GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    std::string caption, version, login, os;
    std::vector<std::string> creditsButton;
    std::vector<bool> noticeShown;
};

// Reads the grid during OnInitDialog, since it is examined only after the dialog has closed.
class WatchedDetails : public CFileVersionDlg {
public:
    using CFileVersionDlg::CFileVersionDlg;
    BOOL OnInitDialog() override {
        const BOOL result = CFileVersionDlg::OnInitDialog();
        // Twenty rows are read though the heading and the modules take up rows 0 to 18, so that
        // the test also sees an empty row after the last module.
        for (int row = 0; row < 20; ++row)
            rows.push_back(CellText(row, 0) + "|" + CellText(row, 1));
        const CGridCtrl& grid = *Grid();
        readOnly = !grid.IsEditable() && !grid.GetListMode() && !grid.IsSelectable();
        background = grid.GetTextBkColor();
        headingFormat = grid.GetItemFormat(0, 1);
        // Row 0 holds the headings; row 7 stands for the ordinary rows.
        cellFormat = grid.GetItemFormat(7, 0);
        fixedRows = grid.GetFixedRowCount();
        fixedColumns = grid.GetFixedColumnCount();
        return result;
    }
    std::vector<std::string> rows;
    bool readOnly = false;
    COLORREF background = 0;
    UINT headingFormat = 0, cellFormat = 0;
    int fixedRows = -1, fixedColumns = -1;
};

class AboutTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        Frame();
        // Answers left from an earlier test must not reach the dialogs of this one.
        uiClearAnswers();
    }
};

}  // namespace

TEST_F(AboutTest, ShowsTheVersionTheUserAndTheCreditsInTurn) {
    // The login name is expected from this file, so it has to be written before the box opens.
    std::ofstream(GetAllPaths()->sharedSettingsFile) << "[Logon]\nLastLogon=Surveyor Two\n";
    // Queued before DoModal, which would otherwise wait for a user. The two presses of 1875 make
    // the two entries expected in creditsButton and noticeShown, and the last press closes the
    // box.
    uiQueueAnswer(IDOK, "press 1875; press 1875; press 1");
    WatchedAbout about(&Frame());
    EXPECT_EQ(about.DoModal(), IDOK);
    // rfind with position 0 matches only at the start, so whatever follows the build is left
    // unchecked; the failure message prints the whole line.
    EXPECT_EQ(about.version.rfind("Version 6.50 (Build 19) ", 0), 0u) << about.version;
    EXPECT_EQ(about.login, "Surveyor Two");
    // The system the program runs on, by its own name, not a Windows family's.
    utsname system{};
    ASSERT_EQ(::uname(&system), 0);
    EXPECT_EQ(about.os, std::string(system.sysname) + " (" + system.release + ")");
    EXPECT_EQ(about.caption.rfind("About Terravane - ", 0), 0u) << about.caption;
    // The button names what the next press will show: after the first press the credits are
    // visible and it offers the notice, after the second the reverse.
    EXPECT_EQ(about.creditsButton, (std::vector<std::string>{"&Legalese", "C&redits"}));
    EXPECT_EQ(about.noticeShown, (std::vector<bool>{false, true}));
}

TEST_F(AboutTest, TheCreditsAreRichTextBesideTheProgramsIcon) {
    // Registered before the box is created, so that its icon can be found.
    RegisterShellBitmaps();
    CAboutBox about(&Frame());
    ASSERT_TRUE(about.Create(&Frame()));
    about.ShowWindow(SW_SHOW);
    PeekAndPump();
    // The icon static shows icon 10.
    CBitmap icon;
    ASSERT_TRUE(AfxLoadIconPicture(icon, kProgramIcon));
    CBitmap shown;
    ASSERT_TRUE(uiCopyWindowPixels(*about.GetDlgItem(CAboutBox::kIcon), shown));
    CDC iconDc, shownDc;
    iconDc.CreateCompatibleDC(nullptr);
    iconDc.SelectObject(&icon);
    shownDc.CreateCompatibleDC(nullptr);
    shownDc.SelectObject(&shown);
    // Four points spread from 0,0 to 31,31 are compared with the picture loaded directly, which
    // serves as the expected image.
    for (const POINT at : {POINT{0, 0}, POINT{16, 8}, POINT{5, 25}, POINT{31, 31}})
        EXPECT_EQ(shownDc.GetPixel(at.x, at.y), iconDc.GetPixel(at.x, at.y)) << at.x << "," << at.y;

    auto* credits = static_cast<CRichEditCtrl*>(about.GetDlgItem(CAboutBox::kCreditsText));
    EXPECT_FALSE(credits->IsWindowVisible());
    // The same message a real click sends: the control id in the low word and the notification in
    // the high word.
    about.SendMessage(WM_COMMAND, static_cast<WPARAM>(CAboutBox::kCredits | (BN_CLICKED << 16)), 0);
    EXPECT_TRUE(credits->IsWindowVisible());
    EXPECT_FALSE(about.GetDlgItem(CAboutBox::kFirstNoticeLine)->IsWindowVisible());
    EXPECT_FALSE(about.GetDlgItem(CAboutBox::kNoticeFrame)->IsWindowVisible());
    std::string text;
    credits->GetWindowText(text);
    EXPECT_EQ(text.rfind("Terravane Analysis and Design\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("LibreDWG"), std::string::npos);
    EXPECT_NE(text.find("Copyright \xC2\xA9 1998\xE2\x80\x93"
                        "2013"),
              std::string::npos);
    EXPECT_EQ(text.find("\\"), std::string::npos) << "no control word shows";
    CHARFORMAT title;
    credits->SetSel(0, 1);
    credits->GetSelectionCharFormat(title);
    EXPECT_EQ(title.dwEffects & CFE_BOLD, CFE_BOLD);
    CHARFORMAT names;
    // The control counts characters, and a paragraph break as one.
    long position = 0;
    const std::string before = text.substr(0, text.find("Alasdair"));
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto byte = static_cast<unsigned char>(before[i]);
        if ((byte & 0xC0) != 0x80 && byte != '\r')
            ++position;
    }
    // The first character of the names must be plain, unlike the title checked above.
    credits->SetSel(position, position + 1);
    credits->GetSelectionCharFormat(names);
    EXPECT_EQ(names.dwEffects & CFE_BOLD, 0u);
    // A second click has to bring the notice back and hide the credits.
    about.SendMessage(WM_COMMAND, static_cast<WPARAM>(CAboutBox::kCredits | (BN_CLICKED << 16)), 0);
    EXPECT_FALSE(credits->IsWindowVisible());
    EXPECT_TRUE(about.GetDlgItem(CAboutBox::kLastNoticeLine)->IsWindowVisible());
    about.DestroyWindow();
}

TEST_F(AboutTest, TheContactLinksOpenTheSiteTheUpdatesAndAMail) {
    // The desktop's opener, standing in: it notes what it is asked to open.
    const std::filesystem::path bin = m_folder / "bin";
    const std::filesystem::path log = m_folder / "opened.txt";
    std::filesystem::create_directories(bin);
    // The script appends its first argument to the log, one line for each call.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> '" << log.string() << "'\n";
    // A new file has no execute permission, and without it the script could not be run.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The old value is kept so that it can be put back after the dialog; bin goes in front of it,
    // so this xdg-open is found before any installed one.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    uiQueueAnswer(IDCANCEL, "click 1304; click 1305; click 1306; press 2");
    CContactDlg contact(&Frame());
    contact.DoModal();
    ::setenv("PATH", path.c_str(), 1);
    std::vector<std::string> opened;
    // The openers run as programs of their own and may finish after the dialog closes. The log is
    // read afresh every 50 ms, for about five seconds at most, until it has three lines; clearing
    // the list first keeps lines from being counted twice.
    for (int wait = 0; wait < 100 && opened.size() < 3; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        opened.clear();
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            opened.push_back(line);
    }
    std::sort(opened.begin(), opened.end());  // three programs, in any order
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://www.vellmora.com", "https://www.vellmora.com/downloads",
                                        "mailto:support@vellmora.com"}));
}

TEST_F(AboutTest, FileDetailsListEveryModule) {
    uiQueueAnswer(IDOK, "press 1");
    WatchedDetails details(&Frame());
    details.DoModal();
    // Stops the test here if the count is wrong, before the rows are indexed.
    ASSERT_EQ(details.rows.size(), 20u);
    EXPECT_EQ(details.rows[0], "File|Version");
    EXPECT_EQ(details.rows[1], "Terravane.exe|6.50 (Build 19)");
    EXPECT_EQ(details.rows[3], "Core.dll|6.5.0.0");
    EXPECT_EQ(details.rows[6], "Turn.dll|Unknown");  // a library without a version block
    EXPECT_EQ(details.rows[18], "MAP.dll|" + mapGetAppVersion());
    // Rules out the case where the line above passes only because both sides say Unknown.
    EXPECT_NE(details.rows[18], "MAP.dll|Unknown");
    // Both cells are empty, so MAP.dll in row 18 is the last module listed.
    EXPECT_EQ(details.rows[19], "|");
    EXPECT_TRUE(details.readOnly);
    EXPECT_EQ(details.background, RGB(255, 255, 255));
    EXPECT_EQ(details.headingFormat, DT_CENTER | DT_WORDBREAK);
    EXPECT_EQ(details.cellFormat, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(details.fixedRows, 1);
    EXPECT_EQ(details.fixedColumns, 0);
}

TEST_F(AboutTest, AnUpdateCheckSaysWhenThereIsNothingNew) {
    // Answers with the version and build the program itself has, for which CompareVersions finds
    // nothing new.
    LocalHttpServer server(LocalHttpServer::Ok("Version 6.50 (Build 19)\r\n"));
    coreSetDefault(kVersionSection, "Server", server.Server().c_str());
    // Connection 1 goes straight to the fetch, without the probe that connection 2 makes first.
    coreSetDefaultInt(kVersionSection, "Connection", 1);
    CAboutBox about(&Frame());
    about.Create(&Frame());
    about.SendMessage(WM_COMMAND, MAKELONG(CAboutBox::kUpdateCheck, BN_CLICKED), 0);
    bool told = false;
    // The reply comes from a worker thread as a posted message, so the loop must pump messages for
    // it to be handled. It gives up after 400 rounds of 5 ms, about two seconds.
    for (int i = 0; i < 400 && !told; ++i) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (const ModalRecord& record : uiModalRecords())
            told = told || record.text == "You have the latest version of the program";
    }
    EXPECT_TRUE(told);
    about.DestroyWindow();
}

TEST_F(AboutTest, APictureOfTheAboutBox) {
    RegisterShellBitmaps();  // the program's icon
    CAboutBox about(&Frame());
    ASSERT_TRUE(about.Create(&Frame()));
    about.ShowWindow(SW_SHOW);
    // Pending messages are handled first, so that the box has been painted when its picture is
    // taken.
    PeekAndPump();
    tKeepPicture(about, "about_box.png", 4000u);
    // The box was made with Create and not DoModal, so the test has to destroy it itself.
    about.DestroyWindow();
}
