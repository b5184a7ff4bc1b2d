#pragma once
// The lines of the bank symbol: reference line a1-a2, bank line b1-b2, the
// end ticks and the slope ticks between them. Where the reference line
// crosses the bank line in height, the ticks shrink to nothing at the
// crossing and the bank line changes its style there.

#include "database/site/site_bank_settings.h"
#include "site_bank_strokes.h"

BankStrokes SiteBankSymbolStrokes(const BankPoint& a1, const BankPoint& b1, const BankPoint& a2,
                                  const BankPoint& b2, const SiteBankSettings& settings);
