#pragma once
// The construction geometry of a drawing in a file of its own (extension GEO):
// the virtual drawing's geometry store written out whole, its 100-byte header
// record first, then the 40-byte line and circle records. The DRG file does not
// hold them; stores and backups write the file beside the drawing when asked to.
// Reading and writing here are quiet; the file commands ask and show.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/notices.h"

class tDrawingDocument;

inline constexpr std::int32_t kGeometryFileHeaderLength = 100;
inline constexpr std::int32_t kGeometryFileRecordLength = 40;
inline constexpr char kGeometryFileMagic[8] = "QRAGEOW";

// The header record (type 51).
struct GeometryFileLayout {
    static constexpr std::int32_t kLength = 0;       // int32, 100
    static constexpr std::int32_t kType = 4;         // int16, 51
    static constexpr std::int32_t kKey = 6;          // int32, 0
    static constexpr std::int32_t kWritten = 12;     // byte, 1 in a written file
    static constexpr std::int32_t kFileLength = 13;  // int32, header and records
    static constexpr std::int32_t kMagic = 17;       // char[8]
    static constexpr std::int32_t kScale = 27;       // double, drawing scale when written
    static constexpr std::int32_t kPaperSize = 35;   // double, paper-size code when written
    static constexpr std::int32_t kUnused = 43;      // 57 bytes
};
static_assert(GeometryFileLayout::kUnused + 57 == kGeometryFileHeaderLength);
static_assert(GeometryFileLayout::kMagic + sizeof kGeometryFileMagic + 2 == GeometryFileLayout::kScale);

class tVirtualDrawing;

// True when the virtual drawing's geometry store holds records.
CAD_EXPORT bool cadHoldsGeometry(tVirtualDrawing& drawing);

// Writes the geometry store to the file of a name (completed with the drawing
// folder and the extension GEO), whole or not at all; a store without
// geometry deletes the file. 0 written or deleted, -1 when the file could not
// be written (the old file is kept, the reason in notices).
CAD_EXPORT int cadWriteGeometryFile(tDrawingDocument& engine, const std::string& name, tNotices& notices);

// Reads the geometry file of a name into the store. A file that is missing
// (reported only when it was asked for), of another version, damaged or
// larger than the store is refused and the store keeps what it held; a file
// stored at another scale or paper size is loaded with a warning. 0 loaded,
// -1 refused.
CAD_EXPORT int cadReadGeometryFile(tDrawingDocument& engine, const std::string& name, bool asked,
                                   tNotices& notices);
