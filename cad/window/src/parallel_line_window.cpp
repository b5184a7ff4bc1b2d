// The window's entry to the bent-line run of the parallel line commands.

#include "cad/draw/parallel_generation.h"
#include "cad/window/cad_window.h"

int CCadWindow::gsLineArcLine() {
    return cadBentLine(*engine);
}
