#include "map/database/map_window_hooks.h"

namespace {

MapWindowHooks& Hooks() {
    static MapWindowHooks hooks;
    return hooks;
}

}  // namespace

void mapSetWindowHooks(const MapWindowHooks& hooks) {
    Hooks() = hooks;
}

const MapWindowHooks& mapWindowHooks() {
    return Hooks();
}
