#include "cad/input/cad_view.h"

#include "cad/store/drawing_document.h"

tCadView* cadViewOf(tDrawingDocument& document) {
    return dynamic_cast<tCadView*>(document.GetViewPort().Owner);
}
