#include "cad/base/debug_switches.h"

tDebugSwitches& cadDebugSwitches() {
    static tDebugSwitches switches;
    return switches;
}
