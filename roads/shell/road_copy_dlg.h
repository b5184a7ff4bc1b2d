#pragma once
// "Copy <road> to...": the road a road's files are copied to, chosen from
// the list of every road; the source road is chosen on opening.

#include <string>

#include "platform/ui/dialog.h"

class CRoadCopyDlg : public CDialog {
public:
    static constexpr int kResourceId = 274;
    static constexpr int kTarget = 1715;

    CRoadCopyDlg(CWnd* parent, const std::string& sourceName, int sourceRoad);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // The road chosen on OK; 0 when none was, or the dialog was cancelled.
    int Target() const { return m_target; }

private:
    std::string m_caption;
    int m_source;
    int m_target = 0;
};
