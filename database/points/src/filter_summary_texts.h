#pragma once
// The summary page's four lines: what a point filter lets pass.

#include <string>

#include "database/points/name_filter.h"

std::string FilterNamesSummary(const NAMEFILT& filter);
std::string FilterSurfacesSummary(const NAMEFILT& filter);
std::string FilterHeightsSummary(const NAMEFILT& filter);
std::string FilterPositionSummary(const NAMEFILT& filter);
