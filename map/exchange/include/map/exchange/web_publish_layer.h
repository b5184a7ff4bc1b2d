#pragma once
// A theme's LAYER block of a published site's map file: the theme's layer
// file, and a class per legend class (one of the default look when the
// legend does not classify), each with its query template; and the symbols
// its classes draw points with, for the site's symbol set.

#include <string>
#include <vector>

class CTheme;

// A symbol of the symbol set: a character of a symbol font.
struct MapPublishSymbol {
    std::string font;
    int character = 0;
    bool operator==(const MapPublishSymbol&) const = default;
};

struct MapPublishLayer {
    std::vector<std::string> lines;
    std::vector<MapPublishSymbol> symbols;  // in the order the classes name them
};

// layerFile: the layer's shapefile without its extension; classField: the
// legend's classification field as the layer's table names it.
MapPublishLayer mapPublishLayer(const CTheme& theme, const std::string& layerFile, const std::string& classField);

// The file name of a theme's query template in the site folder: a path
// separator in the theme's name would put it elsewhere.
std::string mapPublishQueryTemplateName(const std::string& themeName);
