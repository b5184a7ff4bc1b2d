/*
 * Builds a triangulated ground and two string family files on disk, brings the families into step
 * and keeps the resulting file bytes, so that tests start from known data. A test types its picks
 * ahead, runs a command, and reads the strings back from the file as a map from string name to
 * vertices. ExpectInStep then recalculates the family to see that nothing moves, and Restore puts
 * the files back between the cases of a table. The string settings are shared state, so they are
 * saved in SetUp and put back in TearDown.
 */
#pragma once
// Two string families over a plane ground model for the range commands
// that reshape heights and child offsets: OPEN, a 5-vertex open master with
// OPEN_K (an offset string 3 to its right, 0.5 below) and OPEN_T (a toeline
// below OPEN_K); RING, a 6-vertex closed master with RING_K (2 to its right,
// 0.3 above) and RING_T (a toeline below RING_K). The families are
// recalculated once, so that they start in step.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/top_string_name.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "strings_family_file.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace range_heights {

// The ground: a plane rising 0.05 northwards (x) and falling 0.02 eastwards (y).
inline double Ground(double x, double y) {
    // The first open master vertex, at north 2010 and east 1030, has its ground at 100 + 0.5 - 0.6
    // = 99.9, so its height of 104 stands 4.1 above it.
    return 100 + 0.05 * (x - 2000) - 0.02 * (y - 1000);
}

// A master vertex: north, east, height.
struct MasterVertex {
    double x, y, z;
};

// The heights follow no single grade, so evening out the grade over a range has to change the
// vertices inside it. Every vertex lies within the ground grid and above the ground.
inline const std::vector<MasterVertex>& OpenMaster() {
    static const std::vector<MasterVertex> v = {
        {2010, 1030, 104.0}, {2022, 1034, 104.5}, {2040, 1031, 103.0}, {2055, 1036, 105.0}, {2080, 1033, 106.0}};
    return v;
}

// The vertices run clockwise seen from above, so the string's right is the inside of the ring. The
// first vertex is not repeated at the end; the closed mark set in SetUp supplies the last side.
inline const std::vector<MasterVertex>& RingMaster() {
    static const std::vector<MasterVertex> v = {{2065, 1070, 102.0}, {2059, 1085, 103.0}, {2043, 1082, 101.5},
                                                {2036, 1068, 102.5}, {2042, 1055, 104.0}, {2058, 1056, 103.5}};
    return v;
}

// A vertex as read back.
struct ReadVertex {
    // Read fills these members by position, so their order must match its braces; two doubles
    // swapped here would still compile.
    double chainage, x, y, z;
    float offset, heightChange, grade, grade2;
    char code;
};

using FamilyRead = std::map<std::string, std::vector<ReadVertex>>;

class RangeHeightsTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        unsigned refs[11][11];
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                // Point takes east before north, the reverse of x and y here. For i = 2 and j = 3
                // it gets G25 at north 2020, east 1030, height 100.4.
                const double x = 2000 + 10 * i, y = 1000 + 10 * j;
                refs[i][j] = Point("G" + std::to_string(i * 11 + j), y, x, Ground(x, y));
            }
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                if (i < 10)
                    Line(refs[i][j], refs[i + 1][j]);
                if (j < 10)
                    Line(refs[i][j], refs[i][j + 1]);
                // The diagonal splits each square cell into two triangles.
                if (i < 10 && j < 10)
                    Line(refs[i][j], refs[i + 1][j + 1]);
            }
        m_open = NewTerrainFamily("OPEN");
        WriteFamily(m_open, "OPEN", OpenMaster(), 3, -0.5f);
        m_ring = NewTerrainFamily("RING");
        WriteFamily(m_ring, "RING", RingMaster(), 2, 0.3f);
        // WriteFamily has closed the file by now, so it is opened again to set the closed mark;
        // r+b updates it in place, where a w mode would empty it.
        FILE* file = std::fopen(m_ring.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfSetStringClosed(file, true);
        std::fclose(file);
        // Until this runs, the children still lie on the master's vertices, where WriteFamily put
        // them.
        Recalculate(m_open, "OPEN_K");
        Recalculate(m_ring, "RING_K");
        // Taken after the recalculation, so that Restore returns to families in step and not to
        // the rough ones first written.
        m_openBytes = Bytes(m_open);
        m_ringBytes = Bytes(m_ring);
        uiClearAnswers();
    }
    void TearDown() override {
        cadMacroState().TextActive = 0;
        stringsCloseFamilyFile();
        terrainFamilies().strings = m_saved;
        dbfSetTopStringName("");
        TerrainCommandTest::TearDown();
    }

    // The master, its offset child (code 's') and the toeline below it.
    void WriteFamily(const std::string& path, const std::string& master, const std::vector<MasterVertex>& vertices,
                     float offset, float heightChange) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST m(dbfStringCompareFunc), k(dbfStringCompareFunc), t(dbfStringCompareFunc);
        // Chainage is the running plan length, without the heights: OPEN starts at 0, then
        // hypot(12, 4) = 12.649. The closing side of RING is not counted in it.
        double chainage = 0;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (i > 0)
                chainage += std::hypot(vertices[i].x - vertices[i - 1].x, vertices[i].y - vertices[i - 1].y);
            auto* v = new CVertexEle;
            v->m_chainage = chainage;
            v->m_x = vertices[i].x;
            v->m_y = vertices[i].y;
            v->m_z = vertices[i].z;
            m.Add(v);
            // The copy starts on the master's own position; the offset and height change are only
            // stored here and take effect at the recalculation. m_vertexRef holds the parent's
            // chainage, which ties the child vertex to its parent.
            auto* kv = new CVertexEle(v);
            kv->m_code = 's';
            kv->m_offset = offset;
            kv->m_heightChange = heightChange;
            kv->m_vertexRef = chainage;
            k.Add(kv);
            auto* tv = new CVertexEle(v);
            tv->m_code = 'z';
            tv->m_offset = 2;  // the toeline's side: the right
            // The two grades differ, so a test can tell one from the other after reading them
            // back.
            tv->m_grade = 1.5f;
            tv->m_grade2 = 2.0f;
            tv->m_vertexRef = chainage;
            t.Add(tv);
        }
        const std::string kerb = master + "_K", toe = master + "_T";
        // Each string names the next one as its first child, which chains master, offset string
        // and toeline.
        Write(path, file, master.c_str(), kerb.c_str(), m);
        Write(path, file, kerb.c_str(), toe.c_str(), k);
        Write(path, file, toe.c_str(), "", t);
        viewRoadClose(file);
        dbfStringsClose();
    }
    static void Write(const std::string& path, FILE* file, const char* name, const char* child, UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        header.master = 0;
        // The header goes in first, because the vertex data is stored by the position this
        // returns.
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }

    // The family recalculated from its master by the recalculation command.
    static void Recalculate(const std::string& path, const char* name) {
        // stringsRecalc takes no arguments and works from the selection, so the right string must
        // be selected first. Comparing the name alone is enough, because the two families share no
        // string names.
        char selected[32] = "";
        if (dbfGetSelectedString(selected) == 0 || std::string(selected) != name)
            ASSERT_EQ(dbfStringMakeSelection(path.c_str(), name), 1);
        stringsRecalc();
    }

    static FamilyRead Read(const std::string& path) {
        FamilyRead read;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        // EXPECT and a separate return, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        const std::string head = path == "" ? "" : HeadOf(path);
        for (const std::string& name : {head, head + "_K", head + "_T"}) {
            STR_HEADER header{};
            UI_LIST vertices(dbfStringCompareFunc);
            const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
            EXPECT_NE(position, 0u) << name;
            dbfGetStringData(position, &vertices, 0, 0, file);
            // The map entry is made with the first vertex, so a string without vertices gets none
            // and at() on its name throws.
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                read[name].push_back({v->m_chainage, v->m_x, v->m_y, v->m_z, v->m_offset, v->m_heightChange,
                                      v->m_grade, v->m_grade2, v->m_code});
            vertices.Destroy();
        }
        viewRoadClose(file);
        dbfStringsClose();
        return read;
    }
    static std::string HeadOf(const std::string& path) {
        return path.find("RING") != std::string::npos ? "RING" : "OPEN";
    }

    // Binary mode keeps the bytes exact for comparing and writing back. A file that cannot be
    // opened gives an empty string.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A pick near the vertex, nudged west (off the child strings to the east).
    static std::string Near(const MasterVertex& v) {
        // The text has east before north: the vertex at (2010, 1030) gives [1029.600,2010.200].
        // The trailing space keeps picks apart when several are joined.
        char text[64];
        std::snprintf(text, sizeof text, "[%.3f,%.3f] ", v.y - 0.4, v.x + 0.2);
        return text;
    }
    // A pick near the child's vertex, nudged east (off the master).
    std::string NearChild(const std::string& path, const char* name, int index) {
        // The family is read afresh, so the pick follows the child to where the file has it now.
        const FamilyRead f = Read(path);
        const auto& v = f.at(name).at(index);
        return NearPoint(v.x + 0.2, v.y + 0.3);
    }
    static std::string NearPoint(double north, double east) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.3f,%.3f] ", east, north);
        return text;
    }
    // Comes before the command is run, with all its picks in one string; TearDown switches the
    // input off again.
    static void Type(const std::string& typed) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        cadMacroState().TextActive = 1;
    }

    static std::vector<std::string> Told(const char* caption) {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.caption == caption)
                texts.push_back(record.text);
        return texts;
    }

    // The family is in step: recalculated again from its master nothing
    // moves; the family as it was is given back.
    void ExpectInStep(const std::string& path, const char* child) {
        // Only positions and heights are compared below; offsets, grades and codes are not.
        const FamilyRead before = Read(path);
        Recalculate(path, child);
        const FamilyRead after = Read(path);
        for (const auto& [name, vertices] : before) {
            // The sizes must agree before the loop indexes both lists.
            ASSERT_EQ(after.at(name).size(), vertices.size()) << name;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                EXPECT_NEAR(after.at(name)[i].x, vertices[i].x, 1e-6) << name << " " << i;
                EXPECT_NEAR(after.at(name)[i].y, vertices[i].y, 1e-6) << name << " " << i;
                EXPECT_NEAR(after.at(name)[i].z, vertices[i].z, 1e-6) << name << " " << i;
            }
        }
    }

    // Both families as they were after the set-up, for a table's next case.
    void Restore() {
        dbfStringsClose();
        for (const auto& [path, bytes] : {std::pair{m_open, m_openBytes}, std::pair{m_ring, m_ringBytes}}) {
            // Truncating drops whatever a command added, so the file gets its former length back
            // too.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        // A selection left by the previous case must not reach the next. The string settings are
        // not reset here, so a case that changes them carries them over until TearDown.
        dbfStringClearSelection();
        uiClearAnswers();
    }

    std::string m_open, m_ring;
    std::string m_openBytes, m_ringBytes;
    StringSettings m_saved;
};

}  // namespace range_heights
