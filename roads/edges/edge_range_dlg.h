#pragma once
// "Range Details" of the edge levels: the chainage range, the road layer
// that receives the sections and, for generation (mode 1), the depth below
// the vertical alignment and whether the kerbs are subtracted. It shows and
// sets the edge module's values; a start above the stop is refused.

#include <memory>

#include "platform/ui/dialog.h"

class CEdgeRangeDetailsDlg : public CDialog {
public:
    static constexpr int kResourceId = 118;
    static constexpr int kStart = 1019, kStop = 1020, kDepth = 1034, kDepthLabel = 1895, kLayer = 1028,
                         kSubtractKerbs = 1963;

    CEdgeRangeDetailsDlg(CWnd* parent, int mode);
    ~CEdgeRangeDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    int m_mode;
};
