#pragma once
// "Depth Categories": the thicknesses of the twenty pay depth categories in
// a table, one row each; OK stores them.

#include <memory>

#include "platform/ui/dialog.h"

class CGridWindow;

class CPipeDepthCategoryDlg : public CDialog {
public:
    static constexpr int kResourceId = 153;
    static constexpr int kGrid = 1471;

    explicit CPipeDepthCategoryDlg(CWnd* parent);
    ~CPipeDepthCategoryDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnDestroy() override;

    CGridWindow* Grid() const { return m_grid.get(); }

private:
    std::unique_ptr<CGridWindow> m_grid;
};
