#pragma once
// "Trench Volumes": the manholes the volumes run between, the ground layer,
// the hard and rock layers (each taken only while its box is ticked), the
// trench layer and width, and "Set Depths" for the depth categories.

#include <memory>

#include "shell/dialog_fields.h"

class CPipeVolumeDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 158;
    static constexpr int kStart = 1019, kStop = 1104, kGround = 1247, kHardOn = 1248, kHard = 1249,
                         kRockOn = 1250, kRock = 1251, kTrench = 1252, kWidth = 1093, kSetDepths = 1253;

    explicit CPipeVolumeDlg(CWnd* parent);
    ~CPipeVolumeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableLayerBoxes();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
