#pragma once
// The string editing commands' families over a plane triangulated ground:
// an open master and a closed one, each with an offset child and a toeline
// below it (and, where asked, a chainage string between master and child),
// written, recalculated once so that every test starts in step, and read
// back. The fixtures at the end differ only in their ground grid, their
// families and how they pick.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/top_string_name.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "strings_family_file.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

// The ground: a plane rising 0.05 northwards (x) and falling 0.02 eastwards (y).
inline double EditGround(double north, double east) {
    return 100 + 0.05 * (north - 2000) - 0.02 * (east - 1000);
}

// The toelines' slopes: 1 in 1.5 up to the ground, 1 in 2 down to it.
constexpr float kEditCut = 1.5f, kEditFill = 2.0f;

// A master vertex: x north, y east, as the strings hold them.
struct EditPoint {
    double x, y, z;
};

// The ground's triangulated grid: its south-west corner, spacing and size.
struct EditGrid {
    double north, east, step;
    int rows, columns;
};

// A family: the master, its offset child (code 's') and the toeline (code
// 'z') below the child; an empty child or toe name leaves it out.
struct EditFamilySpec {
    std::string master;
    std::vector<EditPoint> points;
    std::vector<double> chainages;  // empty: the plan lengths from 0
    bool closed = false;
    // CHG_<master> between the master and the child, with a vertex half way
    // along each segment too; the child hangs from it.
    bool chainageString = false;
    std::string child;
    float childOffset = 0, childHeightChange = 0;
    std::string toe;
    float toeSide = 2;  // the sign is the side: positive the right

    std::vector<std::string> Members() const {
        std::vector<std::string> names{master};
        if (chainageString)
            names.push_back("CHG_" + master);
        for (const std::string& name : {child, toe})
            if (!name.empty())
                names.push_back(name);
        return names;
    }
};

// A vertex of a master laid with its chainage string: its chainage and
// plan position (x north, y east).
struct EditCorner {
    double chainage, x, y;
};

// A dialog's queued answer: the button and the script before it.
struct EditAnswer {
    int result;
    const char* script;
};

// A vertex as read back.
struct EditVertex {
    double chainage, x, y, z;
    float offset, heightChange, grade, grade2, angle;
    double parentChainage;
    char code;
};
using EditFamily = std::map<std::string, std::vector<EditVertex>>;

class StringEditFixture : public TerrainCommandTest {
protected:
    // What the fixture stands on, given by the derived fixture.
    virtual EditGrid Grid() const = 0;
    virtual std::vector<EditFamilySpec> Families() const = 0;
    // Before the families are written and recalculated.
    virtual void BeforeFamilies() {}

    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        m_open.clear();
        m_ring.clear();
        BuildGround(Grid());
        BeforeFamilies();
        m_specs = Families();
        m_paths.clear();
        m_bytes.clear();
        for (const EditFamilySpec& spec : m_specs)
            m_paths.push_back(AddFamily(spec));
        for (std::size_t i = 0; i < m_specs.size(); ++i)
            Recalculate(m_paths[i], m_specs[i].master.c_str());
        for (const std::string& path : m_paths)
            m_bytes.push_back(Bytes(path));
        if (m_paths.size() == 2) {
            m_open = m_paths[0];
            m_ring = m_paths[1];
        }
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

    // The path of the fixture's family of that master.
    std::string PathOf(const std::string& master) const {
        for (std::size_t i = 0; i < m_specs.size(); ++i)
            if (m_specs[i].master == master)
                return m_paths[i];
        ADD_FAILURE() << "no family " << master;
        return {};
    }
    // The strings of the fixture's family at the path.
    std::vector<std::string> MembersAt(const std::string& path) const {
        for (std::size_t i = 0; i < m_specs.size(); ++i)
            if (m_paths[i] == path)
                return m_specs[i].Members();
        ADD_FAILURE() << "no family at " << path;
        return {};
    }

