/*
 * Translates field definitions between GDAL's types and the TABFT kinds, and answers the C
 * interface's questions about a file's fields. The per-field getters go through FieldOf, which
 * finds the handle's layer and checks the index, so a null handle or a wrong index gives 0 or an
 * empty text and leaves the last failure as it was. The two directions are not mirror images: a
 * logical field is defined as text of one character, which mitabFieldKind would report as
 * TABFT_Char.
 */
#include "mitab_fields.h"

#include <algorithm>

#include "mitab_file.h"
#include "platform/mitab/mitab.h"

namespace {

// The widest character field a table holds; wider ones, and those of no
// width, are cut to it, as GDAL's driver does.
constexpr int kMaxCharWidth = 254;
// A decimal field given no width keeps its kind at the widest.
constexpr int kMaxDecimalWidth = 20;

OGRLayerH LayerOf(mitab_handle handle) {
    return handle == nullptr ? nullptr : mitabFile(handle)->layer;
}

OGRFieldDefnH FieldOf(mitab_handle handle, int field) {
    OGRLayerH layer = LayerOf(handle);
    if (layer == nullptr)
        return nullptr;
    OGRFeatureDefnH definition = mitabOgr().OGR_L_GetLayerDefn(layer);
    if (field < 0 || field >= mitabOgr().OGR_FD_GetFieldCount(definition))
        return nullptr;
    return mitabOgr().OGR_FD_GetFieldDefn(definition, field);
}

}  // namespace

int mitabFieldKind(OGRFieldDefnH field) {
    const tOgrApi& ogr = mitabOgr();
    switch (ogr.OGR_Fld_GetType(field)) {
        // Small and logical fields share GDAL's integer type and differ only in subtype, so the
        // subtypes are tested before the plain answer.
        case OFTInteger:
            if (ogr.OGR_Fld_GetSubType(field) == OFSTInt16)
                return TABFT_SmallInt;
            if (ogr.OGR_Fld_GetSubType(field) == OFSTBoolean)
                return TABFT_Logical;
            return TABFT_Integer;
        case OFTInteger64:
            // Values of such a field can be too large for an int, though the kind is the same as
            // for a 32-bit one.
            return TABFT_Integer;
        case OFTReal:
            // The width alone tells the two apart: a real of width 12 is a decimal, one of width 0
            // a float.
            return ogr.OGR_Fld_GetWidth(field) > 0 ? TABFT_Decimal : TABFT_Float;
        case OFTDate:
            return TABFT_Date;
        default:
            // Text, and the times and date-times of newer tables, as text.
            return TABFT_Char;
    }
}

OGRFieldDefnH mitabFieldDefinition(const char* name, int kind, int width, int precision, std::string& error) {
    const tOgrApi& ogr = mitabOgr();
    OGRFieldDefnH field = nullptr;
    switch (kind) {
        case TABFT_Char:
            field = ogr.OGR_Fld_Create(name, OFTString);
            // A width of 40 stays 40, while 0, -1 and 300 all become 254.
            ogr.OGR_Fld_SetWidth(field, width > 0 ? std::min(width, kMaxCharWidth) : kMaxCharWidth);
            break;
        case TABFT_Integer:
        case TABFT_SmallInt:
            field = ogr.OGR_Fld_Create(name, OFTInteger);
            if (kind == TABFT_SmallInt)
                ogr.OGR_Fld_SetSubType(field, OFSTInt16);
            break;
        case TABFT_Decimal:
            field = ogr.OGR_Fld_Create(name, OFTReal);
            // The width must end up above 0, or mitabFieldKind would take the field for a float. A
            // width of 0 with precision -1 gives 20 and 0.
            ogr.OGR_Fld_SetWidth(field, width > 0 ? width : kMaxDecimalWidth);
            ogr.OGR_Fld_SetPrecision(field, std::max(precision, 0));
            break;
        case TABFT_Float:
            // A float has no width in the table.
            field = ogr.OGR_Fld_Create(name, OFTReal);
            break;
        case TABFT_Date:
            field = ogr.OGR_Fld_Create(name, OFTDate);
            break;
        case TABFT_Logical:
            // GDAL's driver writes no logical fields: "T" or "F" in one character.
            field = ogr.OGR_Fld_Create(name, OFTString);
            ogr.OGR_Fld_SetWidth(field, 1);
            break;
        default:
            // The definition is still nullptr here, and this is the one case that writes to error.
            error = "no field kind " + std::to_string(kind);
    }
    return field;
}

int mitab_c_get_field_count(mitab_handle handle) {
    OGRLayerH layer = LayerOf(handle);
    return layer == nullptr ? 0 : mitabOgr().OGR_FD_GetFieldCount(mitabOgr().OGR_L_GetLayerDefn(layer));
}

int mitab_c_get_field_type(mitab_handle handle, int field) {
    OGRFieldDefnH definition = FieldOf(handle, field);
    return definition == nullptr ? 0 : mitabFieldKind(definition);
}

const char* mitab_c_get_field_name(mitab_handle handle, int field) {
    OGRFieldDefnH definition = FieldOf(handle, field);
    // The name belongs to the field's definition: the caller must not free it or use it after the
    // file is closed.
    return definition == nullptr ? "" : mitabOgr().OGR_Fld_GetNameRef(definition);
}

int mitab_c_get_field_width(mitab_handle handle, int field) {
    OGRFieldDefnH definition = FieldOf(handle, field);
    return definition == nullptr ? 0 : mitabOgr().OGR_Fld_GetWidth(definition);
}

int mitab_c_get_field_precision(mitab_handle handle, int field) {
    OGRFieldDefnH definition = FieldOf(handle, field);
    return definition == nullptr ? 0 : mitabOgr().OGR_Fld_GetPrecision(definition);
}
