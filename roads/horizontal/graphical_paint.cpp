// The figures around a PI that a graphical edit changes.

#include "horizontal/graphical_paint.h"

#include "cad/window/cad_window.h"
#include "horizontal/hor_alignment.h"
#include "shell/module_values.h"

void PaintAroundPI(CCadWindow& cad, CHorAlignment& alignment, int row, int mode) {
    const int pen = roadModules().horizontal.centreLinePen;
    cad.gsSetDrawMode(mode);
    for (int r = row - 1; r <= row + 1; ++r)
        alignment.DrawCurveArc(r, pen);
    alignment.DrawTangents(row, pen);
    cad.gsSetDrawMode(kNormalDrawMode);
}
