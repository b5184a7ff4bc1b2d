#pragma once
// The paint and snap hooks an open project installs on the CAD window. They
// draw and search the themes, which the database layer cannot see: the
// shell layer sets them as the library loads; while unset, a project opens
// without them.

struct _bsRECT;

struct MapWindowHooks {
    void (*paint)(_bsRECT* rect) = nullptr;
    int (*snap)(double& x, double& y) = nullptr;
};

void mapSetWindowHooks(const MapWindowHooks& hooks);
const MapWindowHooks& mapWindowHooks();
