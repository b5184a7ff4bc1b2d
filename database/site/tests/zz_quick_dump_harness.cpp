// TEMPORARY harness (never committed): dumps what quick contours draw on many
// random TINs, to compare before and after a change byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_quick_contours.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "site_points_fixture.h"

namespace {

class ZzQuickDump : public SitePointsTest {};

void SetView(CCadWindow& cad, double width, double cx, double cy) {
    double lx = 0, ly = 0, rx = width, ry = 0;
    cad.Engine().WorldToDrawing(cx, cy);
    cad.Engine().WorldToDrawing(lx, ly);
    cad.Engine().WorldToDrawing(rx, ry);
    cad.GetVPort()->SetWindowWidth(std::fabs(rx - lx), cx, cy);
    cad.GetVPort()->UpdateFromClient();
}

TEST_F(ZzQuickDump, Dump) {
    const char* path = std::getenv("QS_DUMP");
    if (!path)
        GTEST_SKIP();
    const int seed = std::atoi(std::getenv("QS_SEED") ? std::getenv("QS_SEED") : "1");
    std::ofstream out(path, std::ios::binary);
    std::mt19937 rng(seed);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto pick = [&](int n) { return static_cast<int>(rng() % n); };
    const int n = 5 + pick(20);
    std::vector<unsigned> refs(n * n);
    const double amp = uni(0.5, 4), tilt = uni(-0.3, 0.3), step = pick(3) == 0 ? 0.5 : 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            char name[17];
            std::snprintf(name, sizeof name, "Q%d", i * n + j);
            double z = 100 + amp * std::sin(i * 0.7 + uni(0, 0.3)) * std::cos(j * 0.5) + tilt * (i - j);
            if (step > 0)
                z = std::round(z / step) * step;  // corners on levels, flat sides
            const unsigned short surface = pick(10) == 0 ? 2 : 1;
            refs[i * n + j] = Add(name, j * 2.0 + uni(-0.6, 0.6), i * 2.0 + uni(-0.6, 0.6), z, surface);
        }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            auto line = [&](int a, int b) {
                if (pick(12) != 0)
                    dbfAddLine(refs[a], refs[b], 0, 0);
            };
            if (j + 1 < n)
                line(i * n + j, i * n + j + 1);
            if (i + 1 < n)
                line(i * n + j, (i + 1) * n + j);
            if (i + 1 < n && j + 1 < n) {
                if (pick(2))
                    line(i * n + j, (i + 1) * n + j + 1);
                else
                    line(i * n + j + 1, (i + 1) * n + j);
            }
        }
    for (int k = 0; k < 3; ++k)  // a few long lines across
        dbfAddLine(refs[pick(n * n)], refs[pick(n * n)], 0, 0);
    const char* intervals[] = {"0.5", "0.25", "1", "0.1"};
    const std::string contour = std::string(intervals[pick(4)]) + ",0,0,9,0,1,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0";
    coreSetJobDefault("Plan", "Contour", contour.c_str());
    coreSetJobDefault("Terrain", "DisplayContours", pick(2) ? "0.0,1,2,3" : "0.3,1,2,3");
    coreSetJobDefault("Terrain", "DisplayControl",
                      pick(2) ? "0,0,1,0,0,0,0,0,0,0,1,0,1,0,0,0,0,0,0" : "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    if (pick(3) == 0)
        coreSetJobDefault("Terrain", "MinMaxContour", "99.5,101.5");
    dbfGetDisplaySettings();
    int width = 0, height = 0;
    {
        CRect client;
        m_cad->GetClientRect(&client);
        width = client.Width(), height = client.Height();
    }
    for (int round = 0; round < 6; ++round) {
        const double w = round == 0 ? 2.0 * n + 4 : uni(1.0, 2.0 * n + 6);
        SetView(*m_cad, w, uni(0, 2.0 * n), uni(0, 2.0 * n));
        out << "round " << round << "\n";
        CRecordingDC recording(width, height);
        recording.ClearCalls();
        m_cad->DrawOn(recording);
        for (const std::string& call : recording.GetCalls())
            out << call << "\n";
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        m_cad->DrawOn(dc);
        unsigned long long hash = 1469598103934665603ull;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                hash = (hash ^ dc.GetPixel(x, y)) * 1099511628211ull;
        out << "bitmap " << hash << "\n";
        // A partial repaint into the plot copy.
        StartPlotting();
        const int x0 = pick(2 * n), y0 = pick(2 * n);
        _bsRECT area{x0, x0 + 1 + pick(2 * n), y0, y0 + 1 + pick(2 * n)};
        dbfRedrawSite(1, &area);
        for (const tPlotted& p : Plotted()) {
            char text[256];
            std::snprintf(text, sizeof text, "%d %s %d %d %.17g %.17g %.17g %.17g", p.type, p.layer.c_str(), p.pen,
                          p.lineType, p.x1, p.y1, p.x2, p.y2);
            out << text << "\n";
        }
        // Radial redraws around an edit.
        StartPlotting();
        const int a = pick(n * n);
        const int b = a + 1 < n * n ? a + 1 : a - 1;
        dbfRadialCont(refs[a], refs[b], 0);
        dbfRadialCont(refs[b], refs[a], 0);
        SURVCOORD rec{};
        if (dbfGrabCoord(rec, refs[a])) {
            rec.z += uni(-1, 1);
            dbfStoreCoord(rec, refs[a], 1);
        }
        if (pick(2))
            dbfDelLine(refs[a], refs[b], 0, 1);
        else
            dbfAddLine(refs[a], refs[pick(n * n)], 0, 0);
        dbfRadialCont(refs[a], refs[b], 1);
        dbfRadialCont(refs[b], refs[a], 1);
        for (const tPlotted& p : Plotted()) {
            char text[256];
            std::snprintf(text, sizeof text, "R %d %d %.17g %.17g %.17g %.17g", p.type, p.pen, p.x1, p.y1, p.x2, p.y2);
            out << text << "\n";
        }
        // The DXF twin.
        FILE* file = std::tmpfile();
        {
            tSiteDxfWriter writer(file, round % 2);
            int escape = 0;
            dbfExportQuickContours(escape, writer);
        }
        std::rewind(file);
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            out.write(buffer, static_cast<std::streamsize>(got));
        std::fclose(file);
    }
}

}  // namespace
