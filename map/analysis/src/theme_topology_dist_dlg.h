#pragma once
// "Node Separation": how far apart two end vertices may lie on either axis
// and still count as one node.

#include <memory>

#include "map/database/map_dialog.h"

class CFloatEdit;

class CTopoDistDlg : public CMapDialog {
public:
    static constexpr int IDD = 112;
    static constexpr int kSeparation = 3041;
    static constexpr double kLargest = 100;

    explicit CTopoDistDlg(CWnd* parent);
    ~CTopoDistDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 0 until OK takes the entered value.
    double m_separation = 0;

private:
    std::unique_ptr<CFloatEdit> m_separationEdit;
};
