/*
 * Keeps one replaceable dialog function, supplied from outside; without one, or with a null
 * record, running it gives -1.
 */
#include "cad/macro/text_defaults_dialog.h"

namespace {

tTextDefaultsDialog gDialog = nullptr;

}  // namespace

int cadTextDefaultsDialog(std::uint8_t* record) {
    return gDialog != nullptr && record != nullptr ? gDialog(record) : -1;
}

tTextDefaultsDialog cadSetTextDefaultsDialog(tTextDefaultsDialog dialog) {
    const tTextDefaultsDialog previous = gDialog;
    gDialog = dialog;
    return previous;
}

bool cadHasTextDefaultsDialog() {
    return gDialog != nullptr;
}
