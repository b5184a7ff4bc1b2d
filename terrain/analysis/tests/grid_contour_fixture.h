#pragma once
// Grid files written by hand for the grid contour commands: sheets of 41 x 41
// node values (thousandths of a metre above the datum, 0 without height) with
// their rectangles, and the grid contour file read back whole.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "database/points/grid_contour_files.h"
#include "dtm_contour_dlg.h"
#include "terrain/grid_contours.h"
#include "terrain_command_fixture.h"

struct GridTestSheet {
    double minX = 0;
    double maxY = 0;
    std::vector<std::int32_t> values = std::vector<std::int32_t>(kGridSide * kGridSide);  // [J - 1][I - 1]

    std::int32_t& At(int j, int i) { return values[(j - 1) * kGridSide + (i - 1)]; }
};

struct GridTestContour {
    CONTLINE record{};
    std::vector<PNT_2D_record> points;  // survey x, y
};

struct GridTestContourFile {
    CONTHEADER header{};
    std::vector<GridTestContour> lines;  // every record, the empty ones too
};

class GridContourTest : public TerrainCommandTest {
protected:
    std::filesystem::path GridPath() const { return m_jobs / "Site.grd"; }
    std::filesystem::path ContourPath() const { return m_jobs / "Site.0.cnt"; }

    // A sheet with its first node at (minX, maxY), heights in metres above
    // the datum from height(y, x); nodes where it gives 0 or less hold none.
    GridTestSheet Sheet(double minX, double maxY, double spacing, const std::function<double(double, double)>& height) {
        GridTestSheet sheet{minX, maxY};
        for (int j = 1; j <= kGridSide; ++j)
            for (int i = 1; i <= kGridSide; ++i) {
                const double h = height(maxY - (i - 1) * spacing, minX + (j - 1) * spacing);
                sheet.At(j, i) = h > 0 ? static_cast<std::int32_t>(std::lround(h * 1000)) : 0;
            }
        return sheet;
    }

    // The grid file's bytes, its last cut bytes left off; perColumn sheets
    // to a column of sheets (0: all of them in one).
    std::vector<unsigned char> GridBytes(std::int16_t kind, double datum, double spacing,
                                         const std::vector<GridTestSheet>& sheets, std::size_t cut = 0,
                                         std::int16_t perColumn = 0) {
        GRIDHEADER header{};
        header.kind = kind;
        header.blocksPerRow = perColumn != 0 ? perColumn : static_cast<std::int16_t>(sheets.size());
        header.blocks = static_cast<std::int16_t>(sheets.size());
        header.baseLevel = datum;
        header.spacing = spacing;
        std::vector<unsigned char> bytes(kGridHeaderSize + sheets.size() * kGridBlockSize);
        dbfEncodeGridHeader(header, bytes.data());
        std::size_t at = kGridHeaderSize;
        for (const GridTestSheet& sheet : sheets) {
            const double side = (kGridSide - 1) * spacing;
            cadPut(bytes.data(), at, sheet.maxY);
            cadPut(bytes.data(), at + 8, sheet.maxY - side);
            cadPut(bytes.data(), at + 16, sheet.minX);
            cadPut(bytes.data(), at + 24, sheet.minX + side);
            for (int n = 0; n < kGridSide * kGridSide; ++n)
                cadPut(bytes.data(), at + 32 + 4 * n, sheet.values[n]);
            at += kGridBlockSize;
        }
        bytes.resize(bytes.size() - cut);
        return bytes;
    }
    void WriteGrid(std::int16_t kind, double datum, double spacing, const std::vector<GridTestSheet>& sheets,
                   std::size_t cut = 0, std::int16_t perColumn = 0) {
        const std::vector<unsigned char> bytes = GridBytes(kind, datum, spacing, sheets, cut, perColumn);
        std::ofstream(GridPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // TERRAINGRIDCONTOUR at this interval, OK pressed.
    void ContourAt(double interval) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type " + std::to_string(CDTMContourDlg::kInterval) + " " + Text(interval) + "; press 1");
        terrainDtmContour();
    }
    static std::string Text(double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", value);
        return text;
    }

    GridTestContourFile ReadContours() const {
        GridTestContourFile file;
        std::FILE* in = std::fopen(ContourPath().c_str(), "rb");
        if (in == nullptr)
            return file;
        if (dbfReadContourHeader(&file.header, in) != 0) {
            GridTestContour line;
            CArray<PNT_2D_record> points;
            while (dbfReadContour(&line.record, points, in) != 0) {
                line.points.assign(points.GetData(), points.GetData() + points.GetSize());
                file.lines.push_back(line);
            }
        }
        std::fclose(in);
        return file;
    }
    // The lines of kind 2 only.
    std::vector<GridTestContour> ContourLines() const {
        std::vector<GridTestContour> lines;
        for (const GridTestContour& line : ReadContours().lines)
            if (line.record.kind == 2)
                lines.push_back(line);
        return lines;
    }

    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};
