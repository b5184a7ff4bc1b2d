#pragma once
// "Chainage Range Details" of the batter extraction: the range, the layer
// the batters are measured on and whether the section's ends are stored as
// minimum offsets. OK keeps them in the index settings, the range in the
// road's design file and the layer as the project's work layer.

#include <memory>

#include "shell/dialog_fields.h"

class CIXBatterDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 135;
    static constexpr int kStart = 1019, kStop = 1020, kLayer = 1028, kSaveLimits = 1169;

    explicit CIXBatterDetailsDlg(CWnd* parent);
    ~CIXBatterDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
