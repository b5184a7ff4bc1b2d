#pragma once
// "Select ODBC Project": the machine's ODBC data sources in a combo box, or a
// new name typed in it for a project to be created.

#include <string>

#include "map/database/map_dialog.h"

class CSelSourceDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 132, kSources = 3085;
    // The name handed back on Cancel.
    static constexpr const char* kNoneChosen = "NONE_CHOSEN";

    explicit CSelSourceDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A listed source, or a typed name (new unless a listed one equals it,
    // case ignored); an empty name keeps the dialog open.
    void OnOK() override;
    void OnCancel() override;

    // Set before the dialog runs.
    std::string m_caption = "Select ODBC Project";
    // The chosen or typed name; empty until then.
    std::string m_source;
    // 1 when the typed name is not among the listed sources.
    int m_newSource = 0;
};
