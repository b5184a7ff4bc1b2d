#include "map/database/map_theme_hooks.h"

namespace {

MapIndexHooks& IndexHooks() {
    static MapIndexHooks hooks;
    return hooks;
}

MapThemeHooks& ThemeHooks() {
    static MapThemeHooks hooks;
    return hooks;
}

MapRegistryHooks& RegistryHooks() {
    static MapRegistryHooks hooks;
    return hooks;
}

}  // namespace

void mapSetIndexHooks(const MapIndexHooks& hooks) {
    IndexHooks() = hooks;
}

const MapIndexHooks& mapIndexHooks() {
    return IndexHooks();
}

void mapSetThemeHooks(const MapThemeHooks& hooks) {
    ThemeHooks() = hooks;
}

const MapThemeHooks& mapThemeHooks() {
    return ThemeHooks();
}

void mapSetRegistryHooks(const MapRegistryHooks& hooks) {
    RegistryHooks() = hooks;
}

const MapRegistryHooks& mapRegistryHooks() {
    return RegistryHooks();
}