    // Every fixture family's file as it was after the set-up, for a table's
    // next case.
    void Restore() {
        dbfStringsClose();
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            std::ofstream out(m_paths[i], std::ios::binary | std::ios::trunc);
            out.write(m_bytes[i].data(), static_cast<std::streamsize>(m_bytes[i].size()));
        }
        dbfStringClearSelection();
        uiClearAnswers();
    }

    // The bytes of the fixture family's file at the path after the set-up.
    const std::string& SetUpBytes(const std::string& path) const {
        for (std::size_t i = 0; i < m_paths.size(); ++i)
            if (m_paths[i] == path)
                return m_bytes[i];
        ADD_FAILURE() << "no family at " << path;
        static const std::string none;
        return none;
    }

    static CVertexEle* NewVertex(double chainage, double x, double y, double z) {
        auto* v = new CVertexEle;
        v->m_chainage = chainage;
        v->m_x = x;
        v->m_y = y;
        v->m_z = z;
        return v;
    }
    // A child vertex hanging from the parent vertex at its chainage, standing
    // on it until the recalculation places it; a toeline vertex ('z') takes
    // the toelines' slopes and no height change.
    static CVertexEle* ChildVertex(const CVertexEle& parent, char code, float offset, float heightChange) {
        auto* v = new CVertexEle(&parent);
        v->m_code = code;
        v->m_offset = offset;
        v->m_heightChange = code == 'z' ? 0 : heightChange;
        v->m_vertexRef = parent.m_chainage;
        if (code == 'z') {
            v->m_grade = kEditCut;
            v->m_grade2 = kEditFill;
        }
        return v;
    }

    // The family written to a new family file of the master's name; its path.
    static std::string AddFamily(const EditFamilySpec& spec) {
        const std::string path = NewTerrainFamily(spec.master.c_str());
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return path;
        UI_LIST master, chg, child, toe;
        double chainage = 0;
        const auto& p = spec.points;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const double length = i == 0 ? 0 : std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
            if (spec.chainageString && i > 0)
                chg.Add(NewVertex(chainage + length / 2, (p[i].x + p[i - 1].x) / 2, (p[i].y + p[i - 1].y) / 2,
                                  (p[i].z + p[i - 1].z) / 2));
            chainage = i < spec.chainages.size() ? spec.chainages[i] : chainage + length;
            master.Add(NewVertex(chainage, p[i].x, p[i].y, p[i].z));
            if (spec.chainageString)
                chg.Add(NewVertex(chainage, p[i].x, p[i].y, p[i].z));
        }
        for (UI_ELEMENT* e = (spec.chainageString ? chg : master).First(); e != nullptr; e = e->Next()) {
            const auto& parent = *static_cast<CVertexEle*>(e);
            if (!spec.child.empty())
                child.Add(ChildVertex(parent, 's', spec.childOffset, spec.childHeightChange));
            if (!spec.toe.empty())
                toe.Add(ChildVertex(parent, 'z', spec.toeSide, 0));
        }
        const std::vector<std::string> names = spec.Members();
        std::vector<UI_LIST*> lists{&master};
        if (spec.chainageString)
            lists.push_back(&chg);
        if (!spec.child.empty())
            lists.push_back(&child);
        if (!spec.toe.empty())
            lists.push_back(&toe);
        for (std::size_t i = 0; i < names.size(); ++i)
            WriteString(file, path, names[i].c_str(), i + 1 < names.size() ? names[i + 1].c_str() : "",
                        *lists[i]);
        if (spec.closed)
            dbfSetStringClosed(file, true);
        viewRoadClose(file);
        dbfStringsClose();
        return path;
    }

    // The master through the corners and its chainage string CHG_<master>, a
    // vertex every step of chainage, on the straights between the corners, in
    // a new family file of the master's name; the height is the chainage's.
    // A ring's last corner is its first again at the closing chainage. The
    // chainage string's vertices hang from their own chainages when told.
    static std::string AddChainageFamily(const std::string& name, const std::vector<EditCorner>& corners,
                                         double step, const std::function<double(double)>& height,
                                         bool closed = false, bool hanging = false) {
        const std::string path = NewTerrainFamily(name.c_str());
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return path;
        UI_LIST master, chg;
        const std::size_t last = corners.size() - 1;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const EditCorner& a = corners[i];
            if (closed && i == last)
                break;
            master.Add(NewVertex(a.chainage, a.x, a.y, height(a.chainage)));
            const EditCorner& b = i < last ? corners[i + 1] : a;
            for (double c = a.chainage; c == a.chainage || c < b.chainage; c += step) {
                const double along = b.chainage - a.chainage;
                // Multiplied before divided, so that whole steps land exactly.
                CVertexEle* v = along == 0
                                    ? NewVertex(c, a.x, a.y, height(c))
                                    : NewVertex(c, a.x + (b.x - a.x) * (c - a.chainage) / along,
                                                a.y + (b.y - a.y) * (c - a.chainage) / along, height(c));
                if (hanging)
                    v->m_vertexRef = c;
                chg.Add(v);
            }
        }
        const std::string chgName = "CHG_" + name;
        WriteString(file, path, name.c_str(), chgName.c_str(), master);
        WriteString(file, path, chgName.c_str(), "", chg);
        if (closed)
            dbfSetStringClosed(file, true);
        viewRoadClose(file);
        dbfStringsClose();
        return path;
    }

    // The named string's vertices read, changed and written back.
    static void RewriteString(const std::string& path, const char* name,
                              const std::function<void(UI_LIST&)>& change) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        STR_HEADER header{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        EXPECT_NE(position, 0u) << name;
        if (position != 0 && dbfGetStringData(position, &vertices, 0, 0, file)) {
            change(vertices);
            dbfAddStringData(position, &vertices, 0, file);
        }
        vertices.Destroy();
        viewRoadClose(file);
        dbfStringsClose();
    }

    // A string of the vertices and its first child, unflagged.
    static void WriteString(FILE* file, const std::string& path, const char* name, const char* child,
                            UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        header.master = 0;
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }

    // The named strings of the file; each must be there unless told
    // otherwise. Inactive vertices are read too unless told otherwise.
    static EditFamily ReadStrings(const std::string& path, const std::vector<std::string>& names,
                                  bool activeOnly = false, bool mustExist = true) {
        EditFamily read;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return read;
        for (const std::string& name : names) {
            STR_HEADER header{};
            const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
            if (position == 0) {
                EXPECT_FALSE(mustExist) << name;
                if (!mustExist)
                    continue;
            }
            UI_LIST vertices(dbfStringCompareFunc);
            if (position != 0)
                dbfGetStringData(position, &vertices, 0, 0, file);
            auto& list = read[name];
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                if (!activeOnly || v->m_active != 0)
                    list.push_back({v->m_chainage, v->m_x, v->m_y, v->m_z, v->m_offset, v->m_heightChange,
                                    v->m_grade, v->m_grade2, v->m_angle, v->m_vertexRef, v->m_code});
            vertices.Destroy();
        }
        viewRoadClose(file);
        dbfStringsClose();
        return read;
    }

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names of the strings flagged for recalculation.
    static std::vector<std::string> Flagged(const std::string& path, const std::vector<std::string>& names) {
        std::vector<std::string> flagged;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        for (const std::string& name : names) {
            STR_HEADER header{};
            if (dbfGetStringHeader(name.c_str(), &header, file) != 0 && header.master != 0)
                flagged.push_back(name);
        }
        viewRoadClose(file);
        dbfStringsClose();
        return flagged;
    }

    // STRINGSRECALC on the named string's family, the string selected for it
    // and the selection then given back as it was.
    static void Recalculate(const std::string& path, const char* name) {
        char selected[32] = "";
        char selectedPath[MAX_PATH] = "";
        const bool hadSelection = dbfGetSelectedString(selected) != 0;
        if (hadSelection)
            coreGetJobDefault("TerrainStrings", "Selected", "", selectedPath, MAX_PATH);
        const bool same = hadSelection && std::string(selected) == name && path == selectedPath;
        if (!same) {
            ASSERT_EQ(dbfStringMakeSelection(path.c_str(), name), 1);
        }
        stringsRecalc();
        if (same)
            return;
        if (hadSelection)
            dbfStringMakeSelection(selectedPath, selected);
        else
            dbfStringClearSelection();
    }

    // The family is in step: recalculated again nothing moves by more than
    // a micrometre, no chainage changes and no string is left flagged.
    void ExpectSettled(const std::string& path, const char* name, const std::vector<std::string>& names) {
        const EditFamily before = ReadStrings(path, names);
        Recalculate(path, name);
        EXPECT_TRUE(Flagged(path, names).empty());
        const EditFamily after = ReadStrings(path, names);
        for (const auto& [string, vertices] : before) {
            ASSERT_EQ(after.at(string).size(), vertices.size()) << string;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                EXPECT_NEAR(after.at(string)[i].x, vertices[i].x, 1e-6) << string << " " << i;
                EXPECT_NEAR(after.at(string)[i].y, vertices[i].y, 1e-6) << string << " " << i;
                EXPECT_NEAR(after.at(string)[i].z, vertices[i].z, 1e-6) << string << " " << i;
                EXPECT_EQ(after.at(string)[i].chainage, vertices[i].chainage) << string << " " << i;
            }
        }
    }
    // The same for a fixture family, recalculated from the named string.
    void ExpectSettled(const std::string& path, const char* name) {
        ExpectSettled(path, name, MembersAt(path));
    }

    // The answers the CAD window takes one after another: picks
    // "[east,north]", words, "[#]" Escape.
    static void Typed(const std::string& typed) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        cadMacroState().TextActive = 1;
    }
    static std::string At(double north, double east) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.4f,%.4f] ", east, north);
        return text;
    }

    static void QueueAnswers(const std::vector<EditAnswer>& answers) {
        for (const EditAnswer& answer : answers)
            uiQueueAnswer(answer.result, answer.script);
    }

    static std::vector<std::string> Told(const char* caption) {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.caption == caption)
                texts.push_back(record.text);
        return texts;
    }

    void Redraw() {
        m_cad->gsSetViewDirty(true);
        m_cad->gsRefresh();
    }

    // The files of the fixture's open family and its ring family.
    std::string m_open, m_ring;
    StringSettings m_saved;

