#pragma once
// What the site benchmarks share: a started library with an open terrain and
// its DXF file, and their references: a repaint of the site into the CAD
// window's bitmap beside QPainter drawing the lines and texts a recording of
// the repaint holds, and a site DXF export beside writing its own lines to a
// file with fputs. Rounds alternate with their reference in the same process;
// the counters are the medians and their ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../cad/recorded_lines.h"
#include "../ratio_rounds.h"
#include "cad/window/cad_window.h"
#include "database/site/site_export.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/reference_lines.h"
#include "site_export_fixture.h"

struct tSiteBench : SiteExportTest {
    void TestBody() override {}
    const std::string& Dxf() const { return m_dxf; }
};

inline void SiteRepaintBesideQPainter(benchmark::State& state, CCadWindow& cad, int rounds, double units) {
    CRect client;
    cad.GetClientRect(&client);
    const int width = client.Width(), height = client.Height();
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    const tRecordedDrawing drawn = RecordedDrawing(cad, width, height);
    tReferenceLines image(width, height);
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            rounds, [&] { ours.push_back(Seconds([&] { cad.DrawOn(dc); })); },
            [&] { theirs.push_back(Seconds([&] { image.Draw(drawn.lines, drawn.texts); })); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["repaint_ms"] = a * 1e3;
    state.counters["qpainter_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    state.counters["texts"] = static_cast<double>(drawn.texts.size());
    state.counters["ns_per_unit"] = a * 1e9 / units;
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
            rounds, [&] { ours.push_back(Seconds(exportSite)); }, [&] { theirs.push_back(Seconds(writePlainly)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["export_s"] = a;
    state.counters["plain_s"] = b;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(lines.size());
    std::remove(plain.c_str());
}
