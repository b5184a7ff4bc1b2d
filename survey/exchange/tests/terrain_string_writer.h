#pragma once
// Terrain strings written by the tests through the project's own calls: a
// family's strings file made and listed, and a string's header and
// vertices added to it through the block engine.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"

// A terrain string's vertex: x north, y east, height.
struct TestVertex {
    double x, y, z;
};

// The family's strings file, made and listed in the project.
inline std::string NewStringFamily(const char* head) {
    char file[4096] = {};
    EXPECT_EQ(dbfTerrainStringsFile(head, file), 1);
    return file;
}

// Chainages 0, 1, 2 ...; each vertex its own, as the spike test of the
// reading asks.
inline void AddTestString(const std::string& path, const char* name, const std::vector<TestVertex>& vertices,
                          const char* child1 = "", const char* child2 = "") {
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    STR_HEADER header;
    dbfInitHeader(header);
    std::strncpy(header.name, name, sizeof header.name - 1);
    std::strncpy(header.child1, child1, sizeof header.child1 - 1);
    std::strncpy(header.child2, child2, sizeof header.child2 - 1);
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    UI_LIST list;
    double chainage = 0;
    for (const TestVertex& v : vertices) {
        auto* vertex = new CVertexEle;
        vertex->m_chainage = chainage++;
        vertex->m_x = v.x;
        vertex->m_y = v.y;
        vertex->m_z = v.z;
        vertex->m_vertexRef = vertex->m_chainage;
        list.Add(vertex);
    }
    EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
    viewRoadClose(file);
}
