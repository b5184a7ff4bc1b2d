#pragma once
// What the string long-section tests set up alike: no line sets or window
// placement stored, and a family of a master, a kerb 3 m out and 0.5 m down
// and a toeline below the kerb.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"

// The five ground and string line sets empty, the frame at its first place.
inline void StringLSClearStoredSets() {
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "Set" + std::to_string(n);
        coreSetJobDefault("StringGroundLines", key.c_str(), "");
        coreSetJobDefault("StringLSLines", key.c_str(), "");
    }
    coreSetDefault("StringLSFrame", "WindowPlacement", "");
}

inline void StringLSWriteString(FILE* file, const std::string& path, const char* name, const char* child,
                                UI_LIST& vertices) {
    STR_HEADER header;
    dbfInitHeader(header);
    std::strcpy(header.name, name);
    std::strcpy(header.child1, child);
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    ASSERT_NE(position, 0u);
    ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
}

// The master through the first count vertices (x north, y east), its kerb
// and, where names has a third, the toeline; each string where its family's
// recalculation puts it.
template <std::size_t N>
void StringLSWriteFamily(const std::string& path, const std::vector<std::string>& names,
                         const double (&north)[N], const double (&east)[N], const double (&heights)[N],
                         int count) {
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    UI_LIST top, kerb, toe;
    double chainage = 0;
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            chainage += std::hypot(north[k] - north[k - 1], east[k] - east[k - 1]);
        auto* v = new CVertexEle;
        v->m_chainage = chainage;
        v->m_x = north[k];
        v->m_y = east[k];
        v->m_z = heights[k];
        top.Add(v);
        auto* c = new CVertexEle(v);
        c->m_code = 's';
        c->m_offset = 3;
        c->m_heightChange = -0.5f;
        c->m_vertexRef = chainage;
        kerb.Add(c);
        auto* t = new CVertexEle(v);
        t->m_code = 'z';
        t->m_offset = 2;
        t->m_grade = 1.5f;
        t->m_grade2 = 2.0f;
        t->m_vertexRef = chainage;
        toe.Add(t);
    }
    StringLSWriteString(file, path, names[0].c_str(), names[1].c_str(), top);
    StringLSWriteString(file, path, names[1].c_str(), names[2].c_str(), kerb);
    if (!names[2].empty())
        StringLSWriteString(file, path, names[2].c_str(), "", toe);
    viewRoadClose(file);
    dbfStringsClose();
    file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    dbfRecalcStrings(names[0].c_str(), 0, file, 1, 1);
    std::fclose(file);
    dbfStringsClose();
}
