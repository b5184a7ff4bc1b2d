// Makes the files the pavement designer ships with, under a shared data
// folder given as the argument: the symbol drawing "Symbols/PAVEMENT
// SYMBOLS.DRG", one symbol per material code, each a band of the height the
// designer draws that material's layers (150 wide, in drawing units of the
// designer's drawing scale), stored by the CAD library's own store; and the
// sample library "Examples/Pavement Designs/TRH4 Bitumen HM.pav" written by
// the designer's writer.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drawing_state.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "drawing_builders.h"
#include "templates/pavement_file.h"

namespace fs = std::filesystem;

namespace {

// Every figure is cut to this width. The loops that place marks or joints stop short of it because
// Frame already draws the edge at x = 150.
constexpr double kWidth = 150;

// One material's band: the figure drawn inside a frame of kWidth by height,
// in the designer's world units with y running down the band from 0.
struct Band {
    // Held by reference, so the engine must outlive the band.
    tCadEngine& engine;
    double height;

    // The coordinates are taken by value and converted in place, so callers keep working in world
    // units and can reuse their own variables.
    void Line(double x1, double y1, double x2, double y2) {
        engine.WorldToDrawing(x1, y1);
        engine.WorldToDrawing(x2, y2);
        cadbuild::AddLine(engine, x1, y1, x2, y2);
    }
    void Circle(double cx, double cy, double r) {
        // Only the centre goes through the point conversion. The radius is a length, so it is
        // scaled separately by the drawing length of one world unit.
        engine.WorldToDrawing(cx, cy);
        // Two halves: an arc whose ends meet is no circle.
        const double radius = r * engine.WorldToDrawingLength(1.0);
        cadbuild::AddArc(engine, cx, cy, radius, 0, M_PI);
        cadbuild::AddArc(engine, cx, cy, radius, M_PI, 2 * M_PI);
    }
    void Frame() {
        Line(0, 0, kWidth, 0);
        Line(kWidth, 0, kWidth, height);
        Line(kWidth, height, 0, height);
        Line(0, height, 0, 0);
    }
    void Horizontal(double step) {
        // Starts one step down and stops before the bottom edge, since Frame has drawn both edges.
        // With height 50 and step 12.5 it draws y = 12.5, 25 and 37.5; the small tolerance keeps
        // rounding from adding a line on top of the edge at 50.
        for (double y = step; y < height - 1e-9; y += step)
            Line(0, y, kWidth, y);
    }
    // Parallel lines of that slope (dy/dx) a step apart along x, cut to the frame.
    void Slanted(double slope, double step) {
        // The range of intercepts covers rising and falling lines alike, so many values of c miss
        // the frame and are dropped below. For slope 1 and height 150, c runs from -300 up to 300,
        // but only values between -150 and 150 cross the frame. The step must be positive or the
        // loop does not end.
        for (double c = -kWidth * std::fabs(slope) - height; c < kWidth * std::fabs(slope) + height;
             c += step) {
            // y = slope * x + c within 0 <= x <= kWidth, 0 <= y <= height.
            double x0 = 0, x1 = kWidth;
            // Divides by the slope, so the slope must not be zero; level lines come from
            // Horizontal.
            auto xAt = [&](double y) { return (y - c) / slope; };
            // A rising line enters at y = 0 and leaves at y = height, a falling one the other way
            // round. Slope 1 with c = -140 and height 150 gives x from 140 to 150, the short line
            // (140, 0) to (150, 10). Slope -1 with c = 200 gives (50, 150) to (150, 50).
            if (slope > 0) {
                x0 = std::max(x0, xAt(0));
                x1 = std::min(x1, xAt(height));
            } else {
                x0 = std::max(x0, xAt(height));
                x1 = std::min(x1, xAt(0));
            }
            // A line that misses the frame has x1 below x0, and one that only touches a corner has
            // no length; both are skipped.
            if (x1 - x0 > 1e-6)
                Line(x0, slope * x0 + c, x1, slope * x1 + c);
        }
    }
    // Calls mark at staggered centres, odd rows shifted by half a step. The quarter-step margin on
    // the right keeps marks off the edge: with a step of 24 the limit is 144, so a circle of
    // radius 8 centred at 144, which would reach 152, is not drawn. Marks are not clipped, so
    // their size has to suit the steps.
    void Grid(double stepX, double stepY, const std::function<void(double, double)>& mark) {
        int row = 0;
        for (double y = stepY / 2; y < height; y += stepY, ++row)
            for (double x = (row % 2 == 0 ? stepX / 2 : stepX); x < kWidth - stepX / 4; x += stepX)
                mark(x, y);
    }
};

struct Material {
    const char* code;
    double height;
    // Draws in world units on a band whose frame is already there, and must itself stay within the
    // height given above.
    std::function<void(Band&)> figure;
};

// Built once, on the first call. MakeSymbols adds the symbols in this order, and the material
// codes used in MakeSample all appear here.
const std::vector<Material>& Materials() {
    static const std::vector<Material> materials{
        {"GRADED", 150,
         [](Band& b) {
             // A triangle with its point up, because y grows downwards.
             b.Grid(18, 18, [&](double x, double y) {
                 b.Line(x - 5, y + 4, x, y - 5);
                 b.Line(x, y - 5, x + 5, y + 4);
                 b.Line(x + 5, y + 4, x - 5, y + 4);
             });
         }},
        {"GRAVEL", 150, [](Band& b) { b.Grid(18, 18, [&](double x, double y) { b.Circle(x, y, 4); }); }},
        {"BITUMEN", 150, [](Band& b) { b.Horizontal(10); }},
        {"TAR", 150, [](Band& b) { b.Horizontal(5); }},
        {"CONCRETE", 150,
         [](Band& b) {
             // Two opposite slopes make a cross-hatch, while C1 to C4 use one slope each and
             // differ by direction and spacing.
             b.Slanted(1, 20);
             b.Slanted(-1, 20);
         }},
        {"C1", 150, [](Band& b) { b.Slanted(1, 10); }},
        {"C2", 150, [](Band& b) { b.Slanted(1, 16); }},
        {"C3", 150, [](Band& b) { b.Slanted(-1, 10); }},
        {"C4", 150, [](Band& b) { b.Slanted(-1, 16); }},
        {"ASPHALT", 50, [](Band& b) { b.Slanted(1, 6); }},
        {"ST", 25,
         [](Band& b) {
             // Fifteen teeth, each 10 wide, the last ending exactly at 150.
             for (double x = 0; x < kWidth - 1e-9; x += 10) {
                 b.Line(x, 18, x + 5, 7);
                 b.Line(x + 5, 7, x + 10, 18);
             }
         }},
        {"WB", 150, [](Band& b) { b.Grid(24, 24, [&](double x, double y) { b.Circle(x, y, 8); }); }},
        {"BLOCK", 50,
         [](Band& b) {
             // Three lines make four courses of 12.5, which fill the height of 50; the row count
             // and course height below depend on that. Upright joints start at 25 in even courses
             // and 12.5 in odd ones, giving a half-block bond.
             b.Horizontal(12.5);
             for (int row = 0; row < 4; ++row)
                 for (double x = row % 2 == 0 ? 25 : 12.5; x < kWidth - 1e-9; x += 25)
                     b.Line(x, row * 12.5, x, (row + 1) * 12.5);
         }},
        {"SAND", 25,
         [](Band& b) { b.Grid(7, 6, [&](double x, double y) { b.Line(x - 0.5, y, x + 0.5, y); }); }},
    };
    return materials;
}

bool MakeSymbols(const fs::path& file) {
    tCadEngine engine;
    // The designer's drawing parameters: scale 1, 100000 drawing units to a unit, Cartesian.
    std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    // These must be set before the first band is drawn, because Band converts each coordinate
    // through the engine as it draws.
    cadPut(dd, DrawingDefaultsLayout::kScale, 1.0);
    cadPut(dd, DrawingDefaultsLayout::kUnitsFactor, 100000.0);
    // The explicit type keeps the literal 1 from being deduced as an int.
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch, 1);
    // The symbol is added under its code before its frame and figure are drawn.
    for (const Material& m : Materials()) {
        engine.GetVirtualDrawing().addpat(m.code);
        Band band{engine, m.height};
        band.Frame();
        m.figure(band);
    }
    engine.GetVirtualDrawing().addpat("_");
    return cadStoreDrawing(engine, file.string(), 0, 0, 0) == 0;
}

