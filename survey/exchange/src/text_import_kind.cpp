/*
 * Describes the three kinds of text import, for points, breaklines and geographic coordinates,
 * which share one wizard. Each constant supplies the dialog ids, caption, settings section, field
 * count and help pages, while the methods tell which slots must be assigned and what they are
 * called. Slots are layout items plus one, as slot 0 is "Ignore".
 */
#include "survey/exchange/text_import_kind.h"

#include "database/points/database_utilities.h"
#include "survey/exchange/ascii_layout.h"

// The help pages stand in step order, options, breaks, fields, because CTextImportPage picks one
// by its step number.
const TextImportKind kPointImportKind{
    TextImportFamily::kPoints,
    176,
    177,
    178,
    179,
    "Import ASCII File",
    "SurveyImport",
    kLayoutItems,
    {"Survey_Import_Dialog_New.htm#New_Survey_Import_Dialog_Main_Page",
     "Survey_Import_Dialog_New.htm#New_Survey_Import_Dialog_Fixed_Page",
     "Survey_Import_Dialog_New.htm#New_Survey_Import_Dialog_Details_Page"},
};

// Name, y, x, height and the string marker in the surface's item.
const TextImportKind kBreakImportKind{
    TextImportFamily::kBreaklines,
    188,
    189,
    190,
    191,
    "Import Breakline File",
    "BreakImport",
    5,
    {"Breakline_Import_Dialog.htm#BreaklineImportDetailsPage", "Breakline_Import_Dialog.htm#BreaklineImportFixedPage",
     "Breakline_Import_Dialog.htm#BreaklineImportColumnPage"},
};

// Name, longitude, latitude and height in the items of name, y, x and height.
const TextImportKind kGeoImportKind{
    TextImportFamily::kGeographic,
    192,
    193,
    194,
    195,
    "Geographical Coordinate Import",
    "GeoImport",
    4,
    {"Geo_Coord_Import_Dialog.htm#GeoImportDetailsPage", "Geo_Coord_Import_Dialog.htm#GeoImportFixedPage",
     "Geo_Coord_Import_Dialog.htm#GeoImportColumnPage"},
};

// The mode matters for points only, where importing heights also needs the height column. An empty
// result would let CanFinish succeed at once.
std::vector<int> TextImportKind::RequiredSlots(int mode) const {
    constexpr int kY = 1 + kLayoutY, kX = 1 + kLayoutX, kHeight = 1 + kLayoutHeight;
    switch (family) {
        case TextImportFamily::kPoints:
            if (mode == kImportHeights)
                return {kY, kX, kHeight};
            return {kY, kX};
        case TextImportFamily::kBreaklines:
            return {kY, kX, kHeight, 1 + kLayoutSurface};
        case TextImportFamily::kGeographic:
            return {kY, kX};
    }
    return {};
}

std::string TextImportKind::FieldName(int slot) const {
    if (slot == 0)
        return "Ignore";
    if (slot == 1 + kLayoutName)
        return "Name";
    if (slot == 1 + kLayoutHeight)
        return "Height";
    // Name and height are answered above, so of the geographic kind's four fields only y and x are
    // left here.
    if (family == TextImportFamily::kGeographic)
        return slot == 1 + kLayoutY ? "Longitude" : "Latitude";
    if (slot == 1 + kLayoutY)
        return dbfAxisName(0);
    if (slot == 1 + kLayoutX)
        return dbfAxisName(1);
    if (slot == 1 + kLayoutSurface)
        return family == TextImportFamily::kBreaklines ? "Marker" : "Surface";
    return "Line " + std::to_string(slot - kLayoutLine1);
}
