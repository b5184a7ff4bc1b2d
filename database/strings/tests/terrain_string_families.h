#pragma once
// Terrain string families of a project for tests of the libraries that work
// on them: a family file listed in the project, and strings written into it
// through the block engine.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"

// (x north, y east) of each vertex.
using Vertices = std::vector<std::pair<double, double>>;

// The file of a new terrain string family, listed in the project.
inline std::string NewTerrainFamily(const char* head) {
    char file[MAX_PATH] = {};
    EXPECT_EQ(dbfTerrainStringsFile(head, file), 1);
    return file;
}

// Adds a string (vertices at chainages 0, 1, 2 ...) with its first child.
inline void AddTerrainString(const std::string& path, const char* name, const Vertices& vertices,
                             const char* child1 = "") {
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    STR_HEADER header;
    dbfInitHeader(header);
    std::strncpy(header.name, name, sizeof header.name - 1);
    std::strncpy(header.child1, child1, sizeof header.child1 - 1);
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    UI_LIST list;
    double chainage = 0;
    for (const auto& [x, y] : vertices) {
        auto* v = new CVertexEle;
        v->m_chainage = chainage++;
        v->m_x = x;
        v->m_y = y;
        list.Add(v);
    }
    EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
    viewRoadClose(file);
}
