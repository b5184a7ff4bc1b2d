#pragma once
// "Super Details": the chainage, rounding and two crossfalls of one point
// of the crossfall graph, edited in the caller's record; OK writes them
// into it, Cancel leaves it as it was.

#include <memory>

#include "platform/ui/dialog.h"

struct EdgePointData;

class CEdgePointDetailsDlg : public CDialog {
public:
    static constexpr int kResourceId = 242;
    static constexpr int kChainage = 1243, kRound = 1639, kLeftGrade = 1084, kRightGrade = 1085;

    CEdgePointDetailsDlg(CWnd* parent, EdgePointData* point);
    ~CEdgePointDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    EdgePointData* m_point;
};
