#pragma once
// "Multimedia File Selection": the entries of a multimedia value in a grid
// of file and description, the row of the focus yellow and its file chosen.

#include <string>

#include "map/database/map_dialog.h"
#include "platform/grid/grid_ctrl.h"

class CMMGrid : public CGridCtrl {};

class CMMChooserDlg : public CMapDialog {
public:
    static constexpr int IDD = 143;
    static constexpr int kGrid = 3117;
    static constexpr COLORREF kChosenColour = RGB(255, 255, 0);

    explicit CMMChooserDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CMMGrid m_grid;
    std::string m_selectionList;  // set before DoModal
    std::string m_chosenFile;     // read after OK

private:
    void PaintRow(int row, COLORREF colour);
};
