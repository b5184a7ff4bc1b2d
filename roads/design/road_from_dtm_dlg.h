#pragma once
// "Extract road data from DTM": what to extract from a road surveyed into the
// terrain model, along which offsets and to which accuracies. The settings
// live in the road's design file ([RoadRehab]); OK stores them, fills the
// extraction's offsets and accuracies and keeps the four selections.

#include <memory>

#include "design/road_from_dtm.h"
#include "horizontal/alignment_dialog.h"

class CCadWindow;

class CRoadFromDTMDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 258;
    static constexpr int kSingle = 1492, kDual = 1493;
    static constexpr int kHorizontal = 1687, kVertical = 1688, kSuper = 1342, kWidths = 1343;
    static constexpr int kVerticalRounding = 1706, kSuperRounding = 1708;
    static constexpr int kVerticalTolerance = 1705, kSuperTolerance = 1707, kGradeTolerance = 1877;
    static constexpr int kLeftSuperOuter = 1684, kLeftSuperInner = 1686;
    static constexpr int kRightSuperInner = 1689, kRightSuperOuter = 1685;
    static constexpr int kVerticalOffset = 1645, kVerticalOffsetLabel = 1693;
    static constexpr int kLeftVertical = 1696, kLeftVerticalLabel = 1698;
    static constexpr int kRightVertical = 1697, kRightVerticalLabel = 1699;
    static constexpr int kSingleSketch = 1691, kDualSketch = 1695;
    static constexpr int kExtractFrom = 1701, kStoreTo = 1700;

    // OK leaves the boxes' states in selections.
    CRoadFromDTMDlg(CWnd* parent, CCadWindow* cad, CRoadFromDTM* extraction,
                    RoadFromDTMSelections& selections);
    ~CRoadFromDTMDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    struct Fields;
    bool DualChosen() const;
    void ShowRoadType();
    std::unique_ptr<Fields> m_fields;
    CCadWindow* m_cad;
    CRoadFromDTM* m_extraction;
    RoadFromDTMSelections& m_selections;
};
