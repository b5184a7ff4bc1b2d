#pragma once
// The lines of a bank node: a line to each neighbour, and short ticks from
// the node's bank line point towards the middles of its lines to the side
// points (or from those middles back, when the node lies above it).

#include "database/site/site_bank_settings.h"
#include "site_bank_strokes.h"

BankStrokes SiteBankNodeStrokes(const SURVCOORD& node, const SiteBankSettings& settings);
