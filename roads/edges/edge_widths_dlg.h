#pragma once
// "Single Carriageway Width" and "Dual Carriageway Width": the chainage and
// widths of one point of the width graph, edited in the caller's record
// around a sketch of the cross section. Between the first and the last
// width point (interpolation allowed) a width may be left to the points
// either side: its "Auto Interpolate" box is checked, its edit shows the
// interpolated value and OK stores the blank mark for it. Cancel leaves
// the record as it was.

#include <memory>
#include <span>

#include "horizontal/road_elements.h"
#include "platform/ui/dialog.h"

// One width of the dialog: its edit, its box, the record's field and tip.
struct EdgeWidthField {
    int edit;
    int box;
    double EdgePointData::*value;
    const char* tip;
};

class CEdgeWidthsDlg : public CDialog {
public:
    ~CEdgeWidthsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    CEdgeWidthsDlg(const DlgTemplate& layout, CWnd* parent, EdgePointData* point,
                   const EdgePointData& interpolated, int interpolate, std::span<const EdgeWidthField> fields,
                   int chainageId, double chainageLimit, const char* chainageTip, int picture);

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    EdgePointData* m_point;
    EdgePointData m_interpolated;
    int m_interpolate;
    std::span<const EdgeWidthField> m_widths;
    int m_chainageId;
    double m_chainageLimit;
    const char* m_chainageTip;
    int m_picture;
};

class CEdgeSingleWidthsDlg : public CEdgeWidthsDlg {
public:
    static constexpr int kResourceId = 250;
    static constexpr int kChainage = 1657, kLeft = 1655, kRight = 1656, kLeftAuto = 1910, kRightAuto = 1911,
                         kPicture = 1658;

    CEdgeSingleWidthsDlg(CWnd* parent, EdgePointData* point, EdgePointData interpolated, int interpolate);
    BOOL OnHelpInfo(void* helpInfo) override;
};

class CEdgeDualWidthsDlg : public CEdgeWidthsDlg {
public:
    static constexpr int kResourceId = 244;
    static constexpr int kChainage = 1657, kLeftClPivot = 1649, kRightClPivot = 1650, kLeftPivotSbp = 1651,
                         kRightPivotSbp = 1652, kLeftPivotMbp = 1653, kRightPivotMbp = 1654;
    static constexpr int kLeftClPivotAuto = 1915, kRightClPivotAuto = 1916, kLeftPivotSbpAuto = 1917,
                         kRightPivotSbpAuto = 1914, kLeftPivotMbpAuto = 1912, kRightPivotMbpAuto = 1913,
                         kPicture = 1658;

    CEdgeDualWidthsDlg(CWnd* parent, EdgePointData* point, EdgePointData interpolated, int interpolate);
    BOOL OnHelpInfo(void* helpInfo) override;
};
