#pragma once
// What a mitab_handle and a mitab_feature point at.

#include <string>
#include <vector>

#include "ogr_api.h"
#include "staged_files.h"

// A feature's vertices, part by part, held apart from GDAL's geometry so that
// the per-vertex calls are plain reads.
struct tMitabPart {
    std::vector<double> x;
    std::vector<double> y;
};

struct tMitabFile {
    GDALDatasetH dataset = nullptr;
    OGRLayerH layer = nullptr;
    // Reading: the feature the walk stands on, read ahead by the next id.
    OGRFeatureH next = nullptr;
    int lastId = -1;
    std::string name;
    // Writing: the file's kind, and the folder it is written in until it is
    // closed.
    bool writing = false;
    bool mif = false;
    // The bounds of a table's grid, which holds no vertex outside them.
    double west = 0, south = 0, east = 0, north = 0;
    tStagedFiles staged;
};

struct tMitabFeature {
    tMitabFile* file = nullptr;
    int id = -1;
    int type = 0;
    std::vector<tMitabPart> parts;
    // Read: each field's text. Written: the texts set, empty for those not set.
    std::vector<std::string> fields;
    std::vector<bool> fieldSet;
    // Written: the style's pen, brush and symbol, as GDAL's style texts.
    std::string pen;
    std::string brush;
    std::string symbol;
};

inline tMitabFile* mitabFile(void* handle) {
    return static_cast<tMitabFile*>(handle);
}

inline tMitabFeature* mitabFeature(void* feature) {
    return static_cast<tMitabFeature*>(feature);
}
