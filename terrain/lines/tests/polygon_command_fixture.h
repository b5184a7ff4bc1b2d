#pragma once
// The command fixture for the fence and polygon commands: polygons clicked
// out vertex by vertex, and the project's keys and points read back.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "terrain_command_fixture.h"

class PolygonCommandTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // A free cursor: no grid moves the clicks.
        m_cad->gsSetSnapMode(0);
    }

    // One click per vertex, at world points (h, v).
    void ClickAll(const tWorldPoints& points) {
        for (const auto& [h, v] : points)
            Click(h, v);
    }
    // The prompt the command last set.
    static std::string Prompt() { return cadLibrary().prompt; }
    static std::string Job(const std::string& section, const std::string& key) {
        char value[256] = {};
        coreGetJobDefault(section.c_str(), key.c_str(), "NULL", value, sizeof value);
        return value;
    }
    // The points left, by name: (y, x, surface).
    static std::vector<std::string> PointsLeft() {
        std::vector<std::string> left;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            left.push_back(std::string(rec.name) + " " + std::to_string(rec.y) + " " + std::to_string(rec.x) +
                           " " + std::to_string(rec.surface & 0xFF));
        std::sort(left.begin(), left.end());
        return left;
    }
};
