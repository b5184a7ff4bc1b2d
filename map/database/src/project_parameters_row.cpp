// The GGData row from the project's settings and in a table's field buffers.

#include "core/defaults.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "project_parameters.h"

namespace {

constexpr int kTextColumn = 254;  // Description and Drawing, CHAR(254)

std::string JobText(const char* key, const char* defaultValue) {
    char text[kTextColumn + 1] = {};
    coreGetJobDefault("Global", key, defaultValue, text, sizeof text);
    return text;
}

// Positions past the table's fields are skipped.
void PutNumber(CVLField* field, double value) {
    if (field != nullptr)
        field->SetNumber(value);
}

void PutText(CVLField* field, const std::string& text) {
    if (field != nullptr)
        field->SetText(text);
}

}  // namespace

GGDataRow ProjectGGDataRow(const CadRect& extents) {
    GGDataRow row;
    row.description = JobText("JobTitle", "");
    row.drawing = JobText("Drawing", "<none>");
    row.datum = coreGetJobDefaultInt("Global", "Datum", 45);
    row.projection = coreGetJobDefaultInt("Global", "Projection", 0);
    row.southHemi = coreGetJobDefaultInt("Global", "Hemisphere", 0) == 0 ? 1 : 0;
    row.lo = coreGetJobDefaultInt("Global", "PrimeMeridian", 19);
    row.latOrigin = coreGetJobDefaultInt("Global", "LatitudeOrigin", 0);
    row.scaleFactor = coreGetJobDefaultDouble("Global", "MeridianScale", 0.0);
    row.falseEasting = coreGetJobDefaultDouble("Global", "FalseEasting", 0.0);
    row.falseNorthing = coreGetJobDefaultDouble("Global", "FalseNorthing", 0.0);
    row.extents = extents;
    return row;
}

GGDataRow GGDataRowOfBuffers(CVLTable& table) {
    GGDataRow row;
    row.description = table.GetFieldAsString(0);
    row.version = table.GetFieldAsNumber(1);
    row.hCoord = table.GetFieldAsNumber(2);
    row.vCoord = table.GetFieldAsNumber(3);
    row.drawing = table.GetFieldAsString(4);
    row.datum = static_cast<int>(table.GetFieldAsNumber(5));
    row.projection = static_cast<int>(table.GetFieldAsNumber(6));
    row.southHemi = static_cast<int>(table.GetFieldAsNumber(7));
    row.lo = static_cast<int>(table.GetFieldAsNumber(8));
    row.latOrigin = static_cast<int>(table.GetFieldAsNumber(9));
    row.scaleFactor = table.GetFieldAsNumber(10);
    row.falseEasting = table.GetFieldAsNumber(11);
    row.falseNorthing = table.GetFieldAsNumber(12);
    row.extents = {table.GetFieldAsNumber(13), table.GetFieldAsNumber(14), table.GetFieldAsNumber(15),
                   table.GetFieldAsNumber(16)};
    return row;
}

void PutGGDataRow(CVLTable& table, const GGDataRow& row) {
    table.ClearFieldBuffers();
    PutText(table.GetField(0), row.description);
    PutNumber(table.GetField(1), row.version);
    PutNumber(table.GetField(2), row.hCoord);
    PutNumber(table.GetField(3), row.vCoord);
    PutText(table.GetField(4), row.drawing);
    const int integers[] = {row.datum, row.projection, row.southHemi, row.lo, row.latOrigin};
    for (int i = 0; i < 5; ++i)
        PutNumber(table.GetField(5 + i), integers[i]);
    const double doubles[] = {row.scaleFactor,    row.falseEasting,  row.falseNorthing, row.extents.left,
                              row.extents.bottom, row.extents.right, row.extents.top};
    for (int i = 0; i < 7; ++i)
        PutNumber(table.GetField(10 + i), doubles[i]);
}
