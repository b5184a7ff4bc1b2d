#pragma once
// The layer dialogs: "LAYERSELECTION" picks one layer, "LAYERMULTISELECTION"
// ("Set Visible Layers") sets which layers are shown.

#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;
class tLayerTable;

class CAD_EXPORT CLayerSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 134;
    static constexpr int kLayerList = 101;
    static constexpr int kNewName = 102;
    static constexpr int kLayerNameLength = 31;

    // The caption is the prompt. mayNameNew adds a field for the name of a
    // layer that is not in the list yet.
    CLayerSelectionDlg(const tLayerTable& layers, const char* prompt, CWnd* parent = nullptr,
                       bool mayNameNew = false);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The layer selected when OK was pressed, -1 for none.
    int GetChosen() const { return m_chosen; }
    // The name typed for a new layer when OK was pressed, empty for none.
    const std::string& GetNewName() const { return m_newName; }

private:
    const tLayerTable& m_layers;
    std::string m_prompt;
    bool m_mayNameNew = false;
    int m_chosen = -1;
    std::string m_newName;
};

class CAD_EXPORT CLayerMultiSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 135;
    static constexpr int kLayerList = 101;
    static constexpr int kSetCurrent = 102;
    static constexpr int kAll = 107;
    static constexpr int kCurrentOnly = 108;

    explicit CLayerMultiSelectionDlg(tDrawingDocument& engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // The line of a layer: "*" before the current layer's name, a blank before the others.
    void WriteLine(int layer, bool current);
    void SetCurrentFromList();

    tDrawingDocument& m_engine;
};
