// Fields and features written to a file created.
#include <cstdio>
#include <memory>

#include "mitab_error.h"
#include "mitab_fields.h"
#include "mitab_file.h"
#include "mitab_geometry.h"
#include "platform/mitab/mitab.h"
#include "platform/win/utf8_cut.h"

namespace {

// The shared check of the calls that take a handle to write to: it sets the message itself, so a
// caller only returns its own failure value on nullptr.
tMitabFile* WritingFile(mitab_handle handle) {
    if (handle == nullptr || !mitabFile(handle)->writing) {
        mitabFail("No file open for writing");
        return nullptr;
    }
    return mitabFile(handle);
}

std::string Colour(int color) {
    // Eight characters are just enough for the hash sign, six digits and the closing zero. The
    // mask keeps it at six: 255 gives #0000ff, and -1 gives #ffffff rather than eight digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color) & 0xFFFFFFu);
    return text;
}

// Joins the styles that were set with semicolons, in the order pen, brush, symbol; with none set
// the result is empty and the feature is written without a style.
std::string StyleOf(const tMitabFeature& feature) {
    std::string style;
    for (const std::string* part : {&feature.pen, &feature.brush, &feature.symbol})
        if (!part->empty())
            style += (style.empty() ? "" : ";") + *part;
    return style;
}

// GDAL's driver moves a vertex outside a table's bounds onto them, and the
// feature would read back changed; one off them by a rounding's worth (a
// grid step or two) moves by no more than the grid holds anyway.
std::string OutsideBounds(const tMitabFile& file, const std::vector<tMitabPart>& parts) {
    if (file.mif)
        return {};
    // The slack is a billionth of each extent: for bounds from 0 to 10 it is 0.00000001, so
    // 10.000000001 passes and 10.1 is refused.
    const double slackX = (file.east - file.west) * 1e-9, slackY = (file.north - file.south) * 1e-9;
    // The test asks whether a vertex is not inside, rather than whether it is outside, so that a
    // NaN, for which every comparison is false, is refused as well. The first vertex refused ends
    // the search.
    for (const tMitabPart& part : parts)
        for (std::size_t i = 0; i < part.x.size(); ++i)
            if (!(part.x[i] >= file.west - slackX && part.x[i] <= file.east + slackX &&
                  part.y[i] >= file.south - slackY && part.y[i] <= file.north + slackY)) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "vertex (%.15g, %.15g) outside the file's bounds (%.15g, %.15g)-(%.15g, %.15g)",
                              part.x[i], part.y[i], file.west, file.south, file.east, file.north);
                return text;
            }
    return {};
}

// GDAL's driver writes a multipoint as a feature for each of its points.
bool Writable(int type) {
    return type == TABFC_NoGeom || type == TABFC_Point || type == TABFC_Polyline || type == TABFC_Region;
}

}  // namespace

int mitab_c_add_field(mitab_handle handle, const char* field_name, int field_type, int width, int precision,
                      int /*indexed*/, int /*unique*/) {
    mitabClearError();
    tMitabFile* file = WritingFile(handle);
    if (file == nullptr)
        return -1;
    const std::string name = field_name == nullptr ? "" : field_name;
    tOgrQuiet quiet;
    std::string error;
    OGRFieldDefnH field = mitabFieldDefinition(name.c_str(), field_type, width, precision, error);
    if (field == nullptr) {
        mitabFail("Unable to add field " + name + ": " + error);
        return -1;
    }
    const OGRErr added = mitabOgr().OGR_L_CreateField(file->layer, field, TRUE);
    // The layer keeps a copy of the definition, so this one is destroyed whether or not the field
    // was added, before the result is looked at.
    mitabOgr().OGR_Fld_Destroy(field);
    if (added != OGRERR_NONE) {
        mitabFailInGdal("Unable to add field " + name);
        return -1;
    }
    // A new field goes last, so its index is the new count less one: 0 for the first field of a
    // file.
    return mitab_c_get_field_count(handle) - 1;
}

// The feature belongs to the caller, also after it is written, and remembers its file, since
// mitab_c_write_feature takes it for no other.
mitab_feature mitab_c_create_feature(mitab_handle handle, int feature_type) {
    mitabClearError();
    tMitabFile* file = WritingFile(handle);
    if (file == nullptr)
        return nullptr;
    if (!Writable(feature_type)) {
        mitabFail("Features of kind " + std::to_string(feature_type) + " cannot be written");
        return nullptr;
    }
    auto feature = std::make_unique<tMitabFeature>();
    feature->file = file;
    feature->type = feature_type;
    // The feature gets a slot for each field the file has now. A field added later has none in it
    // and stays unset when it is written, so fields are added before features are made.
    const int count = mitab_c_get_field_count(handle);
    feature->fields.resize(count);
    feature->fieldSet.resize(count);
    return feature.release();
}

// A null value marks the field as not set and it is skipped on writing, while an empty string is a
// value and is passed on to GDAL.
void mitab_c_set_field(mitab_feature feature, int field_index, const char* field_value) {
    if (feature == nullptr)
        return;
    tMitabFeature& target = *mitabFeature(feature);
    if (field_index < 0 || field_index >= static_cast<int>(target.fields.size())) {
        mitabFail("No field " + std::to_string(field_index));
        return;
    }
    target.fields[field_index] = field_value == nullptr ? "" : field_value;
    target.fieldSet[field_index] = field_value != nullptr;
}

