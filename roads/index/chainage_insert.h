#pragma once
// Chainages added to the open road's section file: one typed chainage, or a
// batch at a fixed interval over a range whose new chainages may each be
// given a one-point section on a layer at the level interpolated between
// the switched-on sections either side. An existing chainage is never
// changed; a new one with no level on both sides gets no section.

#include <optional>

#include "database/strings/xsection.h"

class ChainageIndex;
struct ChainageIndexSettings;

// A switched-on chainage with its section's level at offset 0, none where
// the section does not reach it.
struct LevelAt {
    double chainage;
    std::optional<double> level;
};
// The switched-on chainages around x on the layer: the first at or after x
// and the one before it (the last chainage before x when none is after).
struct LevelSpan {
    std::optional<LevelAt> before;
    std::optional<LevelAt> after;
};
LevelSpan FindLevelSpan(double x, short layer, XSECTION& work);
// The level at x: an end's within half a millimetre, else the straight line
// between the ends; none outside them or where an end has none.
std::optional<double> LevelIn(const LevelSpan& span, double x);

// The level at offset 0 of the layer at chainage x: the section there, or
// the straight line between the switched-on sections before and after x.
// None outside them, or where a section it needs does not reach offset 0.
std::optional<double> CentreLevel(double x, short layer, XSECTION& work);

// The chainage made (an existing one left as it is) and listed.
void InsertIndexChainage(double chainage);

// The batch over the settings' range at its interval, the levels from the
// work layer when the settings ask to interpolate.
void BatchInsertChainages(ChainageIndex& index, ChainageIndexSettings& settings);
