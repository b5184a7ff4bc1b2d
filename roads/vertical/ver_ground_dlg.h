#pragma once
// "Ground Line Details": the long section's four ground lines (a layer's
// offset, or a point code on it), its twenty user lines in a grid, and
// whether it shows the criteria's grade limits and the crossing pipes.
// Taken on OK into the vertical values, the project's [VertCurve] Line1 to
// Line4 and [LongSection] VertAlignFlag, and the design file's [UserLines].

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CGridWindow;
struct GroundLine;
struct UserLine;

// A ground line as [VertCurve] LineN holds it: on, pen, value, layer, height.
std::string verticalGroundLineText(const GroundLine& line);
// A user line as a [UserLines] row holds it.
std::string verticalUserLineRow(const UserLine& line);

class CVerGroundDlg : public CDialog {
public:
    static constexpr int kResourceId = 175;
    struct LineControls {
        int on, layer, plc, plcValue, offset, height, pen;
    };
    static constexpr LineControls kLines[4] = {
        {1298, 1341, 1378, 1342, 1343, 1355, 1370},
        {1345, 1344, 1379, 1346, 1347, 1356, 1371},
        {1299, 1348, 1380, 1349, 1350, 1357, 1372},
        {1352, 1351, 1381, 1353, 1354, 1358, 1373},
    };
    static constexpr int kGrid = 1471, kGradeLimits = 1721, kCrossingPipes = 1722, kCrossingPen = 1786;
    static constexpr int kTieIns = 1844, kTieInPen = 1787;
    // The grid's columns.
    static constexpr int kPlot = 1, kFromChainage = 2, kFromElevation = 3, kToChainage = 4, kToElevation = 5,
                         kPenColumn = 6;

    explicit CVerGroundDlg(CWnd* parent);
    ~CVerGroundDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    CGridWindow* Grid() const { return m_grid.get(); }

private:
    void OnPlc(int line);
    void OnCrossingPipes();
    void ShowPenColour(long row);
    void OnCellChanged(long row, int col);
    void OnCellRightClick(long row, int col);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<CGridWindow> m_grid;
};
