#pragma once
// "Legend Name": the name a new legend is saved under, edited in a working
// copy and written back on OK only.

#include <string>

#include "map/database/map_dialog.h"

class CLegendNameDlg : public CMapDialog {
public:
    static constexpr int IDD = 157;
    static constexpr int kNameEdit = 3148;

    // name: the string edited; not owned, it must outlive the dialog.
    CLegendNameDlg(std::string* name, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string* m_name;
    std::string m_editName;
};
