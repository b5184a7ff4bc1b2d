#pragma once
// The seeds of the mapinfo_mif corpus: interchange files the MapInfo calls
// write (fields of every kind; points, polylines of one and two sections,
// regions of one ring and with a hole, pens, brushes and symbols; a file of no
// features), each as its .mif bytes, a zero byte and its .mid bytes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/mitab/mitab.h"

namespace tvfuzz {

// The input of the target for a file written: the two files' bytes joined.
inline std::string MapInfoMifInput(const std::string& mifPath) {
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string midPath = mifPath;
    midPath.replace(midPath.size() - 3, 3, "mid");
    return bytes(mifPath) + std::string(1, '\0') + bytes(midPath);
}

// keep(name, bytes) saves one seed; folder is where the files are written first.
inline bool MapInfoMifSeeds(const std::filesystem::path& folder,
                            const std::function<void(const std::string&, const std::string&)>& keep) {
    struct tPart {
        std::vector<double> x, y;
    };
    struct tFeature {
        int type;
        std::vector<tPart> parts;
        std::vector<const char*> values;
    };
    const std::vector<tFeature> features = {
        {TABFC_Point, {{{-75.5}, {45.25}}}, {"Well", "-4", "2", "12.345", "0.5", "2021/03/04", "T"}},
        {TABFC_Polyline, {{{0, 10, 20}, {0, 5, -3}}}, {"Road, north", "7", "1", "-0.5", "1e-05", "", "F"}},
        {TABFC_Polyline,
         {{{0, 1}, {0, 1}}, {{5, 6, 8}, {5, 7, 6}}},
         {"Split \"A\"", "0", "0", "0", "0", "", "F"}},
        {TABFC_Region, {{{20, 30, 25}, {0, 0, 8}}}, {"Pond", "1", "1", "1", "1", "1999/12/31", "T"}},
        {TABFC_Region,
         {{{0, 10, 10, 0}, {0, 0, 10, 10}}, {{2, 2, 4}, {2, 4, 4}}},
         {"Field", "2", "2", "2", "2", "", "T"}},
    };
    const struct {
        const char* name;
        bool withFeatures;
    } files[] = {{"features.mif", true}, {"empty.mif", false}};
    for (const auto& file : files) {
        const std::string path = (folder / file.name).string();
        mitab_handle out = mitab_c_create(path.c_str(), "mif", "", 50, -10, 40, -80);
        if (out == nullptr)
            return false;
        const struct {
            const char* name;
            int type, width, precision;
        } fields[] = {{"name", TABFT_Char, 20, 0},     {"count", TABFT_Integer, 0, 0},
                      {"small", TABFT_SmallInt, 0, 0}, {"level", TABFT_Decimal, 8, 3},
                      {"rate", TABFT_Float, 0, 0},     {"when", TABFT_Date, 0, 0},
                      {"ok", TABFT_Logical, 1, 0}};
        for (const auto& field : fields)
            if (mitab_c_add_field(out, field.name, field.type, field.width, field.precision, 0, 0) < 0)
                return false;
        for (const tFeature& feature : file.withFeatures ? features : std::vector<tFeature>{}) {
            mitab_feature made = mitab_c_create_feature(out, feature.type);
            for (std::size_t part = 0; part < feature.parts.size(); ++part) {
                tPart vertices = feature.parts[part];
                mitab_c_set_points(made, static_cast<int>(part), static_cast<int>(vertices.x.size()),
                                   vertices.x.data(), vertices.y.data());
            }
            for (std::size_t field = 0; field < feature.values.size(); ++field)
                mitab_c_set_field(made, static_cast<int>(field), feature.values[field]);
            mitab_c_set_pen(made, 2, 2, 0xFF0000);
            mitab_c_set_brush(made, 0x00FF00, 0, 2, feature.parts.size() > 1);
            mitab_c_set_symbol(made, 35, 12, 0x0000FF);
            const int written = mitab_c_write_feature(out, made);
            mitab_c_destroy_feature(made);
            if (written != 1)
                return false;
        }
        mitab_c_close(out);
        if (mitab_c_getlasterrormsg()[0] != '\0')
            return false;
        keep(std::filesystem::path(file.name).stem().string(), MapInfoMifInput(path));
    }
    return true;
}

}  // namespace tvfuzz
