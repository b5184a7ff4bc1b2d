#pragma once
// The parcels the region theme benchmark draws, and its reference: the same
// polygons (map units) in a GeoPackage, read by OGR with the view as its
// spatial filter and drawn with the toolkit's painter into an image of the
// view's size.

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cad/base/cad_rect.h"
#include "platform/gdi/reference_lines.h"

// A parcel: five corners (x, y pairs) inside its own cell of a square grid.
using tParcel = std::array<double, 10>;

// side by side parcels over the square (x0, y0) to (x0 + size, y0 + size),
// each a pentagon jittered inside its cell, drawn from a seeded generator.
inline std::vector<tParcel> MakeParcels(int side, double x0, double y0, double size) {
    std::vector<tParcel> parcels;
    parcels.reserve(static_cast<std::size_t>(side) * side);
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> jitter(0.25, 0.45);
    const double cell = size / side;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const double cx = x0 + (column + 0.5) * cell, cy = y0 + (row + 0.5) * cell;
            tParcel p{};
            for (int k = 0; k < 5; ++k) {
                const double a = 2 * M_PI * k / 5 + 0.3;
                const double r = jitter(random) * cell;
                p[2 * k] = cx + r * std::cos(a);
                p[2 * k + 1] = cy + r * std::sin(a);
            }
            parcels.push_back(p);
        }
    return parcels;
}

// The parcels as the polygon layer "parcels" of a new GeoPackage, in one
// transaction; false when it was not written.
inline bool WriteParcelsGeoPackage(const std::string& path, const std::vector<tParcel>& parcels) {
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("GPKG");
    GDALDatasetH data =
        driver != nullptr ? GDALCreate(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
    if (data == nullptr)
        return false;
    OGRLayerH layer = GDALDatasetCreateLayer(data, "parcels", nullptr, wkbPolygon, nullptr);
    bool good = layer != nullptr && GDALDatasetStartTransaction(data, TRUE) == OGRERR_NONE;
    OGRFeatureDefnH definition = good ? OGR_L_GetLayerDefn(layer) : nullptr;
    for (std::size_t i = 0; good && i < parcels.size(); ++i) {
        OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
        for (int k = 0; k <= 5; ++k)
            OGR_G_AddPoint_2D(ring, parcels[i][2 * (k % 5)], parcels[i][2 * (k % 5) + 1]);
        OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
        OGR_G_AddGeometryDirectly(polygon, ring);
        OGRFeatureH feature = OGR_F_Create(definition);
        OGR_F_SetGeometryDirectly(feature, polygon);
        good = OGR_L_CreateFeature(layer, feature) == OGRERR_NONE;
        OGR_F_Destroy(feature);
    }
    good = good && GDALDatasetCommitTransaction(data) == OGRERR_NONE;
    GDALClose(data);
    return good;
}

// The reference redraw: the polygons meeting the view read from the
// GeoPackage and painted, outline and fill, on an image of the window's size.
class tParcelsReference {
public:
    tParcelsReference(const std::string& path, int width, int height)
        : m_data(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr)),
          m_image(width, height),
          m_width(width),
          m_height(height) {}
    ~tParcelsReference() {
        if (m_data != nullptr)
            GDALClose(m_data);
    }
    tParcelsReference(const tParcelsReference&) = delete;
    tParcelsReference& operator=(const tParcelsReference&) = delete;

    // The polygons drawn.
    std::size_t Paint(const CadRect& view, long pen, long brush) {
        if (m_data == nullptr)
            return 0;
        OGRLayerH layer = GDALDatasetGetLayer(m_data, 0);
        OGR_L_SetSpatialFilterRect(layer, view.left, view.bottom, view.right, view.top);
        OGR_L_ResetReading(layer);
        const double sx = m_width / view.Width(), sy = m_height / view.Height();
        m_polygons.clear();
        double x[8], y[8];
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            OGRGeometryH ring = OGR_G_GetGeometryRef(OGR_F_GetGeometryRef(feature), 0);
            const int n =
                std::min(OGR_G_GetPoints(ring, x, sizeof(double), y, sizeof(double), nullptr, 0), 8);
            tReferencePolygon& p = m_polygons.emplace_back();
            p.pen = pen;
            p.brush = brush;
            p.xy.resize(static_cast<std::size_t>(2 * n));
            for (int k = 0; k < n; ++k) {
                p.xy[2 * k] = static_cast<int>(std::lround((x[k] - view.left) * sx));
                p.xy[2 * k + 1] = static_cast<int>(std::lround((view.top - y[k]) * sy));
            }
            OGR_F_Destroy(feature);
        }
        m_image.Draw(m_polygons);
        return m_polygons.size();
    }

private:
    GDALDatasetH m_data;
    tReferenceLines m_image;
    int m_width, m_height;
    std::vector<tReferencePolygon> m_polygons;
};
