#pragma once
// "Select Range Table": one of the range tables a theme's table of range
// tables lists, to be loaded into its legend.

#include <string>

#include "map/database/map_dialog.h"

class CSelectRangeTableDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 154, kRangeTables = 3138;

    explicit CSelectRangeTableDlg(CWnd* parent);

    // Lists the first value of every row of the per-user table of range
    // tables m_listName (blank ones left out), sorted, the first selected;
    // ends as cancelled when the file cannot be opened.
    BOOL OnInitDialog() override;
    // Without a selection nothing happens.
    void OnOK() override;

    // Set before the dialog runs.
    std::string m_listName;
    // The range table chosen on OK.
    std::string m_rangeTableName;
};
