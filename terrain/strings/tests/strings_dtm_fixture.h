#pragma once
// The strings-to-DTM tests' fixture: a family written string by string and
// vertex by vertex, selected, and converted by STRINGSDTM on a queued answer.

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "database/points/surfaces.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

// A vertex as written: chainage, x north, y east, height and the chainage
// of the parent vertex it hangs on (none for a master's).
struct DtmTestVertex {
    double chainage, x, y, z;
    double parent = kNoVertexRef;
};

struct DtmTestString {
    const char* name;
    const char* child1;
    std::vector<DtmTestVertex> vertices;
    const char* child2 = "";
};

class StringsDtmTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        for (unsigned short s : {1, 2, 3})
            dbfSetSurfaceStatus(s, 1, 0);
    }
    void TearDown() override {
        terrainFamilies().strings = m_saved;
        TerrainCommandTest::TearDown();
    }

    // A family file holding the strings, the first the master.
    static std::string Family(const std::vector<DtmTestString>& strings, bool closed = false) {
        const std::string path = NewTerrainFamily(strings.front().name);
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        for (const DtmTestString& s : strings) {
            STR_HEADER header;
            dbfInitHeader(header);
            std::snprintf(header.name, sizeof header.name, "%s", s.name);
            std::snprintf(header.child1, sizeof header.child1, "%s", s.child1);
            std::snprintf(header.child2, sizeof header.child2, "%s", s.child2);
            header.master = 0;
            const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
            UI_LIST list(dbfStringCompareFunc);
            for (const DtmTestVertex& v : s.vertices) {
                auto* vertex = new CVertexEle;
                vertex->m_chainage = v.chainage;
                vertex->m_x = v.x;
                vertex->m_y = v.y;
                vertex->m_z = v.z;
                vertex->m_vertexRef = v.parent;
                // A stale reference from an older file is not this conversion's point.
                vertex->m_pointRef = 1;
                list.Add(vertex);
            }
            EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
        }
        dbfSetStringClosed(file, closed);
        viewRoadClose(file);
        dbfStringsClose();
        return path;
    }
    // Selected, so that the command offers it.
    static void Select(const std::string& path, const char* name) {
        char selected[32] = "";
        if (dbfGetSelectedString(selected) == 0 || std::strcmp(selected, name) != 0) {
            EXPECT_EQ(dbfStringMakeSelection(path.c_str(), name), 1);
        }
    }
    // STRINGSDTM on the selected string with the dialog's answer; the
    // surface's points are not there before unless a test puts them there.
    static void Convert(const std::string& script, int answer = IDOK) {
        uiQueueAnswer(IDYES);  // go on with the selected string
        uiQueueAnswer(answer, script);
        stringsDtm();
    }
    static std::string Surface(unsigned short s) { return std::string("select 9013 ") + dbfSurfaceName(s); }
    // The names of the points on the surface.
    static std::set<std::string> NamesOn(unsigned short surface) {
        std::set<std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == surface)
                names.insert(rec.name);
        return names;
    }

private:
    StringSettings m_saved;
};
