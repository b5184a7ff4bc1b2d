#pragma once
// The clash dialog's controls that it reads and writes as their own kinds.

#include "cad/window/colour_button.h"
#include "core/number_edit.h"
#include "pipes/check_grid.h"
#include "pipes/clashes_dlg.h"

struct CClashesDlg::Controls {
    CFloatEdit clearance;
    CColourButton pen;
    CClashFormatGrid grid;
};
