#pragma once
// The wizard's pages. Each reaches the wizard as the sheet it lies in.

#include "core/number_edit.h"
#include "core/fixed_list.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/property_sheet.h"

class CPipeImportMain;

class CPipeImportPage : public CPropertyPage {
public:
    CPipeImportPage(const DlgTemplate& pageTemplate, const char* helpTopic);
    BOOL OnHelpInfo(void* helpInfo) override;

protected:
    CPipeImportMain& Wizard() const;
    void ShowButtons(DWORD buttons);

private:
    const char* m_helpTopic;
};

// Page 0: the file's layout, the constants, and the first lines.
class CPipeImportSetupDlg : public CPipeImportPage {
public:
    static constexpr int kResourceId = 450;
    static constexpr int kDelimited = 1050, kFixed = 1051, kDelimiter = 1063, kApply = 1066;
    static constexpr int kFirstLabel = 1322, kFirstConstant = 1056;  // three of each
    static constexpr int kAdd = 1059, kMultiply = 1060, kSave = 1035, kPreview = 1399;

    CPipeImportSetupDlg();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableConstants();

    CIntEdit m_delimiter;
    CFloatEdit m_constants[3];
    CFont m_font;
};

// Page 1: the column breaks of a fixed-column file, clicked on its lines.
class CPipeImportFixDlg : public CPipeImportPage {
public:
    static constexpr int kResourceId = 452;
    static constexpr int kList = 1863;

    CPipeImportFixDlg();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    CFixedList& List() { return m_list; }

private:
    CFixedList m_list;
    CFont m_font;
};

// Page 2: the field kind of each column, chosen from its heading.
class CPipeImportDLMDlg : public CPipeImportPage {
public:
    static constexpr int kResourceId = 451;
    static constexpr int kList = 2029;
    static constexpr UINT kFirstKindCommand = 10000;

    CPipeImportDLMDlg();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Kind k chosen for column c from the heading's menu.
    void ChooseKind(int kind, int column);

private:
    void ShowLines();
    void Heading(int column, const std::string& text);

    CListCtrl m_list;
    bool m_columnsMade = false;
};

// The heading a kind gives its column on page 2, and its menu text.
std::string pipeImportKindHeading(int kind);
std::string pipeImportKindMenuText(int kind);