// Replaces a part's vertices, or adds a part when the index is one past the last: with one part
// there, 1 adds a second and 2 is refused. Parts are therefore given in order from 0. The
// coordinates are copied, and x and y always get the same length, which OutsideBounds relies on.
void mitab_c_set_points(mitab_feature feature, int part, int vertex_count, double* x, double* y) {
    if (feature == nullptr)
        return;
    std::vector<tMitabPart>& parts = mitabFeature(feature)->parts;
    if (part < 0 || part > static_cast<int>(parts.size()) || vertex_count < 0 ||
        (vertex_count > 0 && (x == nullptr || y == nullptr))) {
        mitabFail("No part " + std::to_string(part) + " of " + std::to_string(vertex_count) + " vertices");
        return;
    }
    if (part == static_cast<int>(parts.size()))
        parts.emplace_back();
    parts[part].x.assign(x, x + vertex_count);
    parts[part].y.assign(y, y + vertex_count);
}

// Width 2, pattern 5 and colour 255 give PEN(w:2px,c:#0000ff,id:"mapinfo-pen-5"), the pattern
// number carried in the id.
void mitab_c_set_pen(mitab_feature feature, int width, int pattern, int color) {
    if (feature != nullptr)
        mitabFeature(feature)->pen = "PEN(w:" + std::to_string(width) + "px,c:" + Colour(color) +
                                     ",id:\"mapinfo-pen-" + std::to_string(pattern) + "\")";
}

void mitab_c_set_brush(mitab_feature feature, int fg_color, int bg_color, int pattern, int transparent) {
    if (feature == nullptr)
        return;
    // A brush with no background colour lets what lies below show through.
    mitabFeature(feature)->brush = "BRUSH(fc:" + Colour(fg_color) +
                                   (transparent ? "" : ",bc:" + Colour(bg_color)) + ",id:\"mapinfo-brush-" +
                                   std::to_string(pattern) + "\")";
}

// Symbol 35 of size 12 and colour 0 gives SYMBOL(id:"mapinfo-sym-35",c:#000000,s:12pt).
void mitab_c_set_symbol(mitab_feature feature, int symbol_no, int symbol_size, int symbol_color) {
    if (feature != nullptr)
        mitabFeature(feature)->symbol = "SYMBOL(id:\"mapinfo-sym-" + std::to_string(symbol_no) +
                                        "\",c:" + Colour(symbol_color) + ",s:" + std::to_string(symbol_size) +
                                        "pt)";
}

// Returns 1 when written and 0, with the reason as the message, when not. A refused feature stays
// as it was, so the caller can correct it and write it again.
int mitab_c_write_feature(mitab_handle handle, mitab_feature feature) {
    mitabClearError();
    tMitabFile* file = WritingFile(handle);
    if (file == nullptr)
        return 0;
    // The field slots were laid out for the fields of the feature's own file and would not fit
    // another's.
    if (feature == nullptr || mitabFeature(feature)->file != file) {
        mitabFail("The feature was not made for this file");
        return 0;
    }
    tMitabFeature& source = *mitabFeature(feature);
    const tOgrApi& ogr = mitabOgr();
    tOgrQuiet quiet;
    // The bounds come first, and the geometry is made only from parts that passed. Both leave
    // their reason in error, and nothing has been given to GDAL yet when it is reported.
    std::string error = OutsideBounds(*file, source.parts);
    OGRGeometryH geometry = error.empty() ? mitabGeometryOf(source.type, source.parts, error) : nullptr;
    if (!error.empty()) {
        mitabFail("Unable to write feature: " + error);
        return 0;
    }
    // From here on target has to be destroyed on every way out. SetGeometryDirectly hands it the
    // geometry, which is then freed along with it.
    OGRFeatureH target = ogr.OGR_F_Create(ogr.OGR_L_GetLayerDefn(file->layer));
    if (geometry != nullptr)
        ogr.OGR_F_SetGeometryDirectly(target, geometry);
    for (int field = 0; field < static_cast<int>(source.fields.size()); ++field) {
        if (!source.fieldSet[field])
            continue;
        // A table cuts a character field at its width in bytes, splitting a
        // character, and an interchange file not at all: both get it cut
        // between characters.
        std::string value = source.fields[field];
        // The cut is made on a copy, so the caller's feature keeps its full text.
        if (mitab_c_get_field_type(handle, field) == TABFT_Char)
            winUtf8Cut(value, static_cast<std::size_t>(mitab_c_get_field_width(handle, field)));
        ogr.OGR_F_SetFieldString(target, field, value.c_str());
        // GDAL leaves a date it cannot read unset, which would write the
        // feature without it and say nothing.
        if (!value.empty() && mitab_c_get_field_type(handle, field) == TABFT_Date &&
            !ogr.OGR_F_IsFieldSetAndNotNull(target, field)) {
            ogr.OGR_F_Destroy(target);
            mitabFail("Unable to write feature: \"" + value + "\" is not a date (year/month/day)");
            return 0;
        }
    }
    if (const std::string style = StyleOf(source); !style.empty())
        ogr.OGR_F_SetStyleString(target, style.c_str());
    // Only a feature that was written takes the id GDAL gave it.
    const bool written = ogr.OGR_L_CreateFeature(file->layer, target) == OGRERR_NONE;
    if (written)
        source.id = static_cast<int>(ogr.OGR_F_GetFID(target));
    else
        mitabFailInGdal("Unable to write feature");
    ogr.OGR_F_Destroy(target);
    return written ? 1 : 0;
}
