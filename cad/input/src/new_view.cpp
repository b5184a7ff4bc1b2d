#include "cad/input/new_view.h"

namespace {

tNewViewRequest gRequest = nullptr;

}  // namespace

void cadSetNewViewRequest(tNewViewRequest request) {
    gRequest = request;
}

tCadView* cadRequestNewView() {
    return gRequest != nullptr ? gRequest() : nullptr;
}