struct SampleLayer {
    const char* material;
    const char* descriptor;
    double thickness;
};

bool MakeSample(const fs::path& file) {
    struct Design {
        const char* name;
        // The doubled backslash in the texts below puts a backslash and the letter n into the
        // string, not a newline character.
        const char* remarks;
        std::vector<SampleLayer> layers;
    };
    const Design designs[] = {
        {"ES10 Category A BTB",
         "Bitumen treated base on a cemented subbase\\nDesign traffic 3 to 10 million E80",
         {{"ASPHALT", "Asphalt surfacing", 0.050},
          {"BITUMEN", "BTB base", 0.120},
          {"C3", "C3 subbase", 0.300},
          {"GRAVEL", "G7 selected layer", 0.150}}},
        {"ES3 Category B G1 base",
         "Crushed stone base under asphalt",
         {{"ASPHALT", "Asphalt surfacing", 0.040},
          {"GRADED", "G1 base", 0.150},
          {"C4", "C4 subbase", 0.150},
          {"GRAVEL", "G7 selected layer", 0.150}}},
        {"ES1 Category C seal",
         "Light traffic\\nDouble seal on a natural gravel base",
         {{"ST", "Double seal", 0.015}, {"GRADED", "G4 base", 0.150}, {"C4", "C4 subbase", 0.125}}},
    };
    UI_LIST list;
    int number = 0;
    for (const Design& d : designs) {
        auto* design = new PaveEle;
        // Designs are numbered from 1, while the layer index below starts at 0 and follows the
        // order of the table.
        design->number = ++number;
        design->SetName(d.name);
        design->SetRemarks(d.remarks);
        for (std::size_t i = 0; i < d.layers.size(); ++i)
            design->SetLayer(static_cast<int>(i), d.layers[i].material, d.layers[i].descriptor,
                             d.layers[i].thickness);
        list.Add(design);
    }
    // A file that does not exist is no error here, so a first run and a repeat run take the same
    // path.
    fs::remove(file);
    return roadWritePavementFile(file.string().c_str(), list);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SHARED_DATA_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    // The process id keeps runs going on at the same time out of each other's scratch folder.
    const fs::path scratch = fs::temp_directory_path() / ("pavement_files_" + std::to_string(::getpid()));
    fs::create_directories(scratch / "Users" / "Guest");
    // The paths and the temporary file settings are in place before MakeSymbols creates the
    // engine.
    cadSetAllPaths(AllPaths(scratch.string() + "/", (scratch / "Users").string()));
    std::strcpy(cadVmemSettings().prefix, "{PV}");
    cadVmemSettings().tempFolder = scratch.string();
    fs::create_directories(folder / "Symbols");
    fs::create_directories(folder / "Examples" / "Pavement Designs");
    const fs::path symbols = folder / "Symbols" / "PAVEMENT SYMBOLS.DRG";
    fs::remove(symbols);
    // The sample is attempted only if the symbols succeeded, so this names the first step that
    // failed, or is null when both worked.
    const char* failed = !MakeSymbols(symbols) ? "symbol drawing"
                         : !MakeSample(folder / "Examples" / "Pavement Designs" / "TRH4 Bitumen HM.pav")
                             ? "sample library"
                             : nullptr;
    // Cleaning up comes before the result is checked, so a reported failure also leaves no scratch
    // folder behind.
    cadDeleteTempFiles();
    fs::remove_all(scratch);
    if (failed != nullptr) {
        std::fprintf(stderr, "the pavement %s could not be made in %s\n", failed, folder.c_str());
        return 1;
    }
    return 0;
}
