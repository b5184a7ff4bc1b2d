#pragma once
// The CAD layers a site DXF export may use: the program's [DXF Export] list
// as the user keeps it, and the one default every feature kind falls back to.

#include <string>
#include <string_view>
#include <vector>

// Longest name the settings keep.
inline constexpr int kDxfLayerNameLength = 32;
// Most names read from the list: the count comes from a settings file.
inline constexpr int kDxfLayerListMax = 4096;

// name with every character other than A-Z, a-z, 0-9, "$", "_" and "-"
// turned into "_", as DXF layer names take no others.
std::string dbfDxfLayerName(std::string_view name);

// Program [DXF Export] Layer1 ... Layer<LayerCount>: empty names skipped,
// each made valid, a name repeated in another letter case kept once.
std::vector<std::string> dbfDxfLayerList();

// The first layer of the list, "0" when it is empty: never an empty name.
std::string dbfDxfDefaultLayer();
