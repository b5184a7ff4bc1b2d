/*
 * Holds one program-wide switch, initially 0, which callers change through the reference.
 */
#include "cad/store/defaults_autostore.h"

std::int16_t& cadDefaultsAutoStore() {
    static std::int16_t on = 0;
    return on;
}
