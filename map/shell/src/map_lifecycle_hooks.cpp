// The map's paint and snap hooks, handed to the database layer as the
// library loads, for it to install while a project is open.

#include "map/database/map_window_hooks.h"
#include "map/project/map_redraw.h"
#include "map/shell/map_display.h"

namespace {

[[maybe_unused]] const bool kWindowHooksSet = (mapSetWindowHooks({&mapRedraw, &MAPNearest}), true);

}  // namespace
