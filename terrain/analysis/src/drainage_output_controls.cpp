/*
 * Ties a pen button, a check box and a layer list to three integers. A dialog calls Init first,
 * which attaches the controls, then passes its clicks to Clicked and takes the values back with
 * Read.
 */
#include "drainage_output_controls.h"

#include "cad_layer_names.h"
#include "platform/ui/dialog.h"

void DrainageOutputControls::Init(CDialog& dialog, int pen, int cad, int layer) {
    m_pen.SubclassDlgItem(m_ids.pen, &dialog);
    m_pen.SetPen(pen);
    m_layers.SubclassDlgItem(m_ids.layer, &dialog);
    const int count = terrainAddCadLayerNames(m_layers);
    // A stored index may no longer fit the drawing: layer 7 in a list of 5 selects entry 0.
    m_layers.SetCurSel(layer >= 0 && layer < count ? layer : 0);
    dialog.CheckDlgButton(m_ids.cad, cad != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_layers.EnableWindow(cad != 0 ? TRUE : FALSE);
}

bool DrainageOutputControls::Clicked(CDialog& dialog, int id) {
    if (id != m_ids.cad)
        return false;
    m_layers.EnableWindow(dialog.IsDlgButtonChecked(m_ids.cad) == BST_CHECKED ? TRUE : FALSE);
    return true;
}

void DrainageOutputControls::Read(CDialog& dialog, int& pen, int& cad, int& layer) const {
    pen = m_pen.GetPen();
    cad = dialog.IsDlgButtonChecked(m_ids.cad) == BST_CHECKED ? 1 : 0;
    const int selected = m_layers.GetCurSel();
    // A list without a selection reports a negative index, which is stored as layer 0.
    layer = selected >= 0 ? selected : 0;
}
