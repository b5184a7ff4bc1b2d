// The string long-section editor on a family of six strings (a master and
// five offset children, each a child of the one before) of 500 and of 5,000
// vertices (a meander of 1 m steps), with ground lines from five surfaces
// (a 25 m grid of triangles each) and the five children laid over the
// profile, the editor open in its modal loop on the family's file and its
// graph fitted to the window:
// - cursor moves across the graph (the graph's mouse move: the status
//   readout and the family's cross section at the cursor with its five
//   ground sections, then the paints they cause, status bar and
//   cross-section window, run before the next move); target under 16 ms a
//   move;
// - the graph's paint into a bitmap of its client size (the editor's
//   window at its first size) beside QPainter drawing on a bitmap of the
//   same size exactly the lines the paint drew (taken from a recording of
//   the same paint: positions and pen colours as drawn, one pixel wide as
//   the graph's pens are) and its axis labels in the same font at the top
//   left of their boxes; target at most 1.0.
// The rounds alternate in the same process. Counters: the medians at each
// size, their ratio, the microseconds a vertex at 500 and at 5,000 (flat
// from one to the other) and what the paint drew.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_settings.h"
#include "terrain_site.h"

namespace {

constexpr int kLsEditorSmall = 500, kLsEditorLarge = 5000;
constexpr int kLsEditorStrings = 6;
constexpr int kSurfaces = 5;
constexpr double kChildOffset = 2;
constexpr double kGridStep = 25;
constexpr double kLsEditorSouth = 1990, kLsEditorWest = 750, kLsEditorEast = 1250;
constexpr int kMoves = 60;
constexpr int kLsEditorRounds = 7;

double MeanderEast(int i) {
    return 1000 + 20 * std::sin(i / 60.0);
}

// The surface's ground: rolling along the string, each surface a metre and
// a half above the one before.
double GroundAt(int surface, double north, double east) {
    return 95 + 1.5 * surface + 2 * std::sin(north / 90.0) + 0.5 * std::cos(east / 40.0);
}

unsigned AddPoint(const std::string& name, double east, double north, double z, unsigned short surface) {
    SURVCOORD rec;
    dbfPackStruct(const_cast<char*>(name.c_str()), east, north, z, surface, rec);
    unsigned ref = 0;
    return dbfAddCoord(rec, ref) == 1 ? ref : 0;
}

// Each surface a grid of triangles from the south-west corner to beyond the
// longest string's end, wide enough for the cross sections 200 m out.
bool AddSurfaces() {
    const int rows = static_cast<int>((kLsEditorLarge + 20) / kGridStep) + 1;
    const int columns = static_cast<int>((kLsEditorEast - kLsEditorWest) / kGridStep) + 1;
    for (unsigned short surface = 1; surface <= kSurfaces; ++surface) {
        std::vector<unsigned> refs(static_cast<std::size_t>(rows) * columns);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const double north = kLsEditorSouth + kGridStep * i, east = kLsEditorWest + kGridStep * j;
                const std::string name =
                    "G" + std::to_string(surface) + "_" + std::to_string(i * columns + j);
                refs[static_cast<std::size_t>(i) * columns + j] =
                    AddPoint(name, east, north, GroundAt(surface, north, east), surface);
                if (refs[static_cast<std::size_t>(i) * columns + j] == 0)
                    return false;
            }
        auto at = [&](int i, int j) { return refs[static_cast<std::size_t>(i) * columns + j]; };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                if (i + 1 < rows && dbfAddLine(at(i, j), at(i + 1, j), 0, 0) != 1)
                    return false;
                if (j + 1 < columns && dbfAddLine(at(i, j), at(i, j + 1), 0, 0) != 1)
                    return false;
                if (i + 1 < rows && j + 1 < columns && dbfAddLine(at(i, j), at(i + 1, j + 1), 0, 0) != 1)
                    return false;
            }
    }
    return true;
}

std::string LsEditorStringName(const char* head, int k) {
    return k == 0 ? std::string(head) : std::string(head) + "_C" + std::to_string(k);
}

