/*
 * Turns GDAL geometries into flat lists of parts, each with its x and y values, and builds
 * geometries from such lists. For reading, mitabFeatureType names the kind and mitabPartsOf
 * gathers the vertices; for writing, mitabGeometryOf goes the other way, for fewer kinds. Heights
 * are dropped, and the flat list does not keep which polygon a ring came from. A geometry built
 * here belongs to the caller until it is handed on.
 */
#include "mitab_geometry.h"

#include <cstring>

#include "platform/mitab/mitab.h"

namespace {

int PointType(const char* style) {
    if (style == nullptr)
        return TABFC_Point;
    // A label is known by how the style starts, but a symbol's name is searched for anywhere,
    // since it stands inside the symbol's id among other settings.
    if (std::strncmp(style, "LABEL(", 6) == 0)
        return TABFC_Text;
    if (std::strstr(style, "font-sym-") != nullptr)
        return TABFC_FontPoint;
    if (std::strstr(style, "mapinfo-custom-sym-") != nullptr)
        return TABFC_CustomPoint;
    return TABFC_Point;
}

tMitabPart PartOf(OGRGeometryH curve) {
    const tOgrApi& ogr = mitabOgr();
    tMitabPart part;
    const int count = ogr.OGR_G_GetPointCount(curve);
    part.x.resize(count);
    part.y.resize(count);
    // The two sizes are the steps in bytes between values, one double each as x and y lie in
    // separate arrays. The nullptr leaves out z.
    if (count > 0)
        ogr.OGR_G_GetPoints(curve, part.x.data(), sizeof(double), part.y.data(), sizeof(double), nullptr, 0);
    return part;
}

void AddPartsOf(OGRGeometryH geometry, std::vector<tMitabPart>& parts) {
    const tOgrApi& ogr = mitabOgr();
    switch (ogr.OGR_GT_Flatten(ogr.OGR_G_GetGeometryType(geometry))) {
        case wkbPoint:
        case wkbLineString:
        case wkbLinearRing:
            parts.push_back(PartOf(geometry));
            return;
        case wkbMultiPoint: {
            // All the points share one part: three points give one part of three vertices, not
            // three parts.
            tMitabPart points;
            for (int i = 0; i < ogr.OGR_G_GetGeometryCount(geometry); ++i) {
                const tMitabPart point = PartOf(ogr.OGR_G_GetGeometryRef(geometry, i));
                points.x.insert(points.x.end(), point.x.begin(), point.x.end());
                points.y.insert(points.y.end(), point.y.begin(), point.y.end());
            }
            parts.push_back(std::move(points));
            return;
        }
        default:
            // Polygons (their rings), and the lines and polygons of collections.
            for (int i = 0; i < ogr.OGR_G_GetGeometryCount(geometry); ++i)
                AddPartsOf(ogr.OGR_G_GetGeometryRef(geometry, i), parts);
    }
}

OGRGeometryH CurveOf(OGRwkbGeometryType kind, const tMitabPart& part) {
    OGRGeometryH curve = mitabOgr().OGR_G_CreateGeometry(kind);
    mitabOgr().OGR_G_SetPoints(curve, static_cast<int>(part.x.size()), part.x.data(), sizeof(double),
                               part.y.data(), sizeof(double), nullptr, 0);
    return curve;
}

OGRGeometryH CollectionOf(OGRwkbGeometryType kind, OGRwkbGeometryType memberKind,
                          const std::vector<tMitabPart>& parts) {
    OGRGeometryH collection = mitabOgr().OGR_G_CreateGeometry(kind);
    // Empty parts are skipped, so the members can be fewer than the parts. The collection takes
    // ownership of each curve, which must not be destroyed separately.
    for (const tMitabPart& part : parts)
        if (!part.x.empty())
            mitabOgr().OGR_G_AddGeometryDirectly(collection, CurveOf(memberKind, part));
    return collection;
}

const tMitabPart* FirstWithVertices(const std::vector<tMitabPart>& parts) {
    for (const tMitabPart& part : parts)
        if (!part.x.empty())
            return &part;
    return nullptr;
}

}  // namespace

int mitabFeatureType(OGRGeometryH geometry, const char* style) {
    if (geometry == nullptr)
        return TABFC_NoGeom;
    switch (mitabOgr().OGR_GT_Flatten(mitabOgr().OGR_G_GetGeometryType(geometry))) {
        case wkbPoint:
            return PointType(style);
        case wkbMultiPoint:
            return TABFC_MultiPoint;
        case wkbLineString:
        case wkbMultiLineString:
            return TABFC_Polyline;
        case wkbPolygon:
        case wkbMultiPolygon:
            return TABFC_Region;
        // Other types, such as mixed collections, count as having no geometry, and mitabPartsOf
        // then gives no parts for them.
        default:
            return TABFC_NoGeom;
    }
}

std::vector<tMitabPart> mitabPartsOf(OGRGeometryH geometry) {
    std::vector<tMitabPart> parts;
    // The style can be left out because it only chooses among the point kinds, none of which is
    // TABFC_NoGeom.
    if (geometry != nullptr && mitabFeatureType(geometry, nullptr) != TABFC_NoGeom)
        AddPartsOf(geometry, parts);
    return parts;
}

// Returns nullptr without an error for a feature meant to have no geometry, and nullptr with error
// filled when it fails, so the caller has to look at error.
OGRGeometryH mitabGeometryOf(int type, const std::vector<tMitabPart>& parts, std::string& error) {
    if (type == TABFC_NoGeom)
        return nullptr;
    const tMitabPart* first = FirstWithVertices(parts);
    if (first == nullptr) {
        error = "it has no vertices";
        return nullptr;
    }
    switch (type) {
        case TABFC_Point:
            // Only the first vertex of the first part that has any is used; further ones are
            // ignored.
            return CurveOf(wkbPoint, tMitabPart{{first->x[0]}, {first->y[0]}});
        case TABFC_Polyline:
            // Empty parts count here: one filled and one empty part make a multi-line with a
            // single member.
            return parts.size() == 1 ? CurveOf(wkbLineString, *first)
                                     : CollectionOf(wkbMultiLineString, wkbLineString, parts);
        case TABFC_Region:
            // The first ring the outline, the others inside it: the rings are
            // kept in their order and direction, as given.
            return CollectionOf(wkbPolygon, wkbLinearRing, parts);
        // Some kinds that can be read end here, TABFC_MultiPoint and TABFC_Text among them.
        default:
            error = "features of kind " + std::to_string(type) + " cannot be written";
            return nullptr;
    }
}
