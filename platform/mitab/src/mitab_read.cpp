// Features read: the walk over their ids, and what a feature read holds.
#include <memory>

#include "mitab_error.h"
#include "mitab_file.h"
#include "mitab_geometry.h"
#include "platform/mitab/mitab.h"

namespace {

// The feature after the one the walk stands on, or nullptr at the end.
OGRFeatureH ReadNext(tMitabFile& file) {
    // The file owns the feature it stands on, so the old one is freed before the pointer is
    // overwritten. A pointer returned by an earlier call is dead from here on.
    if (file.next != nullptr)
        mitabOgr().OGR_F_Destroy(file.next);
    file.next = mitabOgr().OGR_L_GetNextFeature(file.layer);
    // lastId goes with next: the id of the feature stood on, or -1 at the end. The two must change
    // together, as both the walk and the read by id compare against lastId.
    file.lastId = file.next == nullptr ? -1 : static_cast<int>(mitabOgr().OGR_F_GetFID(file.next));
    return file.next;
}

// Puts the walk before the first feature, standing on none; a ReadNext has to follow before there
// is an id to give.
void RestartWalk(tMitabFile& file) {
    if (file.next != nullptr)
        mitabOgr().OGR_F_Destroy(file.next);
    file.next = nullptr;
    file.lastId = -1;
    mitabOgr().OGR_L_ResetReading(file.layer);
}

// Copies what the feature holds, so the result outlives the source, which the walk or the caller
// destroys later. The caller owns the result and frees it with mitab_c_destroy_feature.
tMitabFeature* FeatureOf(tMitabFile& file, OGRFeatureH source) {
    const tOgrApi& ogr = mitabOgr();
    auto feature = std::make_unique<tMitabFeature>();
    feature->file = &file;
    feature->id = static_cast<int>(ogr.OGR_F_GetFID(source));
    // The geometry still belongs to the source feature and is not destroyed here.
    OGRGeometryH geometry = ogr.OGR_F_GetGeometryRef(source);
    feature->type = mitabFeatureType(geometry, ogr.OGR_F_GetStyleString(source));
    feature->parts = mitabPartsOf(geometry);
    const int count = ogr.OGR_FD_GetFieldCount(ogr.OGR_L_GetLayerDefn(file.layer));
    feature->fields.reserve(count);
    // An unset or null field becomes an empty string rather than being left out, so that positions
    // in fields stay the layer's field indices.
    for (int field = 0; field < count; ++field)
        feature->fields.emplace_back(
            ogr.OGR_F_IsFieldSetAndNotNull(source, field) ? ogr.OGR_F_GetFieldAsString(source, field) : "");
    return feature.release();
}

// The pointer leads into the feature's own vector and holds only until the parts change or the
// feature is destroyed.
const tMitabPart* PartOf(mitab_feature feature, int part) {
    if (feature == nullptr)
        return nullptr;
    const std::vector<tMitabPart>& parts = mitabFeature(feature)->parts;
    return part >= 0 && part < static_cast<int>(parts.size()) ? &parts[part] : nullptr;
}

}  // namespace

int mitab_c_next_feature_id(mitab_handle handle, int last_feature_id) {
    if (handle == nullptr || mitabFile(handle)->writing)
        return -1;
    tMitabFile& file = *mitabFile(handle);
    mitabClearError();
    // Clears GDAL's last failure too, so the check after the walk sees only what this call caused.
    tOgrQuiet quiet;
    // The walk goes on from where it stands; any other id starts it again.
    if (last_feature_id < 0 || last_feature_id != file.lastId) {
        // After a restart the loop reads past every id up to the one given: for 1 in a file of ids
        // 1, 2 and 3 it reads 1, goes on, and stops at 2. For a negative id it stops at the first
        // feature.
        RestartWalk(file);
        while (ReadNext(file) != nullptr && last_feature_id >= 0 && file.lastId <= last_feature_id) {
        }
    } else {
        ReadNext(file);
    }
    // GDAL's driver ends its walk at a feature it cannot read.
    if (file.lastId == -1 && mitabOgr().CPLGetLastErrorType() >= CE_Failure)
        mitabFailInGdal(
            "Unable to read the feature after " +
            (last_feature_id < 0 ? std::string("the start") : "feature " + std::to_string(last_feature_id)) +
            " of " + file.name);
    return file.lastId;
}

mitab_feature mitab_c_read_feature(mitab_handle handle, int feature_id) {
    mitabClearError();
    if (handle == nullptr || mitabFile(handle)->writing) {
        mitabFail("No file open for reading");
        return nullptr;
    }
    tMitabFile& file = *mitabFile(handle);
    tOgrQuiet quiet;
    // The usual walk asks for the id it was just given, and that feature is already in memory, so
    // it is copied without a second lookup.
    if (file.next != nullptr && feature_id == file.lastId)
        return FeatureOf(file, file.next);
    OGRFeatureH source = mitabOgr().OGR_L_GetFeature(file.layer, feature_id);
    if (source == nullptr) {
        mitabFailInGdal("Unable to read feature " + std::to_string(feature_id) + " of " + file.name);
        return nullptr;
    }
    tMitabFeature* feature = FeatureOf(file, source);
    // A feature looked up by id belongs to this call, unlike file.next, and leaves the walk where
    // it stands.
    mitabOgr().OGR_F_Destroy(source);
    return feature;
}

void mitab_c_destroy_feature(mitab_feature feature) {
    delete mitabFeature(feature);
}

int mitab_c_get_feature_id(mitab_feature feature) {
    return feature == nullptr ? -1 : mitabFeature(feature)->id;
}

int mitab_c_get_type(mitab_feature feature) {
    return feature == nullptr ? TABFC_NoGeom : mitabFeature(feature)->type;
}

int mitab_c_get_parts(mitab_feature feature) {
    return feature == nullptr ? 0 : static_cast<int>(mitabFeature(feature)->parts.size());
}

int mitab_c_get_vertex_count(mitab_feature feature, int part) {
    const tMitabPart* vertices = PartOf(feature, part);
    return vertices == nullptr ? 0 : static_cast<int>(vertices->x.size());
}

// A vertex out of range gives 0, which is also a valid coordinate, so callers go by
// mitab_c_get_vertex_count.
double mitab_c_get_vertex_x(mitab_feature feature, int part, int vertex) {
    const tMitabPart* vertices = PartOf(feature, part);
    if (vertices == nullptr || vertex < 0 || vertex >= static_cast<int>(vertices->x.size()))
        return 0;
    return vertices->x[vertex];
}

double mitab_c_get_vertex_y(mitab_feature feature, int part, int vertex) {
    const tMitabPart* vertices = PartOf(feature, part);
    if (vertices == nullptr || vertex < 0 || vertex >= static_cast<int>(vertices->y.size()))
        return 0;
    return vertices->y[vertex];
}

// The text belongs to the feature and is gone once the feature is destroyed or the field set
// again.
const char* mitab_c_get_field_as_string(mitab_feature feature, int field) {
    if (feature == nullptr)
        return "";
    const std::vector<std::string>& fields = mitabFeature(feature)->fields;
    return field >= 0 && field < static_cast<int>(fields.size()) ? fields[field].c_str() : "";
}
