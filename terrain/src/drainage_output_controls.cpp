/*
 * Runs a pen picker, a layer list and a CAD check box inside a dialog. Init attaches the controls
 * to the dialog's items and so comes before the other calls; Clicked then keeps the layer list
 * enabled only while the box is ticked, and Read hands the three values back.
 */
#include "drainage_output_controls.h"

#include "cad/window/cad_window.h"
#include "platform/ui/dialog.h"
#include "terrain_state.h"

void DrainageOutputControls::Init(CDialog& dialog, int pen, int cad, int layer) {
    m_pen.SubclassDlgItem(m_ids.pen, &dialog);
    m_pen.SetPen(pen);
    m_layers.SubclassDlgItem(m_ids.layer, &dialog);
    int count = 0;
    if (CCadWindow* window = terrainState().cad) {
        count = window->gsGetLayerCount();
        for (int i = 0; i < count; ++i) {
            char name[64] = {};
            short visibility = 0, lock = 0, lineType = 0;
            long layerPen = 0;
            float width = 0, magnification = 0, second = 0;
            window->gsGetLayerDefIndex(static_cast<short>(i), name, &visibility, &lock, &layerPen, &lineType, &width,
                                       &magnification, &second);
            m_layers.AddString(name);
        }
    }
    // The list index stands for the layer number. With no CAD window count stays 0, so whatever
    // layer was passed falls back to entry 0.
    m_layers.SetCurSel(layer >= 0 && layer < count ? layer : 0);
    dialog.CheckDlgButton(m_ids.cad, cad != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_layers.EnableWindow(cad != 0 ? TRUE : FALSE);
}

// True only when the click was on the CAD box.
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
    // With nothing selected GetCurSel is negative, which must not leave here as a layer.
    layer = selected >= 0 ? selected : 0;
}
