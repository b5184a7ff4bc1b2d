#pragma once
// "SQL Where Clause": the where-clause builder on its own, over a theme whose
// attribute table gives the fields. The caller sets m_where (its record
// set's filter) before DoModal and, after IDOK, applies the edited text; the
// dialog neither runs nor checks it.

#include <string>

#include "map/records/where_builder.h"

class CTheme;

class CSQLWhereDlg : public CWhereBuilderDlg {
public:
    static constexpr int IDD = 151;

    CSQLWhereDlg(CTheme* theme, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    std::string m_where;

protected:
    // The text inserted, then the member taken from the edit.
    void Insert(const std::string& text) override;

private:
    CTheme* m_theme;
};
