// The long-section editor's cross section as the cursor moves: the ground
// sections at the cursor over a sloping plane, and what the cross-section
// window shows after moves that stay on one vertex against an editor that
// extracts the same place afresh.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/long_section.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "string_cross_wnd.h"
#include "string_ls_bars.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_settings.h"
#include "terrain_command_fixture.h"
#include "terrain_string_families.h"

namespace {

// The plane of surface 1: rising 0.05 a metre east and 0.02 a metre north.
double CursorPlane(double east, double north) {
    return 10 + 0.05 * (east - 1000) + 0.02 * (north - 2000);
}

struct CursorGroundPoint {
    double chainage, elevation;
    int code;
    bool operator==(const CursorGroundPoint& o) const {
        return chainage == o.chainage && elevation == o.elevation && code == o.code;
    }
};

std::vector<CursorGroundPoint> CursorGround(LongSection* section) {
    std::vector<CursorGroundPoint> points;
    for (LSECTION* p = section->First(); p != nullptr; p = static_cast<LSECTION*>(p->Next()))
        points.push_back({p->chainage, p->elevation, p->code});
    return points;
}

std::string CursorFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class StringLSCursorTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        unsigned refs[11][11];
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double east = 1000 + 10 * j, north = 2000 + 10 * i;
                refs[i][j] = Point("P" + std::to_string(i * 11 + j), east, north, CursorPlane(east, north), 1);
            }
        JoinGrid(refs, 11, 11);
        m_path = NewTerrainFamily("LC");
        WriteCursorFamily();
        StringGroundLineSet set;
        set.enabled = 1;
        set.surface = 1;
        set.pen = 7;
        coreSetJobDefault("StringGroundLines", "Set1", stringsLSFormatGround(set).c_str());
        for (int n = 2; n <= 5; ++n)
            coreSetJobDefault("StringGroundLines", ("Set" + std::to_string(n)).c_str(), "");
        for (int n = 1; n <= 5; ++n)
            coreSetJobDefault("StringLSLines", ("Set" + std::to_string(n)).c_str(), "");
        coreSetDefault("StringLSFrame", "WindowPlacement", "");
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        TerrainCommandTest::TearDown();
    }

    // LC north along east 1050 from 2020 to 2080, a vertex every 10 m, and
    // its kerb 3 m to the right, 0.5 below.
    void WriteCursorFamily() {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST top, kerb;
        for (int k = 0; k <= 6; ++k) {
            auto* v = new CVertexEle;
            v->m_chainage = 10.0 * k;
            v->m_x = 2020 + 10.0 * k;
            v->m_y = 1050;
            v->m_z = 12 + 0.3 * k;
            top.Add(v);
            auto* c = new CVertexEle(v);
            c->m_code = 's';
            c->m_offset = 3;
            c->m_heightChange = -0.5f;
            c->m_vertexRef = v->m_chainage;
            kerb.Add(c);
        }
        const char* names[2][2] = {{"LC", "LC_KERB"}, {"LC_KERB", ""}};
        UI_LIST* lists[2] = {&top, &kerb};
        for (int s = 0; s < 2; ++s) {
            STR_HEADER header;
            dbfInitHeader(header);
            std::strcpy(header.name, names[s][0]);
            std::strcpy(header.child1, names[s][1]);
            const std::uint32_t position = dbfAddStringHeader(&header, file, m_path.c_str());
            ASSERT_NE(position, 0u);
            ASSERT_EQ(dbfAddStringData(position, lists[s], 1, file), 1);
        }
        viewRoadClose(file);
        dbfStringsClose();
        file = std::fopen(m_path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        dbfRecalcStrings("LC", 0, file, 1, 1);
        std::fclose(file);
        dbfStringsClose();
    }

    // The editor on LC in its loop, fitted; step runs inside it.
    void InEditor(const std::function<void(CStringLSFrame&)>& step) {
        FILE* file = std::fopen(m_path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        {
            CStringLSFrame frame(m_frame.get(), file, "LC");
            uiQueueModalAction([&](CWnd*) {
                ASSERT_TRUE(frame.IsReady());
                uiPressKey(frame.Graph(), 'R');
                PeekAndPump();
                step(frame);
            });
            frame.RunModal();
        }
        std::fclose(file);
        dbfStringsClose();
    }
    // The pixel x of the chainage in the fitted graph.
    static int PixelOf(CStringLSFrame& frame, double chainage) {
        return frame.Graph()->Margin() + static_cast<int>(chainage / frame.HorizontalScale() + 0.5);
    }
    // The cursor at x, its paints done; the cross-section window saved as
    // the PNG file.
    static void MoveAndKeep(CStringLSFrame& frame, int x, const std::filesystem::path& png) {
        frame.UpdateStatus(0, x, 20);
        PeekAndPump();
        CStringCrossWnd* cross = frame.StringBar() != nullptr ? frame.StringBar()->CrossWindow() : nullptr;
        ASSERT_NE(cross, nullptr);
        ASSERT_TRUE(cross->SaveAsPng(png.c_str()));
    }

    // The graph's paint as a device context's calls.
    static std::vector<std::string> GraphCalls(CStringLSFrame& frame) {
        CRect client;
        frame.Graph()->GetClientRect(&client);
        CRecordingDC recording(client.Width(), client.Height());
        recording.ClearCalls();
        frame.Graph()->OnDraw(&recording);
        return recording.GetCalls();
    }

    std::string m_path;
};

// The kerb runs north, so the section square to it runs east-west: along
// it the plane rises or falls 0.05 a metre and every grounded point lies on
// one straight grade through the plane's height at the kerb.
TEST_F(StringLSCursorTest, TheGroundSectionAtTheCursorLiesOnThePlane) {
    InEditor([&](CStringLSFrame& frame) {
        for (double chainage : {14.0, 33.0, 51.0}) {
            SCOPED_TRACE(chainage);
            frame.UpdateStatus(0, PixelOf(frame, chainage), 20);
            const std::vector<CursorGroundPoint> ground = CursorGround(frame.GroundSection(0));
            std::vector<CursorGroundPoint> grounded;
            for (const CursorGroundPoint& p : ground)
                if (p.code != kNoGroundCode)
                    grounded.push_back(p);
            ASSERT_GE(grounded.size(), 3u);
            const CursorGroundPoint& a = grounded.front();
            const CursorGroundPoint& b = grounded.back();
            ASSERT_GT(b.chainage - a.chainage, 50);
            const double grade = (b.elevation - a.elevation) / (b.chainage - a.chainage);
            EXPECT_NEAR(std::fabs(grade), 0.05, 1e-9);
            for (const CursorGroundPoint& p : grounded)
                EXPECT_NEAR(p.elevation, a.elevation + grade * (p.chainage - a.chainage), 1e-9) << p.chainage;
            // The kerb lies at east 1053 on the plane's row through its vertex.
            const double north = 2020 + 10 * std::ceil(chainage / 10);
            const double east = 1053;
            bool throughKerb = false;
            for (double c = a.chainage; c <= b.chainage; c += 0.5)
                throughKerb = throughKerb || std::fabs(a.elevation + grade * (c - a.chainage) -
                                                       CursorPlane(east, north)) < 0.025 + 1e-9;
            EXPECT_TRUE(throughKerb);
        }
    });
}

// Moves that stay on one kerb vertex show what an editor moved straight
// there shows: the same ground sections and the same pixels.
TEST_F(StringLSCursorTest, MovesOnOneVertexShowWhatAFreshEditorShows) {
    const std::filesystem::path stayed = std::filesystem::temp_directory_path() / "ls_cursor_stayed.png";
    const std::filesystem::path fresh = std::filesystem::temp_directory_path() / "ls_cursor_fresh.png";
    const std::filesystem::path first = std::filesystem::temp_directory_path() / "ls_cursor_first.png";
    std::vector<CursorGroundPoint> stayedGround, firstGround, freshGround;
    int x = 0;
    InEditor([&](CStringLSFrame& frame) {
        // Chainage 33 and 37 lie before the kerb vertex at 40; 55 is past the next.
        x = PixelOf(frame, 37);
        MoveAndKeep(frame, PixelOf(frame, 33), first);
        firstGround = CursorGround(frame.GroundSection(0));
        MoveAndKeep(frame, PixelOf(frame, 55), stayed);
        EXPECT_NE(CursorGround(frame.GroundSection(0)), firstGround);
        MoveAndKeep(frame, PixelOf(frame, 33), stayed);
        EXPECT_EQ(CursorGround(frame.GroundSection(0)), firstGround);
        MoveAndKeep(frame, x, stayed);
        stayedGround = CursorGround(frame.GroundSection(0));
    });
    InEditor([&](CStringLSFrame& frame) {
        MoveAndKeep(frame, x, fresh);
        freshGround = CursorGround(frame.GroundSection(0));
    });
    EXPECT_FALSE(stayedGround.empty());
    EXPECT_EQ(stayedGround, firstGround);
    EXPECT_EQ(stayedGround, freshGround);
    const std::string stayedBytes = CursorFileBytes(stayed), freshBytes = CursorFileBytes(fresh);
    EXPECT_FALSE(stayedBytes.empty());
    EXPECT_EQ(stayedBytes, freshBytes);
    for (const auto& file : {stayed, fresh, first})
        std::filesystem::remove(file);
}

// The kerb laid over the profile follows an edit once it is saved, and is
// drawn as an editor opened on the saved file draws it.
TEST_F(StringLSCursorTest, AnOverlayAfterASaveIsDrawnAsAFreshEditorDrawsIt) {
    coreSetJobDefault("StringLSLines", "Set1", stringsLSFormatOverlay(StringOverlaySlot{1, "LC_KERB", 4}).c_str());
    std::vector<std::string> before, again, saved, fresh;
    double kerbAfter = 0;
    InEditor([&](CStringLSFrame& frame) {
        before = GraphCalls(frame);
        again = GraphCalls(frame);
        // Vertex 3 from 12.9 to 13.3: inside the elevation range, so the
        // scales stay as a fresh editor finds them.
        auto* vertex = static_cast<CVertexEle*>(frame.WorkingVertices()->Get(3));
        ASSERT_NE(vertex, nullptr);
        vertex->m_z = 13.3;
        frame.SetModified();
        frame.SaveAndRecalculate();
        saved = GraphCalls(frame);
        const std::unique_ptr<UI_LIST> kerb = frame.ReadFamilyString("LC_KERB");
        ASSERT_TRUE(kerb);
        kerbAfter = static_cast<CVertexEle*>(kerb->Get(3))->m_z;
        uiQueueAnswer(IDNO);  // "Save changes?" at the close
    });
    EXPECT_NEAR(kerbAfter, 12.8, 1e-6);
    InEditor([&](CStringLSFrame& frame) { fresh = GraphCalls(frame); });
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(again, before);
    EXPECT_NE(saved, before);
    EXPECT_EQ(saved, fresh);
}

}  // namespace
