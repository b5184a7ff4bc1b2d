#pragma once
// The construction geometry file as the user works with it: the file asked
// for when no name is given, the store's reader and writer, and what they
// report shown.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Writes the geometry store to path (completed with the drawing folder and the
// extension GEO); an empty path asks for the file, and when the store holds no
// geometry says so. A store without geometry deletes the file of a given path.
// 0 written or deleted; the dialog's result when cancelled; -1 when the file
// could not be written (the old file is then kept).
CAD_EXPORT int SaveGeometryFile(tDrawingDocument& engine, const std::string& path);

// Reads a geometry file into the store; an empty path asks for it. A file that
// is missing (said only when asked for), of another version, damaged or larger
// than the store is refused and the store keeps what it held. A file stored at
// another scale or paper size is loaded after a warning. A loaded file is drawn
// on the drawing's view.
// 0 loaded, the dialog's result when cancelled, -1 refused.
CAD_EXPORT int LoadGeometryFile(tDrawingDocument& engine, const std::string& path);

// The automatic backup's geometry step: ABACKUP1.<title>.GEO in folder becomes
// ABACKUP2, and the store (when it holds geometry) is written as ABACKUP1.
CAD_EXPORT void BackupGeometryFile(tDrawingDocument& engine, const std::string& folder,
                                   const std::string& title);

// Verbs STOREGEOM and LOADGEOM: the two files asked for.
CAD_EXPORT std::int32_t StoreGeometryCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t LoadGeometryCommand(tDrawingDocument& engine);
