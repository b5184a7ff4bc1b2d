#pragma once
// The name, coordinate, height and surface fields of the dialogs on one
// point ("Survey Point Entry", "Point Details"), under the control numbers
// they share.

#include <initializer_list>
#include <vector>

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/dialog_template.h"

class CDialog;

struct SurveyPointFields {
    static constexpr int kName = 1113, kSurface = 1005;
    static constexpr int kY = 1038, kX = 1039, kHeight = 1040;
    static constexpr int kYLabel = 1322, kXLabel = 1323, kHeightLabel = 1324;

    // A dialog's controls: the name with its label, then besideName, the
    // coordinates, height and surface below it with their labels, then
    // buttons; in that order of tabbing.
    static std::vector<DlgControl> Controls(std::initializer_list<DlgControl> besideName,
                                            std::initializer_list<DlgControl> buttons);
    // The axis labels named as the project names them, the fields attached,
    // the coordinates and height at 0 and the surface at 1.
    void Attach(CDialog& dialog);

    CNamesEdit name;
    CFloatEdit y;
    CFloatEdit x;
    CFloatEdit height;
    CSurfaceCombo surface;
};