private:
    void BuildGround(const EditGrid& grid) {
        std::vector<std::vector<unsigned>> refs(grid.rows, std::vector<unsigned>(grid.columns));
        for (int i = 0; i < grid.rows; ++i)
            for (int j = 0; j < grid.columns; ++j) {
                const double x = grid.north + grid.step * i, y = grid.east + grid.step * j;
                refs[i][j] = Point("G" + std::to_string(i * grid.columns + j), y, x, EditGround(x, y));
            }
        JoinGrid(refs, grid.rows, grid.columns);
    }

    std::vector<EditFamilySpec> m_specs;
    std::vector<std::string> m_paths, m_bytes;
};

// LANE, an open master of five vertices running north along east 1030 at
// chainages 0..40, and RING, a closed master of six round a hexagon, each
// with its kerb (3 and 2 to the right, 0.5 below) and toeline; and on request
// ROAD, a master with its chainage string. The vertex edits pick vertices
// beside them.
constexpr double kLaneHeights[5] = {104, 104.5, 105, 104.2, 103.8};
inline double LaneNorth(double chainage) {
    return 2020 + chainage;
}
// RING: vertex k at 60k degrees from east round (north 2070, east 1070),
// radius 15, so every side is 15 long.
constexpr double kRingNorth = 2070, kRingEast = 1070, kRingRadius = 15;
constexpr double kRingHeights[6] = {104, 104.4, 104.8, 105.2, 104.6, 104.2};

