#pragma once
// The walk of the bank pass and its export over the plot window: each bank
// node's lines, and the bank symbol of each line a bank line point owns to
// another whose two side points are found.

#include "database/site/site_bank_settings.h"
#include "site_bank_strokes.h"

// The surface whose layer the strokes take: the node's, or that of the
// symbol's first side point.
using SiteBankVisit = void (*)(void* data, const BankStrokes& strokes, unsigned short layerSurface);

// Nothing while the bank pen is 0; escape is set to 0, and to 1 on Escape.
void SiteWalkBanks(int& escape, const SiteBankSettings& settings, SiteBankVisit visit, void* data);