// The family's file: the master along the meander, each child 2 m to the
// right of the string before it and 0.2 m below, laid out by the family's
// recalculation. Empty when it could not be made.
std::string MakeLsEditorFamily(const char* head, int vertices) {
    char path[MAX_PATH] = {};
    if (dbfTerrainStringsFile(head, path) != 1)
        return "";
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path, fileHeader);
    if (file == nullptr)
        return "";
    bool written = true;
    for (int k = 0; k < kLsEditorStrings && written; ++k) {
        UI_LIST list;
        double chainage = 0;
        for (int i = 0; i < vertices; ++i) {
            auto* v = new CVertexEle;
            if (i > 0)
                chainage += std::hypot(1.0, MeanderEast(i) - MeanderEast(i - 1));
            v->m_chainage = chainage;
            v->m_x = 2000.0 + i;
            v->m_y = MeanderEast(i) + kChildOffset * k;
            v->m_z = 100 + 0.002 * i + 1.5 * std::sin(i / 250.0) - 0.2 * k;
            if (k > 0) {
                v->m_code = 's';
                v->m_offset = kChildOffset;
                v->m_heightChange = -0.2f;
                v->m_vertexRef = chainage;
            }
            list.Add(v);
        }
        STR_HEADER header;
        dbfInitHeader(header);
        std::snprintf(header.name, sizeof header.name, "%s", LsEditorStringName(head, k).c_str());
        if (k + 1 < kLsEditorStrings)
            std::snprintf(header.child1, sizeof header.child1, "%s", LsEditorStringName(head, k + 1).c_str());
        const std::uint32_t position = dbfAddStringHeader(&header, file, path);
        written = position != 0 && dbfAddStringData(position, &list, 1, file) == 1;
    }
    viewRoadClose(file);
    dbfStringsClose();
    if (!written)
        return "";
    file = std::fopen(path, "r+b");
    if (file == nullptr)
        return "";
    dbfRecalcStrings(head, 0, file, 1, 1);
    std::fclose(file);
    dbfStringsClose();
    return path;
}

// Ground sets 1 to 5 on surfaces 1 to 5, the overlay slots on the family's
// five children.
void SetEditorSettings(const char* head) {
    for (int n = 0; n < kSurfaces; ++n) {
        const std::string key = "Set" + std::to_string(n + 1);
        StringGroundLineSet set;
        set.enabled = 1;
        set.surface = n + 1;
        set.pen = n + 2;
        coreSetJobDefault("StringGroundLines", key.c_str(), stringsLSFormatGround(set).c_str());
        StringOverlaySlot slot{1, LsEditorStringName(head, n + 1), n + 3};
        coreSetJobDefault("StringLSLines", key.c_str(), stringsLSFormatOverlay(slot).c_str());
    }
    coreSetDefault("StringLSFrame", "WindowPlacement", "");
}

// What a paint drew, as the reference draws it: each Polyline and MoveTo /
// LineTo as segments in the pen's colour, each DrawText at its box's corner
// in the font selected.
struct tDrawnGraph {
    std::vector<tReferenceSegment> lines;
    std::vector<tReferenceText> texts;
};

tDrawnGraph DrawnGraphOf(const std::vector<std::string>& calls) {
    tDrawnGraph drawn;
    int x = 0, y = 0, style = 0, width = 0;
    long pen = 0, textColour = 0;
    tReferenceText font{};
    auto segment = [&](int toX, int toY) {
        drawn.lines.push_back({x, y, toX, toY, pen});
        pen = -1;
        x = toX, y = toY;
    };
    for (const std::string& call : calls) {
        int a = 0, b = 0, c = 0, d = 0;
        long colour = 0;
        char face[64] = {};
        if (std::sscanf(call.c_str(), "SelectPen(%d,%d,%ld)", &style, &width, &colour) == 3) {
            pen = colour;
        } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a, y = b;
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            segment(a, b);
        } else if (call.rfind("Polyline(", 0) == 0) {
            const char* p = call.c_str() + 9;
            int n = 0, consumed = 0;
            while (std::sscanf(p, "%d %d%n", &a, &b, &consumed) == 2) {
                if (n++ == 0)
                    x = a, y = b;
                else
                    segment(a, b);
                p += consumed;
                if (*p == ',')
                    ++p;
            }
        } else if (std::sscanf(call.c_str(), "SelectFont(%d,%d,%d,%63[^)])", &a, &b, &c, face) >= 3) {
            font.height = a, font.weight = b, font.escapement = c, font.face = face;
        } else if (std::sscanf(call.c_str(), "SetTextColor(%ld)", &colour) == 1) {
            textColour = colour;
        } else if (call.rfind("DrawText(\"", 0) == 0) {
            const std::size_t close = call.rfind("\",");
            if (close == std::string::npos ||
                std::sscanf(call.c_str() + close + 2, "%d,%d,%d,%d", &a, &b, &c, &d) != 4)
                continue;
            tReferenceText text = font;
            text.x = a, text.y = b;
            text.text = call.substr(10, close - 10);
            text.colour = textColour;
            drawn.texts.push_back(std::move(text));
        }
    }
    return drawn;
}

struct tEditorFigures {
    bool ran = false;
    int width = 0, height = 0;
    std::vector<double> moves, paints, references;
    std::size_t lines = 0, texts = 0, workingVertices = 0, groundVertices = 0;
    int crossPoints = 0;
};

