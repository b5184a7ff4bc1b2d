#pragma once
// "Drawing Text Conversion": which CAD layers' texts become points (one
// layer from the list, the visible layers or all layers) and the surface the
// points go onto.

#include <cstdint>
#include <memory>

#include "survey/entry/survey_dialog.h"

class CConvertTextDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 1821;
    static constexpr int kSingleLayer = 1822, kVisibleLayers = 1823, kAllLayers = 1824, kLayerList = 1825,
                         kSurface = 1826;

    // layer: the index shown in the list; surface: the destination surface.
    CConvertTextDlg(CWnd* parent, int layer, std::uint16_t surface);
    ~CConvertTextDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // As OK took them: 0 one layer, 1 the visible layers, 2 all layers.
    int LayerMode() const { return m_mode; }
    int Layer() const { return m_layer; }
    std::uint16_t Surface() const { return m_surface; }

private:
    void ShowLayerMode();

    int m_mode = 0;
    int m_layer;
    std::uint16_t m_surface;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
