// One input read as a Regis feature file (`RegisReader`), the map
// coordinates taken as they stand: refused exactly when its first line does
// not begin with "G"; every line counted once; every feature handed over
// whole (a name, at least one finite point, texts within their columns, an
// angle within a small integer) and no more features than end lines; each
// feature's object (`regisObjectShape`) keeps its points, a region without
// its closing point and clockwise; and what the export's lines make of the
// feature reads back to the same name, key text and points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "map/exchange/regis_lines.h"
#include "map/exchange/regis_object.h"
#include "map/exchange/regis_reader.h"

namespace {

constexpr std::size_t kMostPoints = 1 << 16;

RegisReader Reader(std::istream& in) {
    return RegisReader(
        in, "Input.fea",
        [](double x, double y, double& longitude, double& latitude) {
            longitude = x;
            latitude = y;
        },
        [](std::size_t count) { return count <= kMostPoints; });
}

bool Finite(const _CadPt& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 + 1e-15 * std::fabs(a);
}

// Twice the signed area by the shoelace, positive when clockwise.
double ClockwiseArea(const std::vector<_CadPt>& ring) {
    double area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const _CadPt& a = ring[i];
        const _CadPt& b = ring[(i + 1) % ring.size()];
        area += (b.x - ring[0].x) * (a.y - ring[0].y) - (a.x - ring[0].x) * (b.y - ring[0].y);
    }
    return area;
}

void CheckShape(const RegisFeature& feature) {
    const bool closed = regisIsClosed(feature.points);
    const RegisObjectShape shape = regisObjectShape(feature.points, feature.hasText, closed);
    std::vector<_CadPt> kept = feature.points;
    if (shape.kind == kRegionTheme && closed)
        kept.pop_back();
    const auto same = [](const _CadPt& a, const _CadPt& b) { return a.x == b.x && a.y == b.y; };
    const bool asGiven = std::equal(kept.begin(), kept.end(), shape.vertices.begin(), shape.vertices.end(), same);
    const bool reversed = std::equal(kept.rbegin(), kept.rend(), shape.vertices.begin(), shape.vertices.end(), same);
    if (!asGiven && !(shape.kind == kRegionTheme && reversed))
        std::abort();  // a point lost, made up or moved
    if (shape.kind != kRegionTheme || shape.vertices.size() < 3)
        return;
    // Only rings whose area the doubles hold: far coordinates lose it.
    double size = 0;
    for (const _CadPt& v : shape.vertices)
        size = std::max({size, std::fabs(v.x - shape.vertices[0].x), std::fabs(v.y - shape.vertices[0].y)});
    const double area = ClockwiseArea(shape.vertices);
    if (size < 1e6 && std::isfinite(area) && area < -(2e-12 + 1e-9 * size * size))
        std::abort();  // left counterclockwise
}

// The feature as the export writes it, in latitude and longitude, read back.
void CheckWrittenBack(const RegisFeature& feature) {
    std::string file = regisHeaderLine(true) + regisFeatureLine(feature.name, 1, feature.keyText);
    for (const _CadPt& p : feature.points)
        file += regisPointLine(-p.y, p.x);
    file += "E\n";
    std::istringstream in(file);
    RegisReader again = Reader(in);
    if (!again.ReadHeader() || again.Next() != RegisReader::Step::Feature)
        std::abort();
    const RegisFeature& read = again.Feature();
    if (read.name != feature.name || read.keyText != feature.keyText || read.points.size() != feature.points.size())
        std::abort();
    for (std::size_t i = 0; i < read.points.size(); ++i)
        if (!Near(read.points[i].x, feature.points[i].x) || !Near(read.points[i].y, feature.points[i].y))
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long lines = std::count(text.begin(), text.end(), '\n') + 1;
    long ends = 0;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        ends += text[at] == 'E' ? 1 : 0;
        if (text.find('\n', at) == std::string::npos)
            break;
    }
    std::istringstream in(text);
    RegisReader reader = Reader(in);
    const bool taken = reader.ReadHeader();
    if (taken != (!text.empty() && text[0] == 'G'))
        std::abort();
    if (!taken)
        return 0;
    long features = 0;
    for (RegisReader::Step step; (step = reader.Next()) != RegisReader::Step::End;) {
        if (reader.Line() > lines)
            std::abort();  // a line counted twice
        if (step == RegisReader::Step::Stop)
            break;
        if (step != RegisReader::Step::Feature)
            continue;
        const RegisFeature& f = reader.Feature();
        if (++features > ends || f.name.empty() || f.points.empty() || f.points.size() > kMostPoints ||
            f.headerLine >= reader.Line() || !std::all_of(f.points.begin(), f.points.end(), Finite) ||
            f.description.size() > kRegisTextWidth || f.keyText.size() > kRegisTextWidth ||
            f.text.size() > kRegisTextWidth || std::abs(f.angle) > 32767 ||
            f.name.find_first_of(" (") != std::string::npos)
            std::abort();
        CheckShape(f);
        CheckWrittenBack(f);
    }
    return 0;
}
