#pragma once
// "About Terravane": the program's name, version and build date, the user,
// the operating system and the liability notice, which the credits can
// replace; from it the file details, the contact dialog and a version check
// on demand. "Contact Us" and "File Details" are its two small dialogs.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CAboutBox : public CDialog {
public:
    static constexpr int kResourceId = 100;
    static constexpr int kFileDetails = 1221, kVersionLine = 1230, kContactUs = 1301, kUpdateCheck = 1335;
    static constexpr int kCredits = 1875, kNoticeFrame = 1432, kFirstNoticeLine = 1434,
                         kLastNoticeLine = 1444;
    static constexpr int kIcon = 1433, kCreditsText = 1445, kLoginName = 1464, kOsText = 1491;

    explicit CAboutBox(CWnd* parent);
    ~CAboutBox() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // The running system's name and release, "Linux (6.1.0-17-amd64)"; empty when unknown.
    static std::string OsText();
    bool LegalTextShown() const { return m_legalShown; }

private:
    void ToggleCredits();

    std::string m_login;
    std::string m_os;
    bool m_legalShown = true;
    bool m_checkPending = false;
    unsigned m_check = 0;
};

class COXStaticHyperLink;

class CContactDlg : public CDialog {
public:
    static constexpr int kResourceId = 234;
    static constexpr int kWebSite = 1304, kUpdates = 1305, kEmail = 1306;

    explicit CContactDlg(CWnd* parent);
    ~CContactDlg() override;
    BOOL OnInitDialog() override;

private:
    // The web site, the update page and the mail address, each a link.
    std::unique_ptr<COXStaticHyperLink> m_links[3];
};

class CGridCtrl;

class CFileVersionDlg : public CDialog {
public:
    static constexpr int kResourceId = 201;
    static constexpr int kGrid = 1210;

    explicit CFileVersionDlg(CWnd* parent);
    ~CFileVersionDlg() override;

    BOOL OnInitDialog() override;
    // The grid's text at a row and column, for tests.
    std::string CellText(int row, int column) const;
    const CGridCtrl* Grid() const { return m_grid.get(); }

private:
    std::unique_ptr<CGridCtrl> m_grid;
};

// ABOUT: the about box over the main frame.
void AboutCommand();
