#pragma once
// A started library with terrain strings files made through the block
// engine, point answers typed ahead for the CAD window, and the lines the CAD
// window draws while a piece of code runs. The CAD window shows one world
// unit a pixel around the origin: 200 east and 150 north either way.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "database_fixture.h"
#include "device_calls.h"
#include "terrain_string_families.h"


class StringPickTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        uiClearAnswers();  // what the library's start reported
        double cx = 0, cy = 0;
        Cad().Engine().WorldToDrawing(cx, cy);
        Cad().GetVPort()->SetWindowWidth(400 / Cad().Engine().DrawingToWorldLength(1.0), cx, cy);
        Cad().GetVPort()->UpdateFromClient();
        PeekAndPump();  // the repaint of the new view, before any drawing is recorded
    }
    void TearDown() override {
        cadMacroState().SetTypedAhead("");
        cadMacroState().TextActive = 0;
        DatabaseTest::TearDown();
    }

    std::string NewFamily(const char* head) { return NewTerrainFamily(head); }
    void AddString(const std::string& path, const char* name, const Vertices& vertices,
                   const char* child1 = "") {
        AddTerrainString(path, name, vertices, child1);
    }
    void SetClosed(const std::string& path) {
        FILE* file = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfSetStringClosed(file, true);
        std::fclose(file);
    }

    // The CAD window gets this point (world x east, y north) when it asks.
    void TypePoint(double east, double north) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.3f,%.3f]", east, north);
        ASSERT_TRUE(cadMacroState().SetTypedAhead(text));
        cadMacroState().TextActive = 1;
    }
    void TypeEscape() {
        ASSERT_TRUE(cadMacroState().SetTypedAhead("[#]"));
        cadMacroState().TextActive = 1;
    }

    // The LineTo calls the CAD window makes while f runs.
    template <class F>
    std::vector<std::string> LinesDrawn(F f) {
        // Segments only: a vertex circle too small for the view shows as a
        // one-pixel dot, drawn as a line to the next pixel.
        std::vector<std::string> lines;
        int x = 0, y = 0;
        for (const std::string& call : DeviceCallsWhile(Cad(), f)) {
            int a = 0, b = 0;
            if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
                x = a;
                y = b;
            } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
                if (std::abs(a - x) > 1 || std::abs(b - y) > 1)
                    lines.push_back(call);
                x = a;
                y = b;
            }
        }
        return lines;
    }

    std::string JobValue(const char* section, const char* key) {
        char value[300] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
};
