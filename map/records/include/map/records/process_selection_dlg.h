#pragma once
// "Process Current Selection": how the objects a browser selection command
// finds combine with the theme's current selection. With nothing selected
// there is nothing to combine with: the dialog ends with OK unseen, adding.

#include <string>

#include "map/database/map_dialog.h"

class CProcessSelectionDlg : public CMapDialog {
public:
    static constexpr int IDD = 145;
    static constexpr int kAdd = 3120, kIntersect = 3121, kReplace = 3122;
    // The modes, as the buttons from kAdd count them.
    static constexpr int kAddMode = 0, kIntersectMode = 1, kReplaceMode = 2;

    explicit CProcessSelectionDlg(CWnd* parent);

    // Before DoModal.
    void SetSelection(const std::string& theme, int selected) {
        m_themeName = theme;
        m_selected = selected;
    }
    // After IDOK.
    int Mode() const { return m_mode; }
    // An object's selected flag after a command in that mode, the command
    // having found it or not.
    static int Combine(int mode, bool found, int selected) {
        if (mode == kIntersectMode)
            return found ? selected : 0;
        if (mode == kReplaceMode)
            return found ? 1 : 0;
        return found ? 1 : selected;
    }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_themeName;
    int m_selected = 0;
    int m_mode = kAddMode;
};
