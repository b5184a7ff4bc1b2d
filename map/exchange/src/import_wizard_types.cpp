/*
 * Holds what sets one kind of import apart from another, in three tables with a row for each kind.
 * The type number is the row in all three and the position in the type page's list, so a new kind
 * needs its row at the same place in each. The lookups by type pass through mapGisImportValidType,
 * which keeps their index inside the tables.
 */
#include "import_wizard_types.h"

namespace {

constexpr std::array<GisImportTypeText, kGisImportTypeCount> kTexts{{
    {"Cartmere DOS Boundary",
     "Input is a dbase file containing fields like COORDS, BOUNDARY1, BOUNDARY2 ... up to BOUNDARY99"},
    {"Cartmere DOS LinkID",
     "Input is a dbase file containing a COORDS fields and a LINK_ID field, as well as an Draftmere drawing file"},
    {"Cartmere DOS SegmentID",
     "Input is a dbase file containing fields like COORDS, SEGMENT1, SEGMENT2 ... etc., as well as an Draftmere "
     "drawing file"},
    {"Cartmere DOS Object", "Input is a dbase file containing fields like COORDS, OBJECT1, OBJECT2 ... up to OBJECT99"},
    {"Cartmere DOS Point", "Input is a dbase file containing a COORDS field"},
    {"Regis Feature file", "Input is a Regis FEA file"},
    {"ArcView Shape", "Input is an ArcView SHP file"},
    {"MapInfo Interchange", "Input is a MapInfo MIF/TAB file"},
    {"MAP MDB", "Input is an existing Map MDB file"},
}};

// Pairs of text and pattern parted by bars, with two bars at the end; a semicolon joins several
// patterns, as in the MapInfo row.
constexpr const char* kDbaseFilter = "DBase files (*.dbf)|*.dbf||";
constexpr const char* kDbaseLabel = "Select Cartmere DOS DBase file";

// The last value is set for LinkID and SegmentID, the two kinds whose descriptions ask for a
// drawing file.
constexpr std::array<GisImportFileKind, kGisImportTypeCount> kFiles{{
    {kDbaseLabel, "DBase", "dbf", kDbaseFilter, false},
    {kDbaseLabel, "DBase", "dbf", kDbaseFilter, true},
    {kDbaseLabel, "DBase", "dbf", kDbaseFilter, true},
    {kDbaseLabel, "DBase", "dbf", kDbaseFilter, false},
    {kDbaseLabel, "DBase", "dbf", kDbaseFilter, false},
    {"Select Regis Feature file", "Regis", "fea", "Regis feature files (*.fea)|*.fea||", false},
    {"Select ArcView Shape file", "ArcView", "shp", "ArcView shape files (*.shp)|*.shp||", false},
    {"Select MapInfo Interchange file", "MapInfo", "mif", "MapInfo interchange files (*.mif, *.tab)|*.mif;*.tab||",
     false},
    // The projects made here are SQLite files; earlier ones are ".mdb" files.
    {"Select Map database file", "MDB", "mdb", "Map files (*.mdb, *.sqlite)|*.mdb;*.sqlite||", false},
}};

using F = GisImportFormat;

// Each row gives the type selected at first (-1 for none), whether the type list is open, the
// coordinate format, whether that may be changed, and whether names are asked for. SegmentID thus
// starts as a line with the list open, and ArcView starts with the format its extents suggest,
// which the user may change.
constexpr std::array<GisImportThemeKind, kGisImportTypeCount> kThemes{{
    {2, false, F::Metres, false, true},
    {1, false, F::Metres, false, true},
    {1, true, F::Metres, false, true},
    {1, false, F::Metres, false, true},
    {0, false, F::Metres, false, true},
    {-1, false, F::Metres, false, false},
    {-1, false, F::FromExtents, true, true},
    {-1, false, F::LatLong, false, true},
    {-1, false, F::LatLong, false, false},
}};

}  // namespace

const std::array<GisImportTypeText, kGisImportTypeCount>& mapGisImportTypeTexts() {
    return kTexts;
}

int mapGisImportValidType(int type) {
    // The first kind stands in for a number outside the tables, such as the -1 of an empty list
    // selection.
    return type >= 0 && type < kGisImportTypeCount ? type : kDosBoundary;
}

const GisImportFileKind& mapGisImportFileKind(int type) {
    // The row lives as long as the program, so a caller may hold on to the reference.
    return kFiles[mapGisImportValidType(type)];
}

const GisImportThemeKind& mapGisImportThemeKind(int type) {
    return kThemes[mapGisImportValidType(type)];
}
