#pragma once
// The perspective plot run as the user runs it: a main frame that answers
// the new-window message with a CAD window of its own making, project grid
// files written by the grid volumes' own writer, the settings stored where
// the plot's dialog reads them, and the lines the plot drew read back from
// the new window, with where a projected point lands on its sheet worked out
// here from the sheet's layout.

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cad/store/element_records.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "grid_volume_compute.h"
#include "message_boxes.h"
#include "plot3d_frame.h"
#include "terrain/perspective_plot.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "plot3d.h"

// A line of the plot's window, in its drawing units.
struct Plot3DLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long pen = 0;
    short layer = 0;
};

// A sheet of 41 x 41 node values: thousandths of a metre above the datum,
// negative for a marked node; node (a, b) at y = maxY - (a - 1) i, x = minX + (b - 1) i.
struct Plot3DSheet {
    double maxY = 0;
    double minX = 0;
    GridBlock values = GridBlock(kGridSide * kGridSide, 0);

    std::int32_t& At(int a, int b) { return values[(b - 1) * kGridSide + (a - 1)]; }
};

class Plot3DTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        ASSERT_TRUE(m_plotFrame.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                         RECT{0, 0, 1024, 768}, nullptr, 0));
        initTerrainAPI(&m_plotFrame, m_cad.get(), &m_report);
        // Kept while the program runs: each test starts from the first.
        terrain3DPlotSheetSize() = 0;
    }
    void TearDown() override {
        initTerrainAPI(m_frame.get(), m_cad.get(), &m_report);
        m_plotFrame.made.clear();
        m_plotFrame.DestroyWindow();
        TerrainCommandTest::TearDown();
    }

    // The project grid file through the grid volumes' writer: one surface
    // (kind 0) unless told, sheets across the first sheets of each row.
    void WriteGrid(const std::vector<Plot3DSheet>& sheets, int across, double spacing, double datum,
                   const RRect& extents, std::int16_t kind = 0, int blocks = -1) {
        GRIDHEADER header{};
        header.kind = kind;
        header.blocksPerRow = static_cast<std::int16_t>(across);
        header.blocks = static_cast<std::int16_t>(blocks >= 0 ? blocks : static_cast<int>(sheets.size()));
        header.baseLevel = datum;
        header.spacing = spacing;
        header.maxY = extents.maxY;
        header.minY = extents.minY;
        header.minX = extents.minX;
        header.maxX = extents.maxX;
        GridFileWriter writer;
        ASSERT_TRUE(writer.WriteHeader(header));
        const double side = (kGridSide - 1) * spacing;
        for (const Plot3DSheet& sheet : sheets)
            ASSERT_TRUE(writer.WriteSheet(sheet.values,
                                          {sheet.maxY, sheet.maxY - side, sheet.minX, sheet.minX + side}));
        ASSERT_TRUE(writer.Commit());
        m_header = header;
    }
    // A sheet whose node heights in metres come from height(a, b).
    template <class Height>
    static Plot3DSheet Sheet(double maxY, double minX, Height height) {
        Plot3DSheet sheet{maxY, minX};
        for (int a = 1; a <= kGridSide; ++a)
            for (int b = 1; b <= kGridSide; ++b)
                sheet.At(a, b) = static_cast<std::int32_t>(std::lround(height(a, b) * 1000));
        return sheet;
    }

    // [3DPlot] as the dialog reads it: the view's eight fields and the six pens.
    static void Settings(int type, double horizontal, double vertical, double exaggeration, int skip,
                         int hidden, int contours = 0, int surface = 1, const char* pens = "1,2,3,4,5,6") {
        char view[160];
        std::snprintf(view, sizeof view, "%d,%.3f,%.3f,%.3f,%d,%d,%d,%d", type, horizontal, vertical,
                      exaggeration, skip, surface, hidden, contours);
        coreSetJobDefault("3DPlot", "View", view);
        coreSetJobDefault("3DPlot", "Pens", pens);
    }
    // A contour file of the records given: (kind, height, plan points x, y).
    void ContourFile(const char* name,
                     const std::vector<std::tuple<int, double, std::vector<PNT_2D_record>>>& lines) {
        char path[MAX_PATH] = {};
        dbfFileName(path, name, 2, 0);
        std::FILE* file = std::fopen(path, "wb");
        ASSERT_NE(file, nullptr);
        CONTHEADER header{};
        header.surface = 1;
        ASSERT_EQ(dbfStoreContourHeader(&header, file), 1);
        for (const auto& [kind, height, points] : lines) {
            CONTLINE record{};
            record.kind = static_cast<std::uint8_t>(kind);
            record.height = height;
            CArray<PNT_2D_record> plan;
            for (const PNT_2D_record& p : points)
                plan.Add(p);
            record.count = static_cast<std::uint16_t>(plan.GetSize());
            ASSERT_EQ(dbfStoreContour(&record, plan, file), 1);
        }
        std::fclose(file);
    }

    // A project setting as stored; "NULL" when absent.
    static std::string Stored(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "NULL", value, sizeof value);
        return value;
    }
    // TERRAIN3DPLOT with its dialog answered OK.
    void Run() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        terrain3DPlot();
    }

    CCadWindow* Plotted() { return m_plotFrame.made.empty() ? nullptr : m_plotFrame.made.back().get(); }
    // Every line of the plot's window, in the order drawn.
    std::vector<Plot3DLine> Lines() {
        std::vector<Plot3DLine> lines;
        CCadWindow* window = Plotted();
        if (window == nullptr)
            return lines;
        const long handle = window->gsGetListHandle(kRecLine, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = window->gsGetNextPrim(handle)) > 0;) {
            if (type != kRecLine)
                continue;
            Plot3DLine line;
            short kind = 0, mark = 0, lineType = 0, symbol = 0;
            long identifier = 0, fill = 0;
            float width = 0;
            window->gsGetPrimHeader(kind, identifier, mark, line.layer, line.pen, lineType, width, fill,
                                    symbol);
            window->gsGetLine(line.x1, line.y1, line.x2, line.y2);
            lines.push_back(line);
        }
        window->gsFreeListHandle(handle);
        return lines;
    }
    static std::vector<Plot3DLine> InPen(const std::vector<Plot3DLine>& lines, long pen) {
        std::vector<Plot3DLine> kept;
        for (const Plot3DLine& line : lines)
            if (line.pen == pen)
                kept.push_back(line);
        return kept;
    }
    // The message boxes shown, oldest first; a new window's word about the
    // test's missing hatch patterns is not the plot's.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
                texts.push_back(record.text);
        return texts;
    }

    // Where a projected point lands on the sheet of a plot of window size A:
    // the window's 1.5 A spread over 11000 paper units from its left end, its
    // foot 0.5 A below the centre, the paper's centre (5500, 4000) the
    // drawing's origin at ten paper units a drawing unit on sheet size 0.
    static void OnSheet(double size, double sheetFactor, double X, double Y, double& x, double& y) {
        const double perUnit = 11000 / (1.5 * size);
        x = ((X + 0.75 * size) * perUnit - 5500) / (10 * sheetFactor);
        y = ((Y + 0.5 * size) * perUnit - 4000) / (10 * sheetFactor);
    }

    // Where survey (y, x) at a height above the datum lies on the sheet of
    // the plot just drawn, by its settings and grid header.
    Plot3DPoint OnSheet(double y, double x, double height) {
        Plot3DFamily settings = terrainFamilies().plot3D;
        Plot3D plot(settings);
        plot.type = settings.plotType;
        plot.sheetSize = terrain3DPlotSheetSize();
        terrain3DPlotSetup(plot, m_header);
        const Plot3DPoint at = plot3DProject(plot, y, x, height);
        Plot3DPoint onSheet;
        OnSheet(plot.size, plot.sheetFactor, at.x, at.y, onSheet.x, onSheet.y);
        return onSheet;
    }

    Plot3DFrame m_plotFrame;
    GRIDHEADER m_header{};
};
