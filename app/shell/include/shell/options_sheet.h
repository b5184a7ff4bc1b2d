#pragma once
// "INI File Settings": the options of the shell and of the terrain, survey,
// road, plot and report-window parts, edited on a copy read when the sheet
// is built and written back, every key, only when OK is pressed. No library
// is told: each reads its keys itself.

#include <memory>
#include <string>
#include <vector>

#include "shell/option_settings.h"
#include "shell/tree_property_sheet.h"

class COptionPage;

class COptionsSheet : public CTreePropertySheet {
public:
    static constexpr int kPageCount = 13;

    // firstPage: the page shown first; a negative index counts from the end.
    COptionsSheet(int firstPage, CWnd* parent);
    ~COptionsSheet() override;

    INT_PTR DoModal() override;
    const OptionSettings& Settings() const { return m_settings; }
    // The tree's expanded state when the sheet was destroyed.
    const std::string& ExpandState() const { return m_expandState; }
    void OnDestroy() override;
    // Help asked of the sheet itself (its tree or buttons) is the active page's.
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void AddPages();

    OptionSettings m_settings;
    std::string m_expandState;
    std::vector<std::unique_ptr<COptionPage>> m_pages;
};

// OPTIONSETTINGS: the sheet on its first page over the main frame.
void OptionSettingsCommand();
