#pragma once
// "Intersection Layout Details": the four layout points edited one at a
// time. "Update" writes the fields into the selected point (its ordinates
// looked up by name while both are 0) and stays written even when the
// dialog is cancelled; OK marks the layout changed and to be calculated.

#include <memory>

#include "shell/dialog_fields.h"

struct LAYOUTPOINT;

class CIntLayoutDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 131;
    // The element radio buttons, in the order of the layout points.
    static constexpr int kMainLeft = 1151, kMainRight = 1152, kIntersection = 1153, kIntersectingRoad = 1154;
    static constexpr int kName = 1111;
    static constexpr int kFirstLabel = 1406, kFirst = 1114, kSecondLabel = 1407, kSecond = 1115;
    static constexpr int kHeightLabel = 1413, kHeight = 1155;
    static constexpr int kWidthLeftLabel = 1414, kWidthLeft = 1156, kWidthRightLabel = 1415,
                         kWidthRight = 1157;
    static constexpr int kGradeLeftLabel = 1416, kCrossfallLeft = 1158, kGradeRightLabel = 1417,
                         kCrossfallRight = 1159;
    static constexpr int kUpdate = 1160;

    // points: the four layout points, written by "Update".
    CIntLayoutDlg(CWnd* parent, LAYOUTPOINT* points);
    ~CIntLayoutDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The index of the element the fields show.
    int Selected() const { return m_selected; }

private:
    struct Fields;
    void Select(int index);
    void Update();

    std::unique_ptr<Fields> m_fields;
    LAYOUTPOINT* m_points;
    int m_selected = 0;
};
