#pragma once
// "Parallel Pipeline Details": the depth of the pipes below the ground, the
// ground layer and the chainage Parallel Pipes starts from.

#include <memory>

#include "shell/dialog_fields.h"

class CPipeParallelDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 156;
    static constexpr int kDepth = 1034, kLayer = 1028, kStart = 1243;

    explicit CPipeParallelDlg(CWnd* parent);
    ~CPipeParallelDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
