#pragma once
// The import driver: the kit database of the import context made into the
// drawing: the settings (through the import wizard where one is registered
// and may be shown), layers, blocks with their entities and model space,
// then the view. The extents helpers are the ones the wizard relies on.

#include <functional>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class OdDbDatabase;

// 1 when the drawing was imported, 0 when the wizard was cancelled.
// loadFlag 1: the file is opened as the drawing (a new one).
CAD_EXPORT int cadImportDwgDatabase(tDrawingDocument& engine, int loadFlag);

struct tDwgExtents {
    double minX = 1e20, minY = 1e20, maxX = 1e20, maxY = 1e20;
};
// The drawing extents of model space (empty layout) or of the named layout.
CAD_EXPORT void cadGetDwgExtents(const OdDbDatabase& db, tDwgExtents& extents, const std::string& layout);
CAD_EXPORT bool cadDwgExtentsValid(const tDwgExtents& extents);
// The paper size index of a paper length in millimetres (A0 to A4).
CAD_EXPORT std::int16_t cadPaperSizeIndex(double length);
// The importable layouts: count, and their names separated by commas.
CAD_EXPORT std::int16_t cadCountDwgLayouts(const OdDbDatabase& db, std::string& names);
// The last n characters of a name.
CAD_EXPORT std::string cadShortenName(const std::string& name, std::size_t n);

// The two check states the wizard shares with the driver.
struct tDwgImportChecks {
    int centre = 0;
    int negate = 0;
};
CAD_EXPORT tDwgImportChecks& cadDwgImportChecks();

// The import wizard, registered by its dialog: true on Finish. Arguments:
// the settings record copy, the extents, the editable flag, the twist and
// the no-cartesian (project drawing) flag.
using tDwgImportWizard =
    std::function<bool(tDrawingDocument& engine, std::uint8_t* settings, const tDwgExtents& extents,
                       bool editable, double twist, bool noCartesian)>;
CAD_EXPORT void cadSetDwgImportWizard(tDwgImportWizard wizard);
