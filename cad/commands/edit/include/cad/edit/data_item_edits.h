#pragma once
// Data items (text records of type 12, often "attribute=value") edited in
// place: EDITDATA picks them with the cursor, EDITDATABYATTRIB finds one by
// its attribute name. A blank answer deletes the item.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// EDITDATA: picks until the point prompt is cancelled or no data item is
// near; each edit its own undo step. The number of items changed.
CAD_EXPORT std::int32_t cadEditData(tCadEngine& engine);
// EDITDATABYATTRIB: the item whose attribute is the typed text edited once.
// 1 when it was changed, 0 when none, -1 when the question was cancelled.
CAD_EXPORT std::int32_t cadEditDataByAttribute(tCadEngine& engine);
// The first data item, in walk order over every object, whose attribute (its
// text before the first "=", the whole text without one) equals attribute
// exactly (cut to 4000 characters). Found: the low byte is 1, the item is
// the virtual drawing's found element and its drawing the one in memory.
CAD_EXPORT int cadFindDataItemByAttribute(tDrawingDocument& engine, const std::string& attribute);
