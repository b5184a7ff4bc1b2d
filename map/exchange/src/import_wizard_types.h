#pragma once
// The kinds of file the import wizard reads, by import type number (stored
// in the settings and handed from page to page): their names and
// descriptions, what the file page asks for each and how the theme page
// starts.

#include <array>

inline constexpr const char* kGisImportSection = "MAP Import";

enum GisImportType {
    kDosBoundary,
    kDosLinkId,
    kDosSegmentId,
    kDosObject,
    kDosPoint,
    kRegisFeatures,
    kArcViewShape,
    kMapInfoFile,
    kMapProject,
    kGisImportTypeCount
};

struct GisImportTypeText {
    const char* name;
    const char* description;
};
const std::array<GisImportTypeText, kGisImportTypeCount>& mapGisImportTypeTexts();

// A type number as the pages take it: a stored one outside the table selects
// the first, whose description the type page can show.
int mapGisImportValidType(int type);

struct GisImportFileKind {
    const char* label;      // above the file box
    const char* key;        // under kGisImportSection: the last file of the kind
    const char* extension;  // the file dialog's default
    const char* filter;     // the file dialog's
    bool drawing;           // the drawing box shown: the geometry lies in a drawing
};
const GisImportFileKind& mapGisImportFileKind(int type);

inline constexpr const char* kGisImportDrawingKey = "Drg";
inline constexpr const char* kGisImportDrawingFilter = "Draftmere Drawing File (*.drg)|*.DRG||";

enum class GisImportFormat { Metres, LatLong, FromExtents };

struct GisImportThemeKind {
    int themeType;  // the type list's first selection: 0 point, 1 line, 2 region, -1 none
    bool listEnabled;
    GisImportFormat format;
    bool formatEnabled;
    bool names;  // false: the theme comes with names of its own, the three boxes emptied and disabled
};
const GisImportThemeKind& mapGisImportThemeKind(int type);
