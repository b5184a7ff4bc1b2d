#pragma once
// The GGData row: under which projection settings a map project was made,
// its database version and its extents, in the column order of the table.

#include <string>

#include "cad/base/cad_rect.h"

class CVLTable;

// The layout of the current version.
inline constexpr double kGGDataVersion = 3.2;
inline constexpr int kGGDataColumns = 17;

struct GGDataRow {
    std::string description;
    double version = kGGDataVersion;
    double hCoord = 0.0;
    double vCoord = 0.0;
    std::string drawing;
    int datum = 0;
    int projection = 0;
    int southHemi = 0;
    int lo = 0;
    int latOrigin = 0;
    double scaleFactor = 0.0;
    double falseEasting = 0.0;
    double falseNorthing = 0.0;
    CadRect extents = CadRect::Empty();  // MinLon, MinLat, MaxLon, MaxLat
};

// The row the open project's [Global] settings make, with these extents.
GGDataRow ProjectGGDataRow(const CadRect& extents);
// The row in the table's field buffers (the last row read), and the row put
// into them, column by column.
GGDataRow GGDataRowOfBuffers(CVLTable& table);
void PutGGDataRow(CVLTable& table, const GGDataRow& row);

// The first setting in which stored differs from the project's, as its
// message ("Datum setting mismatch.\nShould be: ..."); empty when none does.
std::string GGDataMismatch(const GGDataRow& stored, const GGDataRow& project);
// The project's settings set from the stored row, the project file written
// and the projection told to read them again.
void TakeProjectSettingsFrom(const GGDataRow& stored);