class StringVertexEditTest : public StringEditFixture {
protected:
    EditGrid Grid() const override { return {2000, 1000, 10, 11, 11}; }
    std::vector<EditFamilySpec> Families() const override {
        EditFamilySpec lane{"LANE", {}, {}, false, false, "LANE_KERB", 3, -0.5f, "LANE_TOE", 2};
        EditFamilySpec ring{"RING", {}, {}, true, false, "RING_KERB", 2, -0.5f, "RING_TOE", 2};
        for (int k = 0; k < 5; ++k) {
            lane.points.push_back({LaneNorth(10 * k), 1030, kLaneHeights[k]});
            lane.chainages.push_back(10.0 * k);
        }
        for (int k = 0; k < 6; ++k) {
            const double a = k * 60 * 3.14159265358979323846 / 180;
            ring.points.push_back({kRingNorth + kRingRadius * std::sin(a),
                                   kRingEast + kRingRadius * std::cos(a), kRingHeights[k]});
            ring.chainages.push_back(15.0 * k);
        }
        return {lane, ring};
    }

    // ROAD north along east 1060 with vertices at 0, 30 and 60 but the middle
    // one 6 east of it, all 104 high; CHG_ROAD every 10 along it.
    void AddRoad() {
        // Between the master's vertices the chainage string stands a little
        // above their grade, so that a regrading shows.
        m_road = AddChainageFamily("ROAD", {{0, 2020, 1060}, {30, 2050, 1066}, {60, 2080, 1060}}, 10,
                                   [](double c) { return std::fmod(c, 30) == 0 ? 104 : 104.3; });
    }

