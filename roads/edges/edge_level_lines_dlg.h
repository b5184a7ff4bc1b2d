#pragma once
// "Edge Level lines": the pens of the road window's two edge graphs (the
// superelevation graph's edge lines, the width graph's break points), the
// spacing between the graphs and the text height. OK takes the pens and the
// text height into the edge state and writes all of it to the settings.

#include <memory>

#include "platform/ui/dialog.h"

class EdgeLevelLinesDlg : public CDialog {
public:
    static constexpr int kResourceId = 243;
    static constexpr int kLeftEdge = 1640, kRightEdge = 1641, kShoulder = 1642, kMedian = 1643, kPivot = 1644,
                         kCentre = 1645, kPivotLabel = 1646, kMedianLabel = 1647, kSpacing = 1648,
                         kTextHeight = 1846;
    // The buttons in the order of the pens' setting.
    static constexpr int kPenButtons[6] = {kLeftEdge, kRightEdge, kShoulder, kCentre, kMedian, kPivot};

    explicit EdgeLevelLinesDlg(CWnd* parent);
    ~EdgeLevelLinesDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
