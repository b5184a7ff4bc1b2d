#pragma once
// "Query Theme": a new theme of the objects of an existing theme that
// satisfy a condition built with the where-clause builder. OK makes the
// derived theme (an empty condition keeps every object) and closes, whatever
// came of it.

#include "map/records/derived_theme_dlg.h"

class CQueryThemeDlg : public CDerivedThemeDlg {
public:
    static constexpr int IDD = 113;

    explicit CQueryThemeDlg(CWnd* parent);

    void OnOK() override;
};

// The attribute view's statement of a query: every row of the source's
// attribute table, or those of the condition.
std::string mapQueryAttribStatement(const DerivedTheme& theme, const DerivedThemeSource& source,
                                    const std::string& condition);