    // The named strings' active vertices.
    static EditFamily ReadFamily(const std::string& path, const std::vector<std::string>& names) {
        return ReadStrings(path, names, true);
    }
    EditFamily Lane() const { return ReadFamily(m_open, {"LANE", "LANE_KERB", "LANE_TOE"}); }
    EditFamily Ring() const { return ReadFamily(m_ring, {"RING", "RING_KERB", "RING_TOE"}); }
    EditFamily Road() const { return ReadFamily(m_road, {"ROAD", "CHG_ROAD"}); }

    // The picks the CAD window gets one after another, at world points
    // (east, north); Escape ends them.
    static void Picks(const std::vector<std::pair<double, double>>& points, bool escape = true) {
        std::string typed;
        for (const auto& [east, north] : points)
            typed += At(north, east);
        Typed(escape ? typed + "[#]" : typed);
    }
    // A pick beside the vertex of the family read.
    static std::pair<double, double> Near(const EditVertex& v) { return {v.y + 0.3, v.x - 0.2}; }
    // Escape at the command's first pick: refused, both files as they were
    // and no prompt left.
    void ExpectEscapeAtFirstPickChangesNothing(int (*command)()) {
        const std::string lane = Bytes(m_open), ring = Bytes(m_ring);
        Picks({});
        EXPECT_EQ(command(), 0);
        EXPECT_EQ(Bytes(m_open), lane);
        EXPECT_EQ(Bytes(m_ring), ring);
        EXPECT_EQ(Prompt(), "");
    }
    // Picks beside the strings' vertices (string, index) as they stand now.
    std::vector<std::pair<double, double>> PicksNear(
        const std::vector<std::pair<const char*, int>>& vertices) const {
        const EditFamily lane = Lane(), ring = Ring();
        std::vector<std::pair<double, double>> picks;
        for (const auto& [name, index] : vertices) {
            const EditFamily& family = std::string(name).rfind("LANE", 0) == 0 ? lane : ring;
            picks.push_back(Near(family.at(name).at(index)));
        }
        return picks;
    }

    std::string m_road;
};

// OPEN, a 5-vertex open master with its chainage string CHG_OPEN, the kerb
// OKERB 3 to its right and 0.5 below and the toeline OTOE; RING, a 6-vertex
// closed master with RKERB 2 to its left and 0.3 above and the toeline RTOE;
// on a coarser ground, picked where clicked, for the vertex moves, the drag
// and the insertion.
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

class StringVertexMoveFixture : public StringEditFixture {
protected:
    EditGrid Grid() const override { return {2000, 1000, 20, 16, 21}; }
    std::vector<EditFamilySpec> Families() const override {
        EditFamilySpec open{"OPEN", {}, {}, false, true, "OKERB", 3, -0.5f, "OTOE", 2};
        EditFamilySpec ring{"RING", {}, {}, true, false, "RKERB", -2, 0.3f, "RTOE", -1};
        for (const auto& [north, east] : VertexMoveOpenMaster())
            open.points.push_back({north, east, 104});
        for (const auto& [north, east] : VertexMoveRingMaster())
            ring.points.push_back({north, east, 106});
        return {open, ring};
    }
    void BeforeFamilies() override { UserSnap(0); }  // the points where clicked

