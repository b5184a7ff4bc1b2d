#pragma once
// Writing a drawing as a DRG file: header, settings section, blocks section,
// the objects of every changeable virtual drawing and the current object, all
// through a tDrgSink that keeps the running CRC-32.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/drg_file.h"
#include "cad/store/style_list.h"

class tDrawingDocument;

// Fills the header's summary fields (length total, extents, layers and marks
// in use) from the changeable virtual drawings; a selection file gets only
// the empty summary.
CAD_EXPORT void cadSummariseDrgHeader(tDrawingDocument& engine, bool selection);
// Sets the in-use flag of every hatch pattern that an object or a polyline
// fill of the drawing or of its blocks names, and clears the others; the
// line types that inserts, lines, arcs and polylines use, indexed 0 to the
// line-type count (a non-zero entry is in use).
CAD_EXPORT std::vector<char> cadMarkLineTypesandHatchesInThisDoc(tDrawingDocument& engine);
// The settings section; its bytes, or -1 on a short write.
CAD_EXPORT std::int64_t cadWriteSettingsRecords(tDrawingDocument& engine, tDrgSink& sink);
// The blocks section (nothing without blocks); its bytes, or -1 on a short write.
CAD_EXPORT std::int64_t cadWriteBlocks(StyleListbyHandle& blocks, tDrgSink& sink);
// The whole file; false on a short write.
CAD_EXPORT bool cadWriteDrawing(tDrawingDocument& engine, tDrgSink& sink);
// A file of the objects that carry the mark, elements of other marks deleted;
// its header is written last at offset 0 with the file's length, so the CRC
// runs over bytes 428 to the end and then the header. False on a short write.
CAD_EXPORT bool cadWriteSelection(tDrawingDocument& engine, tDrgSink& sink, int mark);
