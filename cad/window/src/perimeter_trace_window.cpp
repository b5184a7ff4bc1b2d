// The window's settings of the automatic perimeter (the prompt's wording and
// whether a pick that finds no line is reported), given to the tracer.

#include "cad/draw/perimeter_entry.h"
#include "cad/input/cad_view.h"
#include "cad/window/cad_window.h"

namespace {

const bool kRegistered = [] {
    cadSetAutoPerimeterFlagsQuery([](tCadEngine& engine) {
        tAutoPerimeterFlags flags;
        if (auto* window = dynamic_cast<CCadWindow*>(cadViewOf(engine))) {
            flags.outsidePrompt = window->gsGetAutoperimPromptFlag();
            flags.reportErrors = window->AutoPerimErrorsReported();
        }
        return flags;
    });
    return true;
}();

}  // namespace
