#pragma once
// What the site benchmarks share: a started library with an open terrain and
// its DXF file, and their references: a repaint of the site into the CAD
// window's bitmap beside QPainter drawing the lines and texts a recording of
// the repaint holds, and a site DXF export beside writing its own lines to a
// file with fputs. Rounds alternate with their reference in the same process;
// the counters are the medians and their ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../cad/recorded_lines.h"
#include "../ratio_rounds.h"
#include "cad/window/cad_window.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/site/site_export.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/reference_lines.h"
#include "site_export_fixture.h"

struct tSiteBench : SiteExportTest {
    void TestBody() override {}
    const std::string& Dxf() const { return m_dxf; }
};

// A square grid of points a unit apart around the origin, each square cut
// into two triangles by its lines, the point of row i and column j at
// height(i, j).
template <typename Height>
void MakeGridTin(int points, Height height) {
    const int side = static_cast<int>(std::sqrt(static_cast<double>(points)));
    dbfSafeBucketChangeMode(0);
    std::vector<unsigned> refs(static_cast<std::size_t>(side) * side);
    SURVCOORD rec{};
    char name[17];
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            std::snprintf(name, sizeof name, "T%d", i * side + j);
            dbfPackStruct(name, j - side / 2.0, i - side / 2.0, height(i, j), 1, rec);
            dbfAddCoord(rec, refs[i * side + j]);
        }
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const unsigned here = refs[i * side + j];
            if (j + 1 < side)
                dbfAddLine(here, refs[i * side + j + 1], 0, 0);
            if (i + 1 < side)
                dbfAddLine(here, refs[(i + 1) * side + j], 0, 0);
            if (i + 1 < side && j + 1 < side)
                dbfAddLine(here, refs[(i + 1) * side + j + 1], 0, 0);
        }
    dbfSafeBucketChangeMode(1);
}

// A bitmap of the CAD window's client size selected into a context, which a
// repaint draws on.
struct tWindowBitmap {
    explicit tWindowBitmap(CCadWindow& cad) {
        CRect client;
        cad.GetClientRect(&client);
        width = client.Width();
        height = client.Height();
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
    CDC dc;
    CBitmap bitmap;
    int width = 0, height = 0;
};

inline void SiteRepaintBesideQPainter(benchmark::State& state, CCadWindow& cad, int rounds, double units) {
    tWindowBitmap window(cad);
    CDC& dc = window.dc;
    const tRecordedDrawing drawn = RecordedDrawing(cad, window.width, window.height);
    tReferenceLines image(window.width, window.height);
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            rounds, [&] { ours.push_back(Seconds([&] { cad.DrawOn(dc); })); },
            [&] { theirs.push_back(Seconds([&] { image.Draw(drawn.lines, drawn.arcs, drawn.texts); })); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["repaint_ms"] = a * 1e3;
    state.counters["qpainter_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    state.counters["arcs"] = static_cast<double>(drawn.arcs.size());
    state.counters["texts"] = static_cast<double>(drawn.texts.size());
    state.counters["ns_per_unit"] = a * 1e9 / units;
}

// The same for a repaint that keeps what it drew: each round an edit
// (edit(round)), a repaint after it (cold), a repaint of the unchanged model
// (warm), a change that drops all that was kept (dropAll()) and a repaint
// after it (bulk), and the reference, beside them, and after the reference
// the least finding its first cut's triangles can cost from the database
// (bareReach(), which gives their count) and the least cutting them can
// (bareCut(), which gives its pieces' count).
template <class Edit, class DropAll, class BareReach, class BareCut>
void SiteColdAndWarmRepaintBesideQPainter(benchmark::State& state, CCadWindow& cad, int rounds, double units,
                                          Edit edit, DropAll dropAll, BareReach bareReach, BareCut bareCut) {
    tWindowBitmap window(cad);
    CDC& dc = window.dc;
    const tRecordedDrawing drawn = RecordedDrawing(cad, window.width, window.height);
    tReferenceLines image(window.width, window.height);
    std::vector<double> cold, warm, bulk, theirs, reach, bare;
    std::size_t bareTriangles = 0, barePieces = 0;
    for (auto _ : state)
        AlternateRounds(
            rounds,
            [&] {
                edit(static_cast<int>(cold.size()));
                cold.push_back(Seconds([&] { cad.DrawOn(dc); }));
                warm.push_back(Seconds([&] { cad.DrawOn(dc); }));
                dropAll();
                bulk.push_back(Seconds([&] { cad.DrawOn(dc); }));
            },
            [&] {
                theirs.push_back(Seconds([&] { image.Draw(drawn.lines, drawn.arcs, drawn.texts); }));
                reach.push_back(Seconds([&] { bareTriangles = bareReach(); }));
                bare.push_back(Seconds([&] { barePieces = bareCut(); }));
            });
    const double c = Median(cold), w = Median(warm), d = Median(bulk), b = Median(theirs), r = Median(reach),
                 e = Median(bare);
    state.counters["cold_ms"] = c * 1e3;
    state.counters["warm_ms"] = w * 1e3;
    state.counters["bulk_ms"] = d * 1e3;
    state.counters["qpainter_ms"] = b * 1e3;
    state.counters["cold_ratio"] = c / b;
    state.counters["warm_ratio"] = w / b;
    state.counters["bulk_ratio"] = d / b;
    state.counters["bare_reach_s"] = r;
    state.counters["bare_cut_s"] = e;
    state.counters["bare_cut_and_draw_over_qpainter"] = (e + b) / b;
    state.counters["bare_reach_cut_and_draw_over_qpainter"] = (r + e + b) / b;
    state.counters["bare_triangles"] = static_cast<double>(bareTriangles);
    state.counters["bare_pieces"] = static_cast<double>(barePieces);
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    state.counters["ns_per_unit_warm"] = w * 1e9 / units;
}

// The export into path beside writing the same lines plainly.
inline void SiteExportBesidePlainWrite(benchmark::State& state, const std::string& path, int rounds) {
    const std::string plain = path + ".plain";
    auto exportSite = [&] {
        FILE* file = std::fopen(path.c_str(), "wb");
        dbfSiteExport(0, file);
        std::fclose(file);
    };
    exportSite();
    std::vector<std::string> lines;
    {
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line + "\n");
    }
    auto writePlainly = [&] {
        FILE* file = std::fopen(plain.c_str(), "wb");
        for (const std::string& line : lines)
            std::fputs(line.c_str(), file);
        std::fclose(file);
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            rounds, [&] { ours.push_back(Seconds(exportSite)); },
            [&] { theirs.push_back(Seconds(writePlainly)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["export_s"] = a;
    state.counters["plain_s"] = b;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(lines.size());
    std::remove(plain.c_str());
}
