#pragma once
// The built-in catalogue of TRH 4 pavement designs: for a pavement type,
// climatic region (granular bases only), road category and traffic class,
// none, one or two layer structures with the picture that shows each.

#include <array>
#include <string>

// Positions in the designer's lists.
inline constexpr int kPavementTypes = 6, kClimaticRegions = 3, kRoadCategories = 3, kTrafficClasses = 5;
inline constexpr int kGranularBases = 0;
inline constexpr int kPavementMostLayers = 4;
// A descriptor handed on keeps at most this many characters.
inline constexpr std::size_t kPavementDescriptorLength = 30;

// A catalogue design as written: its layers top down, the first without a
// descriptor ending them; thickness in metres, 0 for a surface treatment.
struct Trh4Layer {
    const char* descriptor = nullptr;
    double thickness = 0.0;
};
struct Trh4Design {
    std::array<Trh4Layer, kPavementMostLayers> layers{};
    int picture = -1;  // -1: no design
};
enum class Trh4Region { Any, Wet, ModerateOrDry };
struct Trh4Row {
    int pavementType;
    Trh4Region region;
    int roadCategory;
    int trafficClass;
    Trh4Design first;
    Trh4Design second;
};
// Every row of the catalogue; a combination without one offers nothing.
extern const Trh4Row kTrh4Catalogue[];
extern const std::size_t kTrh4CatalogueRows;

struct PavementLayer {
    std::string descriptor;  // at most kPavementDescriptorLength characters
    double thickness = 0.0;
};
struct PavementOption {
    int layerCount = 0;
    std::array<PavementLayer, kPavementMostLayers> layers{};
    int picture = -1;  // -1: none
};
struct PavementOptions {
    int offered = 0;  // 0, 1 or 2
    std::array<PavementOption, 2> options{};
};

// The designs the catalogue offers for the four list positions; the region
// counts for granular bases only, where "Moderate" and "Dry" are one.
PavementOptions trh4Designs(int pavementType, int climaticRegion, int roadCategory, int trafficClass);
