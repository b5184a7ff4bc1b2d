#pragma once
// The layer of what is drawn for a point: its surface's layer template with
// NUMBER the surface and TYPE the kind of item ("Point", "Name", "Break" ...).

#include <vector>

#include "database/points/layer_names.h"

struct SiteLayerName {
    char text[kLayerNameLength + 1] = {};
};

SiteLayerName SiteItemLayer(unsigned short surface, const char* type);

// The item layers of one pass: a surface's template does not change during a
// pass and most points share a surface, so each layer is expanded once.
class SiteItemLayers {
public:
    // type stays as it is while the layers live (a literal).
    SiteLayerName Get(unsigned short surface, const char* type);

private:
    struct Known {
        unsigned short surface;
        const char* literal;  // as asked; the text decides
        char type[16];
        SiteLayerName name;
    };
    std::vector<Known> m_known;
};