    // Whichever of both families' strings the file holds.
    static EditFamily Read(const std::string& path) {
        return ReadStrings(path, {"OPEN", "CHG_OPEN", "OKERB", "OTOE", "RING", "RKERB", "RTOE"}, false,
                           false);
    }
    // The open family's file gone while the click lands: said, and nothing
    // written.
    void ExpectFileGoneAtClickSaid(const std::function<void()>& click) {
        const std::string bytes = Bytes(m_open);
        std::filesystem::rename(m_open, m_open + ".away");
        uiQueueAnswer(IDOK);
        click();
        std::filesystem::rename(m_open + ".away", m_open);
        const auto boxes = Boxes("File Read Error");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "No strings file is open.");
        EXPECT_EQ(boxes[0].type & 0xF0u, static_cast<UINT>(MB_ICONWARNING));
        EXPECT_EQ(Bytes(m_open), bytes);
    }
    // The window's pixel of a world point, as a mouse message carries it.
    LPARAM PixelParam(double north, double east) {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(east, north, &px, &py);
        return MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
    }
    static const EditVertex& Nth(const EditFamily& family, const char* name, std::size_t i) {
        return family.at(name).at(i);
    }
    // The vertex of the string at the chainage; fails the test when none.
    static EditVertex AtChainage(const EditFamily& family, const char* name, double chainage) {
        for (const EditVertex& v : family.at(name))
            if (std::fabs(v.chainage - chainage) < 1e-6)
                return v;
        ADD_FAILURE() << name << " has no vertex at " << chainage;
        return {};
    }
};

// OPEN, a 5-vertex open master with OPEN_K (3 to its right, 0.5 below) and
// the toeline OPEN_T; RING, a 6-vertex closed master with RING_K (2 to its
// right, 0.3 above) and RING_T; for the range commands that reshape heights
// and child offsets.
inline const std::vector<EditPoint>& RangeOpenMaster() {
    static const std::vector<EditPoint> v = {{2010, 1030, 104.0},
                                             {2022, 1034, 104.5},
                                             {2040, 1031, 103.0},
                                             {2055, 1036, 105.0},
                                             {2080, 1033, 106.0}};
    return v;
}
inline const std::vector<EditPoint>& RangeRingMaster() {
    static const std::vector<EditPoint> v = {{2065, 1070, 102.0}, {2059, 1085, 103.0}, {2043, 1082, 101.5},
                                             {2036, 1068, 102.5}, {2042, 1055, 104.0}, {2058, 1056, 103.5}};
    return v;
}

class RangeHeightsTest : public StringEditFixture {
protected:
    EditGrid Grid() const override { return {2000, 1000, 10, 11, 11}; }
    std::vector<EditFamilySpec> Families() const override {
        return {RangeFamily("OPEN", RangeOpenMaster(), 3, -0.5f),
                EditFamilySpec{"RING", RangeRingMaster(), {}, true, false, "RING_K", 2, 0.3f, "RING_T", 2}};
    }
    // A family laid as OPEN is: the child <name>_K, the toeline <name>_T.
    static EditFamilySpec RangeFamily(const std::string& name, const std::vector<EditPoint>& points,
                                      float offset, float heightChange) {
        return {name, points, {}, false, false, name + "_K", offset, heightChange, name + "_T", 2};
    }

    EditFamily Read(const std::string& path) const { return ReadStrings(path, MembersAt(path)); }
    // The master's heights (index, height) as expected, and the offset
    // child's following them by its height change.
    void ExpectMasterHeights(bool ring, const char* master,
                             const std::vector<std::pair<int, double>>& heights) const {
        const EditFamily f = Read(ring ? m_ring : m_open);
        const std::string kerb = std::string(master) + "_K";
        for (const auto& [index, z] : heights) {
            EXPECT_NEAR(f.at(master).at(index).z, z, 1e-6) << index;
            EXPECT_NEAR(f.at(kerb).at(index).z, z + (ring ? 0.3 : -0.5), 1e-5) << index;
        }
    }

