/*
 * Each test works in a temporary folder of its own, and two readers turn a MapInfo file into the
 * same text layout, so one string comparison covers fields, kinds and vertices. The text is a line
 * of field descriptions, then a line for each feature with its id, kind, bracketed values and
 * vertices. Helpers that write, read or convert take a name inside the folder, while the two
 * readers take a full path, so a test passes them the result of Path.
 */
#pragma once
// A fresh folder for each test, GeoJSON made into MapInfo files by ogr2ogr,
// and a file's features printed as tvmitab reads them and as GDAL's Python
// binding reads them (tests/data/ogr_features.py), line for line alike.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "command_output.h"
#include "platform/mitab/mitab.h"

class MitabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string;
        // m_folder takes a copy before it goes out of scope.
        std::string pattern = (std::filesystem::temp_directory_path() / "tvmitab-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }

    void WriteText(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so a command started next finds
        // the whole text on disk.
        std::ofstream(Path(name), std::ios::binary) << text;
    }

    std::string ReadText(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The GeoJSON text converted by ogr2ogr into name (".tab", or ".mif"
    // with its ".mid"); ogr2ogr's complaints, empty when it converted.
    std::string Convert(const std::string& geojson, const std::string& name) const {
        WriteText("source.geojson", geojson);
        // The length test keeps size() - 4 from wrapping on short names. For "points.mif", 10
        // characters, the last four start at 6 and select the MIF format.
        const bool mif = name.size() > 4 && name.substr(name.size() - 4) == ".mif";
        // Error output is merged into the pipe and lines starting with "Warning" are dropped, so
        // what is left is a complaint. Paths stand in single quotes, so a name must not contain
        // one.
        return CommandOutput("ogr2ogr -f 'MapInfo File' " + std::string(mif ? "-dsco FORMAT=MIF " : "") +
                             "'" + Path(name) + "' '" + Path("source.geojson") +
                             "' 2>&1 | grep -v '^Warning'");
    }

    static std::string GdalReads(const std::string& path) {
        return CommandOutput("/usr/bin/python3 " TV_TEST_DATA_DIR "/ogr_features.py '" + path + "'");
    }

    // The lines of ogr_features.py for what tvmitab reads of the file; the
    // open's failure when it does not open.
    static std::string MitabReads(const std::string& path) {
        mitab_handle file = mitab_c_open(path.c_str());
        if (file == nullptr)
            return std::string("not opened: ") + mitab_c_getlasterrormsg();
        std::string text = "fields";
        // Each field adds name:type:width:precision, for example " name:1:10:0" for a character
        // field ten wide.
        for (int field = 0; field < mitab_c_get_field_count(file); ++field)
            text += " " + std::string(mitab_c_get_field_name(file, field)) + ":" +
                    std::to_string(mitab_c_get_field_type(file, field)) + ":" +
                    std::to_string(mitab_c_get_field_width(file, field)) + ":" +
                    std::to_string(mitab_c_get_field_precision(file, field));
        text += "\n";
        // The value -1 both asks for the first id and marks the end; ids are followed from one to
        // the next, not assumed to be consecutive.
        for (int id = mitab_c_next_feature_id(file, -1); id != -1; id = mitab_c_next_feature_id(file, id)) {
            mitab_feature feature = mitab_c_read_feature(file, id);
            // A feature that cannot be read still gets a line, so the comparison shows which id
            // failed and why. There is no handle to destroy here.
            if (feature == nullptr) {
                text += "unread " + std::to_string(id) + ": " + mitab_c_getlasterrormsg() + "\n";
                continue;
            }
            text += std::to_string(mitab_c_get_feature_id(feature)) + " " +
                    std::to_string(mitab_c_get_type(feature)) + " [";
            for (int field = 0; field < mitab_c_get_field_count(file); ++field)
                text += (field > 0 ? "|" : "") + std::string(mitab_c_get_field_as_string(feature, field));
            text += "] ";
            for (int part = 0; part < mitab_c_get_parts(feature); ++part) {
                text += part > 0 ? " / " : "";
                for (int vertex = 0; vertex < mitab_c_get_vertex_count(feature, part); ++vertex) {
                    // 17 significant digits tell any two different doubles apart, so equal text
                    // means equal coordinates. A number takes at most 24 characters, so two with a
                    // space, a comma and the terminator need 51 of the 64.
                    char pair[64];
                    std::snprintf(pair, sizeof pair, "%s%.17g,%.17g", vertex > 0 ? " " : "",
                                  mitab_c_get_vertex_x(feature, part, vertex),
                                  mitab_c_get_vertex_y(feature, part, vertex));
                    text += pair;
                }
            }
            text += "\n";
            mitab_c_destroy_feature(feature);
        }
        mitab_c_close(file);
        return text;
    }

    // Absolute path without a trailing slash, which Path adds; set by SetUp and deleted with all
    // its contents by TearDown.
    std::string m_folder;
};
