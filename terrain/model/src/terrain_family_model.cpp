// The families of the model's own commands: intelli-lines, points, coordinate
// calculations and the salvage of a damaged database.

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "terrain_families.h"
#include "terrain_family_settings.h"

namespace {

constexpr int kListSize = 256;

// Taking the buffer as a reference to an array of kListSize makes the compiler refuse any other
// size, so the length passed on always matches the buffer.
void ReadProgramList(const char* section, const char* key, char (&buffer)[kListSize]) {
    coreGetDefault(section, key, "", buffer, kListSize);
}

}  // namespace

void terrainInitAutoLineCommand() {
    AutoLineFamily& f = terrainFamilies().autoLine = {};
    char pens[kListSize];
    ReadProgramList("Terrain", "AutoPens", pens);
    const int defaults[4] = {4, 5, 6, 7};
    // List fields count from 1 but passPens from 0: pass 2 reads field 3 and hands over 6 as that
    // field's default.
    for (int pass = 0; pass < 4; ++pass)
        f.passPens[pass] = coreGetFieldInt(pens, defaults[pass], pass + 1, ',');
}

void terrainInitPointCommand() {
    PointFamily& f = terrainFamilies().point = {};
    char suffix[kListSize];
    coreGetDefault("Terrain", "AutoSufx", "0", suffix, kListSize);
    f.autoSuffix = coreGetFieldChar(suffix, ' ', 1, ',');
    // The hemisphere picks which of the two label keys applies.
    const bool northern = dbfGetHemisphere() != 0;
    char labels[kListSize];
    ReadProgramList("Global", northern ? "NHAxisLabel" : "SHAxisLabel", labels);
    // One list carries both labels, horizontal first: "E,N" gives 'E' here and 'N' below.
    f.horizontalAxis = coreGetFieldChar(labels, 'H', 1, ',');
    f.verticalAxis = coreGetFieldChar(labels, 'V', 2, ',');
    f.perimPen = terrainPerimPen();
    f.polySnap = terrainPolySnap();
}

void terrainInitGraphicalCommand() {
    GraphicalFamily& f = terrainFamilies().graphical = {};
    // These come from the job's defaults, not the program's. The triangulation dialog stores its
    // surface under the same BaseSurf key, so a surface accepted there becomes the base surface
    // here.
    f.baseSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    f.workSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 2));
    char separator[kListSize];
    ReadProgramList("Terrain", "DMSSeparator", separator);
    // Only the first character counts, so "-:" gives '-'; an empty setting gives a blank.
    f.dmsSeparator = separator[0] != '\0' ? separator[0] : ' ';
}

void terrainInitRebuildCommand() {
    terrainFamilies().rebuild = {};
}
