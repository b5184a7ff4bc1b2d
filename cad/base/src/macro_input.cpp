/*
 * Lets another module supply the test for waiting macro input; until a query is registered, or
 * after null is, the answer is false.
 */
#include "cad/base/macro_input.h"

namespace {

bool (*registeredQuery)() = nullptr;

}  // namespace

void cadSetMacroInputQuery(bool (*inputPending)()) {
    registeredQuery = inputPending;
}

bool cadMacroInputPending() {
    return registeredQuery != nullptr && registeredQuery();
}
