/*
 * Cuts the terrain along the section line of one chainage and turns the result into a stored
 * ground section. The job defaults give the surface, the offsets, the search distance and the
 * target layer. A direction triplet, turned by the skew, then steers both the extraction and the
 * line drawn on the drawing. The section is given a point on the centre line, cut to the offsets,
 * drawn and stored, in that order.
 */
#include "index/skew_ground_section.h"

#include <cstdio>
#include <memory>

#include "cad/window/cad_window.h"
#include "core/axis_transform.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/ground_sections.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "shell/road_state.h"

namespace {

// left and right are both distances from the centre line; left gets its minus sign where it is
// used.
struct ExtractSettings {
    unsigned short surface;
    short groundLayer;
    double left;
    double right;
    double search;
};

// Offsets holds two comma-separated values: "15,30" gives a section from -15 to 30. A missing
// value falls back to 20.
ExtractSettings ReadSettings() {
    char offsets[128] = "";
    coreGetJobDefault("Section", "Offsets", "20,20", offsets, sizeof offsets);
    return {static_cast<unsigned short>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1)),
            static_cast<short>(coreGetJobDefaultInt("Terrain", "StoreSurf", 0)),
            coreGetFieldDouble(offsets, 20.0, 1, ','), coreGetFieldDouble(offsets, 20.0, 2, ','),
            coreGetJobDefaultDouble("Section", "Search", 100.0)};
}

// The section's ends shown on the drawing where they lie.
void ShowSectionLine(const XSECTION& section, double (*triplet)[5]) {
    CCadWindow* cad = roadState().cad;
    if (!cad)
        return;
    double y1 = 0, x1 = 0, y2 = 0, x2 = 0;
    // Uses the first and last point, so the section must hold at least one.
    coreConback(y1, x1, section.points[0].offset, 0, triplet);
    coreConback(y2, x2, section.points[section.count - 1].offset, 0, triplet);
    cad->gsDisplayLine(y1, x1, y2, x2, 1, 1, 0.0f, nullptr);
}

void Store(const CHGBASE& chainage, short layer, XSECTION& section) {
    if (layer == 0)
        return;
    dbfStoreSect(chainage.chainage, layer, &section);
    LAYBASE record{};
    dbfResetLayerFlags(chainage.chainage, layer, &record);
}

}  // namespace

bool ExtractSkewGroundSection(CHGBASE& chainage) {
    const ExtractSettings settings = ReadSettings();
    double triplet[5][5];
    if (dbfTriplet(chainage, triplet) == 0)
        return true;
    // The turn has to come before coreTranParam and the extraction, which both take the triplet as
    // it stands.
    if (chainage.skew != 0)
        dbfSkewTriplet(triplet, chainage.skew);

    char status[96];
    std::snprintf(status, sizeof status, "Extracting %.3lf (Esc to cancel)", chainage.chainage);
    dbfDispStatus(status, 4);
    coreTranParam(triplet);
    auto section = std::make_unique<XSECTION>();
    // The capacity is set before the extraction fills the section.
    section->capacity = kSectionCapacity;
    section->chainage = chainage.chainage;
    if (!dbfSectionFromLines(chainage.y, chainage.x, settings.search, -settings.left, settings.right, 1,
                             settings.surface, 0, triplet, section.get(), nullptr, 1)) {
        dbfDispStatus(nullptr, 5);
        return false;
    }
    if (section->count > 1) {
        const int before = dbfSectTrav(0.0, section.get());
        // The centre line point is interpolated before the cut, while the neighbours on both sides
        // are still there. Without a point before offset 0 none is added.
        if (before > 0)
            dbfAddOffsetElevation(0.0, dbfInterpElevation(0.0, before, section.get()), 0, 0, section.get());
        dbfChopSect(-settings.left, settings.right, section.get());
        ShowSectionLine(*section, triplet);
        Store(chainage, settings.groundLayer, *section);
    } else if (section->count == 1) {
        // A single point gives level ground: its elevation is kept and moved to offset 0, so (3.2,
        // 101.5) becomes (0, 101.5). It must be read before count is reset. With no points at all
        // nothing is stored.
        const double elevation = section->points[0].elevation;
        section->count = 0;
        dbfAddOffsetElevation(0.0, elevation, 0, 0, section.get());
        Store(chainage, settings.groundLayer, *section);
    }
    dbfDispStatus(nullptr, 5);
    return true;
}
