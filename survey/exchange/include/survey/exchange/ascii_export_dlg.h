#pragma once
// "Survey Export": the options and the user layout of an ASCII point
// export, in a wizard of three pages lying in the dialog (the file's kind
// with its decimals, filter and constants; then the delimited fields or the
// fixed columns). The pages post their buttons to the dialog, which picks
// the page that follows and, on Finish, takes the values and stores them.

#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"
#include "survey/exchange/ascii_layout.h"

class CAsciiETypeDlg;
class AsciiDelimiterDlg;
class AsciiColumnDlg;

class CAsciiExportDlg : public CDialog {
public:
    static constexpr int kResourceId = 114;
    // The wizard lies at this frame's top-left corner.
    static constexpr int kSheetFrame = 1367;
    enum Page { kTypePage = 0, kDelimitedPage = 1, kFixedPage = 2 };

    CAsciiExportDlg(CWnd* parent, const ASCII_LAYOUT& layout, const ASCII_OPTIONS& options);
    ~CAsciiExportDlg() override;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // Enter: the shown page's Next or Finish.
    void OnOK() override;

    // As Finish took them.
    const ASCII_LAYOUT& Layout() const { return m_layout; }
    const ASCII_OPTIONS& Options() const { return m_options; }
    int ShownPage() const { return m_sheet.GetActiveIndex(); }

protected:
    // The shown page's controls, then the wizard's buttons.
    CWnd* ScriptItem(int id) const override;

private:
    void ShowPage(int page);
    void Next();
    void Finish();

    ASCII_LAYOUT m_layout;
    ASCII_OPTIONS m_options;
    CPropertySheet m_sheet;
    std::unique_ptr<CAsciiETypeDlg> m_type;
    std::unique_ptr<AsciiDelimiterDlg> m_delimited;
    std::unique_ptr<AsciiColumnDlg> m_fixed;
};

// Reads the export's options ([SurveyExport] Switch and Setting) into the
// import state's options and its layouts ([SurveyImport] Delimited and
// Fixed) into layout, then shows "Survey Export" on them; on Finish the
// dialog's values come back. 1 on Finish, else 0.
int surveyAsciiExportDialog(ASCII_LAYOUT& layout);
