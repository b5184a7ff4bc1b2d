// The layers of a point's items.

#include "site_item_layer.h"

#include <cstdio>
#include <cstring>

#include "database/points/surfaces.h"

SiteLayerName SiteItemLayer(unsigned short surface, const char* type) {
    char layerTemplate[256];
    dbfSurfaceLayer(layerTemplate, surface);
    SiteLayerName layer;
    std::snprintf(layer.text, sizeof layer.text, "%s",
                  dbfSetSiteLayer(layerTemplate, dbfStripSurfFlags(surface, nullptr), type));
    return layer;
}

SiteLayerName SiteItemLayers::Get(unsigned short surface, const char* type) {
    // A pass asks by the same few literals at every point: their addresses
    // are compared before their text.
    for (const Known& k : m_known)
        if (k.surface == surface && k.literal == type)
            return k.name;
    for (const Known& k : m_known)
        if (k.surface == surface && std::strcmp(k.type, type) == 0)
            return k.name;
    // A pass over every surface of a large project keeps what it needs most.
    constexpr std::size_t kMostKnown = 64;
    if (m_known.size() == kMostKnown)
        m_known.clear();
    Known& k = m_known.emplace_back(Known{surface, type, {}, SiteItemLayer(surface, type)});
    std::snprintf(k.type, sizeof k.type, "%s", type);
    return k.name;
}
