// The families of the section and sight-line commands.

#include "core/defaults.h"
#include "terrain_families.h"
#include "terrain_family_settings.h"

void terrainInitCrossSectionCommand() {
    TerrainFamilies& all = terrainFamilies();
    all.crossSection = {};
    // The settings are a record of their own, which the reset of crossSection does not reach; each
    // value that must not carry over from the last run has to be assigned here.
    CrossSectionSettings& s = all.crossSectionSettings;
    s.interval = 10;
    s.storeToRoadLayer = 1;
    s.breakLines = 1;
    s.minDistance = 0;
    all.crossSectionTranslation.mode = 2;  // by point location code
    all.crossSection.perimPen = terrainPerimPen();
}

void terrainInitLongSectionCommand() {
    TerrainFamilies& all = terrainFamilies();
    all.longSection = {};
    LongSectionSettings& s = all.longSectionSettings;
    s.mode = 0;
    s.storeToRoadLayer = 1;
    s.fromLines = 1;
    s.bendPointsByChainage = 0;
    s.heightBendPoints = 1;
    s.saveToAscii = 0;
    s.minDistance = 0;
    // The list outlives the command, so without this the bend points of the previous section would
    // still be in it.
    s.bendPoints.clear();
    s.stringStart = 0;
    all.longSection.perimPen = terrainPerimPen();
}

void terrainInitIsogradeCommand() {
    TerrainFamilies& all = terrainFamilies();
    all.isograde = {};
    // The grade line is not part of the isograde family, so its tracking flag and fence outline
    // have to be cleared one by one.
    all.gradeLine.trackToFence = 0;
    all.gradeLine.fenceOutline.RemoveAll();
    all.isograde.perimPen = terrainPerimPen();
    all.isograde.contPen = terrainContPen();
}

void terrainInitLineOfSightCommand() {
    TerrainFamilies& all = terrainFamilies();
    all.lineOfSight = {};
    LineOfSightSettings& s = all.lineOfSightSettings;
    // The sweep is a program default, whereas the two surfaces and the distance below belong to
    // the job and come from section LineOfSight.
    s.sweep = coreGetDefaultDouble("Terrain", "Sweep", 3.0);
    s.trackSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("LineOfSight", "FromSurf", 1));
    s.resultSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("LineOfSight", "ToSurf", 2));
    s.trackDistance = coreGetJobDefaultDouble("LineOfSight", "SeeDist", 1000.0);
}
