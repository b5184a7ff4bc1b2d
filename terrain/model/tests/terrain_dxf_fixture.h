#pragma once
// The terrain DXF export run as the user runs it, on the command fixture's
// database: the program's layer list stored ahead, a small site shown with
// names, heights and lines, and the file read back by the independent
// readers (ezdxf with its audit, GDAL's ogrinfo).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "script_output.h"
#include "terrain/terrain_dxf_export.h"
#include "terrain_command_fixture.h"

class TerrainDxfTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_dxf = (m_jobs / "site.dxf").string();
    }

    // The program's layer list, keys past it emptied.
    static void StoreLayers(const std::vector<std::string>& layers) {
        coreSetDefaultInt("DXF Export", "LayerCount", static_cast<int>(layers.size()));
        for (std::size_t i = 0; i < layers.size() + 4; ++i)
            coreSetDefault("DXF Export", ("Layer" + std::to_string(i + 1)).c_str(),
                           i < layers.size() ? layers[i].c_str() : "");
    }
    static std::string JobKey(const char* key) {
        char value[64] = {};
        coreGetJobDefault("DXF Export", key, "(none)", value, sizeof value);
        return value;
    }

    // Four points in the view, two break lines and a feature line, shown with
    // their names and heights.
    void SmallSite() {
        const unsigned a = Point("P1", 1100, 2100, 10.25);
        const unsigned b = Point("P2", 1200, 2120, 11.5);
        const unsigned c = Point("P3", 1180, 2210, 12.75);
        Point("P4", 1300, 2250, 9.0);
        Line(a, b);
        Line(b, c);
        Line(c, a, true);
        dbfToggleNames();
        dbfToggleHeights();
        dbfToggleLines();
    }

    // The command with the answers of its three questions.
    void Export(const std::string& layerScript, const std::string& exportScript = "", int fileAnswer = IDOK) {
        uiQueueAnswer(IDOK, layerScript);
        uiQueueAnswer(IDOK, exportScript);
        uiQueueAnswer(fileAnswer, m_dxf);
        Start(terrainExportDXF);
    }

    bool DxfExists() const { return std::filesystem::exists(m_dxf); }
    std::string DxfText() const {
        std::ifstream in(m_dxf, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // What else the export's folder holds: a temporary file left behind shows here.
    std::vector<std::string> FolderBeside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_jobs))
            if (entry.path().extension() != ".dtm" && entry.path().filename().string().rfind("Site", 0) != 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    // ezdxf's reading, a line each: "errors N", "version ...", "layers ...",
    // "linetypes ...", "centerdd ...", then "entities LAYER TYPE N".
    std::vector<std::string> EzdxfReading() const {
        std::istringstream lines(CommandOutput(
            "/usr/bin/python3 " TV_SOURCE_DIR "/terrain/model/tests/data/read_terrain_dxf.py '" + m_dxf + "'"));
        std::vector<std::string> result;
        for (std::string line; std::getline(lines, line);)
            result.push_back(line);
        return result;
    }
    // ogrinfo's count of the features on each CAD layer.
    std::map<std::string, int> OgrLayerCounts() const {
        std::istringstream lines(CommandOutput(
            "ogrinfo -ro -q -dialect sqlite -sql 'SELECT Layer, COUNT(*) AS n FROM entities GROUP BY "
            "Layer' '" +
            m_dxf + "'"));
        std::map<std::string, int> counts;
        std::string layer;
        for (std::string line; std::getline(lines, line);) {
            const auto value = line.find(" = ");
            if (value == std::string::npos)
                continue;
            if (line.find("Layer (String)") != std::string::npos)
                layer = line.substr(value + 3);
            else if (line.find("n (Integer)") != std::string::npos)
                counts[layer] = std::stoi(line.substr(value + 3));
        }
        return counts;
    }

    std::string m_dxf;
};
