// The pen dialog offered to the DWG exchange's pen grids, which lie below the
// pen commands.
#include "cad/exchange/dwg_font_grid.h"
#include "cad/input/cad_view.h"
#include "cad/style/pen_dialog.h"

namespace {

const bool kRegistered = [] {
    cadSetDwgPenChooser([](CWnd* parent, tDrawingDocument& window, int pen) {
        return cadChoosePen(parent, cadViewOf(window), true, pen, false);
    });
    return true;
}();

}  // namespace
