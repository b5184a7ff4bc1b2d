#pragma once
// Terrain string families written vertex by vertex, header fields and all,
// and what the strings pass paints into a plot copy.

#include <cstring>
#include <string>
#include <vector>

#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "site_points_fixture.h"
#include "string_pick_fixture.h"

struct TestVertex {
    double chainage, x, y, z = 0;  // x north, y east
    char code = 's';               // 'x' breaks the string here
    unsigned char gap = 0;         // a spot vertex
    double parentChainage = kNoVertexRef;
    float offset = 0;
};

struct TestString {
    const char* name;
    std::vector<TestVertex> vertices;
    const char* child1 = "";
    const char* child2 = "";
    unsigned char recalc = 0;  // the derived strings are out of date
    unsigned char selected = 0;
};

class SiteStringsTest : public SitePlotCopyTest<StringPickTest> {
protected:
    void Write(const std::string& path, const TestString& s) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        STR_HEADER header;
        dbfInitHeader(header);
        std::strncpy(header.name, s.name, sizeof header.name - 1);
        std::strncpy(header.child1, s.child1, sizeof header.child1 - 1);
        std::strncpy(header.child2, s.child2, sizeof header.child2 - 1);
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        UI_LIST list;
        for (const TestVertex& t : s.vertices) {
            auto* v = new CVertexEle;
            v->m_chainage = t.chainage;
            v->m_x = t.x;
            v->m_y = t.y;
            v->m_z = t.z;
            v->m_code = t.code;
            v->m_gap = t.gap;
            v->m_vertexRef = t.parentChainage;
            v->m_offset = t.offset;
            list.Add(v);
        }
        EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
        // Written last: writing the vertices rewrites the header.
        ASSERT_NE(dbfGetStringHeader(s.name, &header, file), 0u);
        header.master = s.recalc;
        header.selected = s.selected;
        dbfAddStringHeader(&header, file, path.c_str());
        viewRoadClose(file);
    }
    // A listed family of the strings given, the first its head.
    std::string Family(const std::vector<TestString>& strings) {
        const std::string path = NewFamily(strings.front().name);
        for (const TestString& s : strings)
            Write(path, s);
        return path;
    }
    STR_HEADER Header(const std::string& path, const char* name) {
        STR_FILEHEADER fileHeader{};
        STR_HEADER header{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file) {
            EXPECT_NE(dbfGetStringHeader(name, &header, file), 0u);
            viewRoadClose(file);
        }
        return header;
    }
    // What the strings pass paints, plotted.
    std::vector<tPlotted> Paint() {
        StartPlotting();
        int escaped = 1;
        dbfPlotStrings(escaped);
        EXPECT_EQ(escaped, 0);
        return Plotted();
    }
    static std::vector<tPlotted> On(const std::vector<tPlotted>& all, const std::string& layer, int type) {
        std::vector<tPlotted> found;
        for (const tPlotted& p : all)
            if (p.layer == layer && p.type == type)
                found.push_back(p);
        return found;
    }
};
