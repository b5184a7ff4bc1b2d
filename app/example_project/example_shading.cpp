#include "example_shading.h"

#include <cstdio>

#include "core/ini_file.h"

namespace {

constexpr int kClasses = 64;
// The site's triangles fall by 1.3 % to 6.6 %; its heights lie between
// 101.0 and 104.3.
constexpr double kSlopeStep = 0.125;
constexpr double kLowestBand = 100.5, kBandStep = 0.0625;

void WriteCategories(TINIFile& project, const char* section, double first, double step) {
    for (int n = 1; n <= kClasses; ++n) {
        char key[16], value[64];
        std::snprintf(key, sizeof key, "Category%d", n);
        std::snprintf(value, sizeof value, "%.4f,%.4f", first + (n - 1) * step, first + n * step);
        project.WriteString(section, key, value);
    }
}

}  // namespace

void WriteExampleShadingSettings(TINIFile& project) {
    // Slope shading fills the triangles rather than drawing arrows alone.
    project.WriteInt("Terrain", "ShowSlopeColours", 1);
    project.WriteInt("Terrain", "ShadeSurf", 1);
    project.WriteInt("Terrain", "ShadeHeightSurf", 1);
    WriteCategories(project, "SlopeShade", 0, kSlopeStep);
    WriteCategories(project, "HeightShade", kLowestBand, kBandStep);
}
