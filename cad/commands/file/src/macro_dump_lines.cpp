// The line writer of the macro dump and the small conversions every line uses.
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/file/macro_dump.h"
#include "cad/store/layer_table.h"

namespace {

// Holds the output routine that macro dump lines pass through, and the conversions applied before
// writing. Coordinates are turned into world values and checked; when a caller marks one as bad in
// the writer, the lines that follow become remarks, so a replay skips them. Styles set by layer
// are replaced by the layer's own values for the DOS dialect alone.
constexpr double kFarestCoordinate = 1e20;
// The line type is read from a single byte, so its by-layer marker is 255; the pen is a wider
// number and uses 256.
constexpr int kByLayerLineType = 255;
constexpr std::int32_t kByLayerPen = 256;

}  // namespace

void tDumpLineWriter::Write(std::FILE* file, const char* format, ...) {
    std::string pattern = format;
    // The flag is not cleared here: each further line is also turned into a remark until the
    // caller resets it, which lets one bad point silence all lines of an element.
    if (badCoordinate) {
        std::fputs("REM *****  Bad coordinate **************************\n", file);
        pattern = "REM " + pattern;
    }
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args while measuring, so the real formatting needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, pattern.c_str(), args);
    va_end(args);
    // Sized from the measured length plus the closing zero, so long texts are not cut. A negative
    // measure still leaves room for one byte.
    std::vector<char> line(static_cast<std::size_t>(needed > 0 ? needed : 0) + 1);
    std::vsnprintf(line.data(), line.size(), pattern.c_str(), again);
    va_end(again);
    std::fputs(line.data(), file);
    std::fputc('\n', file);
}

std::string cadEscapeMacroText(const char* text) {
    std::string escaped;
    for (const char* p = text; *p != '\0'; ++p) {
        // The quote delimits macro strings, so it is written as a backslash and question mark: 12"
        // becomes 12\?.
        if (*p == '"')
            escaped += "\\?";
        else
            escaped += *p;
    }
    return escaped;
}

int cadDumpPoint(tCadEngine& engine, double x, double y, double& outX, double& outY) {
    // The outputs are set even when the result is 1, so a caller can still print the bad values in
    // a remark.
    outX = x;
    outY = y;
    engine.DrawingToWorld(outX, outY);
    // Not-a-number coordinates are as unusable as far ones.
    return !(std::fabs(outX) <= kFarestCoordinate) || !(std::fabs(outY) <= kFarestCoordinate) ? 1 : 0;
}

int cadResolveByLayerLineType(tCadEngine& engine, int lineType, int layer, bool dos) {
    const tLayerTable& layers = engine.GetLayerTable();
    // Outside DOS, or for a layer not in the table, the marker itself is written and the replay
    // has to resolve it.
    if (dos && lineType == kByLayerLineType && layer >= 0 && layer < layers.GetCount())
        return layers.layers[static_cast<std::size_t>(layer)].GetLineType();
    return lineType;
}

std::int32_t cadResolveByLayerPen(tCadEngine& engine, std::int32_t pen, int layer, bool dos) {
    const tLayerTable& layers = engine.GetLayerTable();
    // Follows the same rule as the line type, with 256 as the marker.
    if (dos && pen == kByLayerPen && layer >= 0 && layer < layers.GetCount())
        return layers.layers[static_cast<std::size_t>(layer)].GetPen();
    return pen;
}

void cadWriteLayerDefinition(tDumpLineWriter& writer, std::FILE* file, int layer) {
    const tLayerTable& layers = writer.Engine().GetLayerTable();
    // A layer index outside the table writes nothing, so callers need not check it first.
    if (layer < 0 || layer >= layers.GetCount())
        return;
    const tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
    writer.Write(file, "SETLAYERDEF \"%s\" %d %d %d %ld %g %g %g", cadEscapeMacroText(def.GetName()).c_str(),
                 def.GetVisibility(), def.IsLocked() ? 1 : 0, def.GetLineType(),
                 static_cast<long>(def.GetPen()),
                 static_cast<double>(cadGet<float>(def.bytes, LayerDefLayout::kWidth)),
                 static_cast<double>(def.GetMagX()), static_cast<double>(def.GetMagY()));
}
