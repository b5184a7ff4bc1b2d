#pragma once
// Two string families over a plane triangulated ground, for the vertex
// edits (move, drag, insertion): OPEN, a 5-vertex open master with its
// chainage string CHG_OPEN, the kerb OKERB 3 to its right and 0.5 below and
// the toeline OTOE banked from the kerb to the ground; RING, a 6-vertex
// closed master with RKERB 2 to its left and 0.3 above and the toeline RTOE.
// Both families start recalculated, so that each test starts consistent.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "core/defaults.h"
#include "database/points/top_string_name.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "strings_family_file.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

// The ground: rising 0.05 northwards (x) and falling 0.02 eastwards (y).
inline double VertexMoveGround(double x, double y) {
    return 100 + 0.05 * (x - 2000) - 0.02 * (y - 1000);
}

struct VertexMoveVertex {
    double chainage, x, y, z;
    float offset, heightChange, angle;
    double parentChainage;
};
using VertexMoveFamily = std::map<std::string, std::vector<VertexMoveVertex>>;

// (north, east) of the masters' vertices.
inline const std::vector<std::pair<double, double>>& VertexMoveOpenMaster() {
    static const std::vector<std::pair<double, double>> v = {
        {2050, 1050}, {2050, 1110}, {2090, 1140}, {2090, 1149}, {2150, 1149}};
    return v;
}
inline const std::vector<std::pair<double, double>>& VertexMoveRingMaster() {
    static const std::vector<std::pair<double, double>> v = {{2150, 1250}, {2150, 1300}, {2190, 1330},
                                                             {2230, 1300}, {2230, 1260}, {2190, 1240}};
    return v;
}

// Clicks the CAD window at a pixel once a pick waits for it, as the user
// does: the press and release reach the window while its point input runs.
class VertexMoveClickWhenPicking : public CWnd {
public:
    VertexMoveClickWhenPicking(CCadWindow& cad, LPARAM at) : m_cad(cad), m_at(at) {
        Create(nullptr, "clicker", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 5);
    }
    ~VertexMoveClickWhenPicking() override {
        KillTimer(1);
        DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && !clicked && cadPointInput().waiting != 0) {
            clicked = true;
            m_cad.SendMessage(WM_MOUSEMOVE, 0, m_at);
            m_cad.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, m_at);
            m_cad.SendMessage(WM_LBUTTONUP, 0, m_at);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool clicked = false;

private:
    CCadWindow& m_cad;
    LPARAM m_at;
};

