#pragma once
// "Solidify Layerworks": the solidify settings. Opened locked (from the
// area/volume range dialog), its range and its base and batter layers are
// shown as handed over and cannot change. OK refuses an initial layer on the
// batter layer, asks before one below it, and stores the range and the
// Freeze keys; the base and batter layers are never stored here.

#include <memory>

#include "shell/dialog_fields.h"

class CFreezeLayerDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 205;
    static constexpr int kStart = 1278, kStop = 1279, kBaseLayer = 1021, kBatterLayer = 1022,
                         kStartLayer = 1198, kNone = 1490, kOnlyLast = 1487, kStepped = 1491, kAll = 1488,
                         kFillOnly = 1749, kLeftBatter = 1741, kRightBatter = 1742, kPicture = 1000;

    CFreezeLayerDlg(CWnd* parent, int locked);
    ~CFreezeLayerDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyEnabling();
    int ChosenOption() const;

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    int m_locked;
};
