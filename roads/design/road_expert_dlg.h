#pragma once
// "Road Expert": the eight design steps with what is done, what to do next
// and which steps show their input dialogs. It opens on the road's
// [Vazuv] AutoList and AutoEdit and on what the road already holds; OK
// writes the two lists back and gives the step the run ends before.

#include "shell/dialog_fields.h"
#include "shell/process_flags.h"

class CRoadAutoDesignDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 241;
    // One id per step 0 to 7 in each column.
    static constexpr int kLabel[kRoadSteps] = {1621, 1622, 1628, 1623, 1624, 1625, 1626, 1627};
    static constexpr int kStatus[kRoadSteps] = {1614, 1615, 1629, 1616, 1617, 1618, 1619, 1620};
    static constexpr int kDoNext[kRoadSteps] = {1606, 1607, 1608, 1609, 1610, 1611, 1612, 1613};
    static constexpr int kEditData[kRoadSteps] = {1630, 1631, 1632, 1633, 1634, 1635, 1636, 1637};
    static constexpr int kDontInterrupt = 1868;

    // Opens for a run ending before step end; OK sets end to the step the
    // chosen steps end before, Cancel leaves it.
    CRoadAutoDesignDlg(CWnd* parent, int& end);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void DoNextClicked(int step);
    void DontInterruptClicked();
    int& m_end;
};