class StringVertexMoveFixture : public TerrainCommandTest {
protected:
    static constexpr float kCut = 1.5f, kFill = 2.0f;

    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        // A plane every 20 over the view, triangulated by hand.
        constexpr int kRows = 16, kColumns = 21;
        std::vector<std::vector<unsigned>> refs(kRows, std::vector<unsigned>(kColumns));
        for (int i = 0; i < kRows; ++i)
            for (int j = 0; j < kColumns; ++j) {
                const double x = 2000 + 20 * i, y = 1000 + 20 * j;
                refs[i][j] = Point("G" + std::to_string(i * kColumns + j), y, x, VertexMoveGround(x, y));
            }
        for (int i = 0; i < kRows; ++i)
            for (int j = 0; j < kColumns; ++j) {
                if (i + 1 < kRows)
                    Line(refs[i][j], refs[i + 1][j]);
                if (j + 1 < kColumns)
                    Line(refs[i][j], refs[i][j + 1]);
                if (i + 1 < kRows && j + 1 < kColumns)
                    Line(refs[i][j], refs[i + 1][j + 1]);
            }
        UserSnap(0);  // the points where clicked
        m_open = NewTerrainFamily("OPEN");
        m_ring = NewTerrainFamily("RING");
        BuildOpen();
        BuildRing();
        Recalculate(m_open, "OPEN");
        Recalculate(m_ring, "RING");
        uiClearAnswers();
    }
    void TearDown() override {
        cadMacroState().SetTypedAhead("");
        cadMacroState().TextActive = 0;
        stringsCloseFamilyFile();
        terrainFamilies().strings = m_saved;
        dbfSetTopStringName("");
        TerrainCommandTest::TearDown();
    }

    static CVertexEle* NewVertex(double chainage, double x, double y, double z) {
        auto* v = new CVertexEle;
        v->m_chainage = chainage;
        v->m_x = x;
        v->m_y = y;
        v->m_z = z;
        return v;
    }
    // A child vertex hanging from the parent vertex at the chainage, placed
    // roughly; the recalculation places it.
    static CVertexEle* ChildVertex(const CVertexEle& parent, char code, float offset, float heightChange) {
        CVertexEle* v = NewVertex(parent.m_chainage, parent.m_x, parent.m_y + offset, parent.m_z + heightChange);
        v->m_code = code;
        v->m_offset = offset;
        v->m_heightChange = heightChange;
        v->m_vertexRef = parent.m_chainage;
        if (code == 'z') {
            v->m_grade = kCut;
            v->m_grade2 = kFill;
            v->m_heightChange = 0;
        }
        return v;
    }

    void BuildOpen() {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_open.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST master, chg, kerb, toe;
        const auto& m = VertexMoveOpenMaster();
        double chainage = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (i > 0) {
                const double length = std::hypot(m[i].first - m[i - 1].first, m[i].second - m[i - 1].second);
                // The chainage string has a vertex half way along each segment too.
                chg.Add(NewVertex(chainage + length / 2, (m[i].first + m[i - 1].first) / 2,
                                  (m[i].second + m[i - 1].second) / 2, 104));
                chainage += length;
            }
            master.Add(NewVertex(chainage, m[i].first, m[i].second, 104));
            chg.Add(NewVertex(chainage, m[i].first, m[i].second, 104));
        }
        for (UI_ELEMENT* e = chg.First(); e != nullptr; e = e->Next()) {
            const auto& c = *static_cast<CVertexEle*>(e);
            kerb.Add(ChildVertex(c, 's', 3, -0.5f));
            toe.Add(ChildVertex(c, 'z', 2, 0));
        }
        Write(file, m_open, "OPEN", "CHG_OPEN", master);
        Write(file, m_open, "CHG_OPEN", "OKERB", chg);
        Write(file, m_open, "OKERB", "OTOE", kerb);
        Write(file, m_open, "OTOE", "", toe);
        viewRoadClose(file);
        dbfStringsClose();
    }

    void BuildRing() {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_ring.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST master, kerb, toe;
        const auto& m = VertexMoveRingMaster();
        double chainage = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (i > 0)
                chainage += std::hypot(m[i].first - m[i - 1].first, m[i].second - m[i - 1].second);
            CVertexEle* v = NewVertex(chainage, m[i].first, m[i].second, 106);
            master.Add(v);
            kerb.Add(ChildVertex(*v, 's', -2, 0.3f));
            toe.Add(ChildVertex(*v, 'z', -1, 0));
        }
        Write(file, m_ring, "RING", "RKERB", master);
        Write(file, m_ring, "RKERB", "RTOE", kerb);
        Write(file, m_ring, "RTOE", "", toe);
        dbfSetStringClosed(file, true);
        viewRoadClose(file);
        dbfStringsClose();
    }

    static void Write(FILE* file, const std::string& path, const char* name, const char* child, UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        header.master = 0;
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }

    // The family's recalculation as the redraw runs it: the master marked,
    // the toeline's bank registered again, the view drawn.
    void Recalculate(const std::string& path, const char* master) {
        FILE* file = stringsOpenFamilyFile(path.c_str());
        ASSERT_NE(file, nullptr);
        STR_HEADER header{};
        ASSERT_NE(dbfGetStringHeader(master, &header, file), 0u);
        header.master = 1;
        dbfAddStringHeader(&header, file, path.c_str());
        stringsRefreshBanks(file, master);
        stringsCloseFamilyFile();
        dbfStringsClose();
        m_cad->gsSetViewDirty(true);
        m_cad->gsRefresh();
    }

    static VertexMoveFamily Read(const std::string& path) {
        VertexMoveFamily read;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        for (const char* name : {"OPEN", "CHG_OPEN", "OKERB", "OTOE", "RING", "RKERB", "RTOE"}) {
            STR_HEADER header{};
            const std::uint32_t position = dbfGetStringHeader(name, &header, file);
            if (position == 0)
                continue;
            UI_LIST vertices(dbfStringCompareFunc);
            dbfGetStringData(position, &vertices, 0, 0, file);
            auto& list = read[name];
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                list.push_back({v->m_chainage, v->m_x, v->m_y, v->m_z, v->m_offset, v->m_heightChange, v->m_angle,
                                v->m_vertexRef});
        }
        viewRoadClose(file);
        dbfStringsClose();
        return read;
    }

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The family recalculated once more changes nothing (to the micrometre).
    void ExpectSettled(const std::string& path, const char* master) {
        const VertexMoveFamily before = Read(path);
        Recalculate(path, master);
        const VertexMoveFamily after = Read(path);
        for (const auto& [name, vertices] : before) {
            ASSERT_EQ(after.at(name).size(), vertices.size()) << name;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                EXPECT_NEAR(after.at(name)[i].x, vertices[i].x, 1e-6) << name << " " << i;
                EXPECT_NEAR(after.at(name)[i].y, vertices[i].y, 1e-6) << name << " " << i;
                EXPECT_NEAR(after.at(name)[i].z, vertices[i].z, 1e-6) << name << " " << i;
            }
        }
    }

    // The picks and points the CAD window is given; "[#]" is Escape.
    static void Typed(const std::string& typed) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        cadMacroState().TextActive = 1;
    }
    static std::string At(double north, double east) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.4f,%.4f] ", east, north);
        return text;
    }
    // The window's pixel of a world point, as a mouse message carries it.
    LPARAM PixelParam(double north, double east) {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(east, north, &px, &py);
        return MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
    }
    static const VertexMoveVertex& Nth(const VertexMoveFamily& family, const char* name, std::size_t i) {
        return family.at(name).at(i);
    }
    // The vertex of the string at the chainage; fails the test when none.
    static VertexMoveVertex AtChainage(const VertexMoveFamily& family, const char* name, double chainage) {
        for (const VertexMoveVertex& v : family.at(name))
            if (std::fabs(v.chainage - chainage) < 1e-6)
                return v;
        ADD_FAILURE() << name << " has no vertex at " << chainage;
        return {};
    }

    std::string m_open, m_ring;
    StringSettings m_saved;
};