// The editor opened on the family in its loop, fitted with R; the moves
// and paints measured inside it.
tEditorFigures MeasureEditor(CWnd* owner, const std::string& path, const char* head) {
    tEditorFigures figures;
    SetEditorSettings(head);
    FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr)
        return figures;
    {
        CStringLSFrame frame(owner, file, head);
        uiQueueModalAction([&](CWnd*) {
            auto* graph = frame.Graph();
            if (graph == nullptr || !frame.IsReady())
                return;
            uiPressKey(graph, 'R');
            PeekAndPump();
            CRect client;
            graph->GetClientRect(&client);
            figures.width = client.Width();
            figures.height = client.Height();
            if (figures.width <= graph->Margin() || figures.height <= 0)
                return;
            auto move = [&](int k) {
                const int x = graph->Margin() + 1 + (k * 7919) % (figures.width - graph->Margin() - 1);
                const int y = (k * 104729) % figures.height;
                graph->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
                PeekAndPump();
            };
            int k = 0;
            for (int i = 0; i < 5; ++i)
                move(k++);  // the family read into memory at the first
            CRecordingDC recording(figures.width, figures.height);
            recording.ClearCalls();
            graph->OnDraw(&recording);
            const tDrawnGraph drawn = DrawnGraphOf(recording.GetCalls());
            CDC dc;
            CBitmap bitmap;
            dc.CreateCompatibleDC(nullptr);
            bitmap.CreateCompatibleBitmap(&dc, figures.width, figures.height);
            dc.SelectObject(&bitmap);
            tReferenceLines image(figures.width, figures.height);
            AlternateRounds(
                kLsEditorRounds,
                [&] {
                    figures.paints.push_back(Seconds([&] {
                        dc.PatBlt(0, 0, figures.width, figures.height, WHITENESS);
                        graph->OnDraw(&dc);
                    }));
                },
                [&] {
                    figures.references.push_back(Seconds([&] { image.Draw(drawn.lines, drawn.texts); }));
                });
            for (int i = 0; i < kMoves; ++i)
                figures.moves.push_back(Seconds([&] { move(k++); }));
            figures.lines = drawn.lines.size();
            figures.texts = drawn.texts.size();
            figures.workingVertices = static_cast<std::size_t>(frame.WorkingVertices()->Count());
            for (int n = 0; n < kSurfaces; ++n)
                figures.groundVertices += frame.GroundLine(n) != nullptr
                                              ? static_cast<std::size_t>(frame.GroundLine(n)->Count())
                                              : 0;
            figures.crossPoints = frame.CrossSection().count;
            figures.ran = true;
        });
        frame.RunModal();
    }
    std::fclose(file);
    dbfStringsClose();
    return figures;
}

// The site, with the main frame the editor is owned by.
struct tEditorSite : tTerrainSite {
    CWnd* Owner() const { return m_frame.get(); }
};

void BM_StringEditorCursorMovesAndPaintBesideQPainter(benchmark::State& state) {
    tEditorSite site;
    site.SetUp();
    tSiteLayout layout;
    layout.centreY = 1000;
    layout.centreX = 2000 + kLsEditorLarge / 2.0;
    layout.diameter = kLsEditorLarge + 800;
    const bool made = site.OpenDatabaseFor(layout) && AddSurfaces();
    const std::string small = made ? MakeLsEditorFamily("LSA", kLsEditorSmall) : "";
    const std::string large = made ? MakeLsEditorFamily("LSB", kLsEditorLarge) : "";
    if (small.empty() || large.empty()) {
        site.TearDown();
        state.SkipWithError("the site or the families could not be made");
        return;
    }
    tEditorFigures a, b;
    for (auto _ : state) {
        a = MeasureEditor(site.Owner(), small, "LSA");
        b = MeasureEditor(site.Owner(), large, "LSB");
    }
    site.TearDown();
    if (!a.ran || !b.ran) {
        state.SkipWithError("the editor did not open on the family");
        return;
    }
    state.counters["move_ms_5000"] = Median(b.moves) * 1e3;
    state.counters["move_ms_500"] = Median(a.moves) * 1e3;
    state.counters["move_max_ms_5000"] = *std::max_element(b.moves.begin(), b.moves.end()) * 1e3;
    state.counters["paint_ms_5000"] = Median(b.paints) * 1e3;
    state.counters["qpainter_ms_5000"] = Median(b.references) * 1e3;
    state.counters["paint_over_qpainter_5000"] = Median(b.paints) / Median(b.references);
    state.counters["paint_over_qpainter_500"] = Median(a.paints) / Median(a.references);
    state.counters["paint_us_per_vertex_500"] = Median(a.paints) / kLsEditorSmall * 1e6;
    state.counters["paint_us_per_vertex_5000"] = Median(b.paints) / kLsEditorLarge * 1e6;
    state.counters["lines_5000"] = static_cast<double>(b.lines);
    state.counters["texts_5000"] = static_cast<double>(b.texts);
    state.counters["ground_vertices_5000"] = static_cast<double>(b.groundVertices);
    state.counters["working_vertices_5000"] = static_cast<double>(b.workingVertices);
    state.counters["cross_points"] = b.crossPoints;
    state.counters["graph_px"] = b.width * 10000.0 + b.height;
}
BENCHMARK(BM_StringEditorCursorMovesAndPaintBesideQPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
