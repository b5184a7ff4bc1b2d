#pragma once
// What the imports and exports share beside the entry layer's import record
// (the file, the destination surface, the site limits and the cancel flag):
// the layout options, the Ceaser TIN export's settings, the D.MMSS switch and
// the line-references flag. One import or export runs at a time; each starts
// from the reset.

#include <cstdint>

#include "survey/exchange/ascii_layout.h"

struct SURVCOORD;

// The Ceaser TIN export's settings: the surface whose triangles go out and
// the constants applied to their corners (added, else multiplying them).
struct CeaserExportSettings {
    std::uint16_t surface = 1;
    bool applyConstants = false;
    double constantY = 0;
    double constantX = 0;
    double constantZ = 0;
    bool add = true;

    bool operator==(const CeaserExportSettings&) const = default;
};

struct SurveyImportState {
    ASCII_OPTIONS options;
    CeaserExportSettings ceaser;
    // Geographic coordinates are written as packed degrees.minutes-seconds.
    bool dmmss = false;
    // A line read carried a line reference to resolve after the reading.
    bool lineReferences = false;
};

SurveyImportState& surveyImportState();

// Before every import: the entry record's reset (surveyInitImport) with its
// cancel flag cleared, and this state emptied but for the crossing check,
// which holds until the program ends.
void surveyResetImportState();

// The options' constants on the point: added to its y, x and height, else
// multiplying them. Callers apply it only with the constants option on.
void surveyApplyImportConstants(SURVCOORD& rec);
