#pragma once
// "Point ID Settings": the pens the ID command draws a point's own lines and
// the lines ending at it in.

#include <memory>

#include "platform/ui/dialog.h"

struct PointIdPens;

class CPointIDDlg : public CDialog {
public:
    static constexpr int kResourceId = 263;
    static constexpr int kLinePen = 1310, kShadowPen = 1311;

    // pens is shown, and changed on OK.
    CPointIDDlg(CWnd* parent, PointIdPens& pens);
    ~CPointIDDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    PointIdPens& m_pens;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// The pens back at 1 and 2, then the dialog on them: 1 on OK, 0 otherwise.
int terrainPointIDDialog();
