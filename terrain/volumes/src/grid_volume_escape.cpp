/*
 * Reads the CAD window's abort flag; without a window, reports none.
 */
#include "grid_volume_escape.h"

#include "cad/window/cad_window.h"

bool GridEscape::AbortFlag() const {
    return m_cad != nullptr && m_cad->GetAbortFlag();
}
