#pragma once
// "Table Join": a new theme whose attribute rows are an existing theme's rows
// joined with the rows of another table of the project under a condition,
// and whose objects are the theme's objects that take part. The builder has
// a field button for each side; fields go in qualified by their table.

#include <string>

#include "map/records/derived_theme_dlg.h"

class CSQLJoinDlg : public CDerivedThemeDlg {
public:
    static constexpr int IDD = 125, kTables = 3059;

    explicit CSQLJoinDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    const std::string& JoinedTable() const { return m_joinedTable; }

protected:
    // Brackets doubled by a field name bracketed twice made single.
    void Insert(const std::string& text) override;

private:
    void OnTableChanged();
    // False, the dialog staying open, only for an empty condition.
    bool MakeJoinTheme();

    std::string m_joinedTable;
};

// The attribute view's statement of a join: every pair of a source row and a
// joined row that satisfies the condition.
std::string mapJoinAttribStatement(const DerivedTheme& theme, const DerivedThemeSource& source,
                                   const std::string& joinedTable, const std::string& condition);
// "[[" as "[" and "]]" as "]" until none is left, outside the quoted literals
// and the names between double or back quotes (whose text is their own).
std::string mapSingleBrackets(const std::string& text);
