#pragma once
// One output group of the drainage dialogs: a pen button, the "Cad output"
// box and the list of the CAD window's layers it enables.

#include "cad/window/colour_button.h"
#include "platform/ui/controls.h"

class CDialog;

struct DrainageOutputIds {
    int pen;
    int cad;
    int layer;
};

class DrainageOutputControls {
public:
    explicit DrainageOutputControls(DrainageOutputIds ids) : m_ids(ids) {}
    // The layers in index order, the stored one chosen (the first when it is
    // not below their number), the list enabled by the box.
    void Init(CDialog& dialog, int pen, int cad, int layer);
    // True when id is this group's box, whose click enables the list.
    bool Clicked(CDialog& dialog, int id);
    void Read(CDialog& dialog, int& pen, int& cad, int& layer) const;

private:
    DrainageOutputIds m_ids;
    CColourButton m_pen;
    CComboBox m_layers;
};
