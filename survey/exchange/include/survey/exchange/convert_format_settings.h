#pragma once
// The [Tools] keys of the file conversion: each side's switch, item and
// delimiter (Source, Destination), its fixed columns (FixedSrce, FixedDest)
// and its delimited fields (DelimSrce, DelimDest). The side's kind is never
// stored.

#include "survey/exchange/ascii_layout.h"

// The switch, the item and the delimiter code (defaults 0, 1, 44).
void surveyReadConvertSide(int side, ConvertSide& format);
// "%d,%d,%d".
void surveyWriteConvertSide(int side, const ConvertSide& format);
// The start and stop of items 1 to 10 (defaults item i: 5i - 4 to 5i).
void surveyReadConvertFixed(int side, CONVERT_FORMAT& format);
void surveyWriteConvertFixed(int side, const CONVERT_FORMAT& format);
// The fields of items 1 to 10 (defaults 1 to 10).
void surveyReadConvertDelim(int side, CONVERT_FORMAT& format);
void surveyWriteConvertDelim(int side, const CONVERT_FORMAT& format);

// The limit of every number of the details dialogs.
constexpr int kConvertNumberMax = 256;
