#pragma once
// The dialogs of two layer level checks: "Full Layer Check" (the offsets
// and the layers, heading and depth, of the check-level table; nothing
// stored in the settings) and "Tolerance Check" (the offsets, the level and
// layer tolerances and the depth check, stored as [SetOut] Tolerate).

#include <memory>

#include "shell/dialog_fields.h"
#include "shell/setout_offset_list.h"

class CBTFullCheckDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 107;
    static constexpr int kHeading = 1042, kDepth = 1034, kAddLayer = 1043, kRemoveLayer = 1044,
                         kLayers = 1045;

    // layerDepths: six depths in millimetres; offsets: ten offsets.
    CBTFullCheckDlg(CWnd* parent, double* layerDepths, double* offsets);
    ~CBTFullCheckDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void AddLayer();
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    double* m_layerDepths;
    double* m_offsets;
};

class CBTTolerateCheckDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 112;
    static constexpr int kLevelNominal = 1061, kLevelMaximum = 1062, kLayerLabel = 1391, kLayerNominal = 1063,
                         kLayerMaximum = 1064, kDepthLayerLabel = 1392, kDepthLayer = 1028,
                         kDesignedLabel = 1393, kDesignedDepth = 1034, kCheckDepth = 1065;

    // offsets: six offsets.
    CBTTolerateCheckDlg(CWnd* parent, double* offsets);
    ~CBTTolerateCheckDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableDepthCheck();
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    double* m_offsets;
};
