#pragma once
// The fields both polyline dialogs show: the point name, the destination
// surface, break or feature lines and the maximum spacing, on the polyline
// settings.

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"

class CDialog;

struct PolyDtmFieldIds {
    static constexpr int kName = 1411, kSurface = 1413, kBreak = 1414, kFeature = 1415, kSpacing = 1416;
};

class PolyDtmFields {
public:
    // Shows the family's next name and the settings' surface, lines and spacing.
    void Init(CDialog& dialog);
    // False, the focus on the surface, when the surface is not valid.
    bool CheckSurface(CDialog& dialog);
    // Takes the name, surface, line kind and spacing into the settings.
    void Take(CDialog& dialog);

private:
    CNamesEdit m_name;
    CSurfaceCombo m_surface;
    CFloatEdit m_spacing;
};