    // A pick near the vertex, nudged west (off the child strings to the east).
    static std::string Near(const EditPoint& v) { return At(v.x + 0.2, v.y - 0.4); }
    // A pick near the child's vertex, nudged east (off the master).
    std::string NearChild(const std::string& path, const char* name, int index) {
        const EditVertex v = Read(path).at(name).at(index);
        return At(v.x + 0.2, v.y + 0.3);
    }
};

// The right angle: east along north 2100 to the corner at east 1120, then
// north; vertex 1 lies 10 before the corner and vertex 3 20 after it. Points
// are (east, north) as the view shows them.
struct EastNorth {
    double east, north;
};
const std::vector<EastNorth> kCurveOpenMaster = {
    {1060, 2100}, {1110, 2100}, {1120, 2100}, {1120, 2120}, {1120, 2160}};
const std::vector<EastNorth> kCurveRingMaster = {{1200, 2050}, {1260, 2050}, {1300, 2100},
                                                 {1260, 2150}, {1200, 2150}, {1170, 2100}};

// OPEN, the right angle with OPEN_OFF 3 to its right and the toeline
// OPEN_TOE, and RING, a 6-vertex closed master with RING_OFF 2 to its right
// and RING_TOE; for the horizontal range edits, named by their masters.
class CurveFamilies : public StringEditFixture {
protected:
    EditGrid Grid() const override { return {1990, 1000, 20, 14, 17}; }
    std::vector<EditFamilySpec> Families() const override {
        EditFamilySpec open{"OPEN", {}, {}, false, false, "OPEN_OFF", 3, -0.5f, "OPEN_TOE", 1};
        EditFamilySpec ring{"RING", {}, {}, true, false, "RING_OFF", 2, -0.5f, "RING_TOE", 1};
        for (const EastNorth& p : kCurveOpenMaster)
            open.points.push_back({p.north, p.east, 102});
        for (const EastNorth& p : kCurveRingMaster)
            ring.points.push_back({p.north, p.east, 102});
        return {open, ring};
    }

    using StringEditFixture::At;
    using StringEditFixture::ExpectSettled;
    using StringEditFixture::Recalculate;
    EditFamily Read(const std::string& family) const {
        return ReadStrings(PathOf(family), MembersAt(PathOf(family)));
    }
    void Recalculate(const std::string& family) { Recalculate(PathOf(family), family.c_str()); }
    void ExpectSettled(const std::string& family) { ExpectSettled(PathOf(family), family.c_str()); }
    static std::string At(const EastNorth& p) { return At(p.north, p.east); }
    static EastNorth Plan(const EditVertex& v) { return {v.y, v.x}; }
    // The named string's vertices in plan.
    static std::vector<EastNorth> PlanOf(const std::string& path, const char* name) {
        std::vector<EastNorth> plan;
        const EditFamily read = ReadStrings(path, {name});
        for (const EditVertex& v : read.at(name))
            plan.push_back(Plan(v));
        return plan;
    }
    // MAIN east along north 2250 from 1040 to 1080, vertices every 20, and
    // its chainage string every 10; recalculated, left selected.
    static std::string AddStraightMain() {
        const std::string path = AddChainageFamily(
            "MAIN", {{0, 2250, 1040}, {20, 2250, 1060}, {40, 2250, 1080}}, 10, [](double) { return 102; });
        EXPECT_EQ(dbfStringMakeSelection(path.c_str(), "MAIN"), 1);
        stringsRecalc();
        return path;
    }
    // The plan positions as expected, to the micrometre.
    static void ExpectPlan(const std::vector<EastNorth>& laid, const std::vector<EastNorth>& expected) {
        ASSERT_EQ(laid.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(laid[i].east, expected[i].east, 1e-6) << i;
            EXPECT_NEAR(laid[i].north, expected[i].north, 1e-6) << i;
        }
    }
    // OPEN_OFF made 3 left of the master (north of its first straight), its
    // vertex 1 skewed by 0.5 from the square at the parent vertex (1110, 2100).
    void SkewOffsetChildLeft() {
        RewriteString(m_open, "OPEN_OFF", [](UI_LIST& vertices) {
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                v->m_offset = -3;
            static_cast<CVertexEle*>(vertices.Get(1))->m_angle = 0.5f;
        });
        Recalculate("OPEN");
    }
};
