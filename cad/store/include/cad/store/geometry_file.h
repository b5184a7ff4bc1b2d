#pragma once
// The construction geometry of a drawing in a file of its own (extension GEO):
// the virtual drawing's geometry store written out whole, its 100-byte header
// record first, then the 40-byte line and circle records. The DRG file does not
// hold them; stores and backups write the file beside the drawing when asked to.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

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

// Writes the geometry store to path (completed with the drawing folder and the
// extension GEO); an empty path asks for the file, and when the store holds no
// geometry says so. A store without geometry deletes the file of a given path.
// 0 written or deleted; the dialog's result when cancelled; -1 when the file
// could not be written (the old file is then kept).
CAD_EXPORT int SaveGeometryFile(tDrawingDocument& engine, const std::string& path);

// Reads a geometry file into the store; an empty path asks for it. A file that
// is missing (said only when asked for), of another version, damaged or larger
// than the store is refused and the store keeps what it held. A file stored at
// another scale or paper size is loaded after a warning.
// 0 loaded, the dialog's result when cancelled, -1 refused.
CAD_EXPORT int LoadGeometryFile(tDrawingDocument& engine, const std::string& path);

// The automatic backup's geometry step: ABACKUP1.<title>.GEO in folder becomes
// ABACKUP2, and the store (when it holds geometry) is written as ABACKUP1.
CAD_EXPORT void BackupGeometryFile(tDrawingDocument& engine, const std::string& folder,
                                   const std::string& title);

// The question for a geometry file's name, which the file commands register:
// 0 with the name, non-zero (the dialog's result) when cancelled. Without one
// every question is cancelled.
using tGeometryNameQuestion = int (*)(tDrawingDocument& engine, const char* title, bool reading,
                                      std::string& name);
CAD_EXPORT void cadSetGeometryNameQuestion(tGeometryNameQuestion question);

// Verbs STOREGEOM and LOADGEOM: the two files asked for.
CAD_EXPORT std::int32_t StoreGeometryCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t LoadGeometryCommand(tDrawingDocument& engine);
