#pragma once
// "Road Selection": every road of the project by number and name, the
// current one selected; the chosen road is stored in roads[0] on OK. Its
// buttons rename a road and its layers, delete a road's files and copy a
// road's files to another road.

#include "platform/ui/dialog.h"

class CListBox;

class CRoadSelectDlg : public CDialog {
public:
    static constexpr int kResourceId = 167;
    static constexpr int kRoads = 1308, kEdit = 1309, kDelete = 1784, kCopy = 1759, kSections = 1836,
                         kStrings = 1834;

    // roads[0]: the road selected on opening and the one chosen on OK;
    // roads[1]: the current road.
    CRoadSelectDlg(CWnd* parent, int* roads);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    CListBox& Roads() const;
    // The selected road, 0 when none is.
    int Selected() const;
    // Selects the road's line and shows its output flags.
    void Select(int road);
    void SelectionChanged();
    void EditRoad();
    void DeleteRoad();
    void CopyRoad();
    void RefreshLine(int road);

    int* m_roads;
    int m_shown = 0;  // the road whose output flags the check boxes hold
};
