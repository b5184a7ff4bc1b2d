// Bitmap records as AutoCAD raster images, each with its own definition
// named after the image file.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "dwg_export_context.h"
#include "dwg_export_parts.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The file title (no folder, no extension), numbered on while the dictionary holds it.
std::string DefinitionName(const OdDxfWriter& writer, const std::string& path) {
    // Backslashes are turned into slashes because std::filesystem takes them as separators only on
    // Windows. "C:\scans\site.bmp" gives the title "site" on each platform.
    std::string normal = path;
    for (char& ch : normal)
        if (ch == '\\')
            ch = '/';
    const std::string title = std::filesystem::path(normal).stem().string();
    std::string name = title;
    // The number is added to the bare title and not to the last attempt: site, site1, site2.
    for (int n = 1; writer.hasImageDefinition(name); ++n)
        name = title + std::to_string(n);
    return name;
}

}  // namespace

void cadExportImage(tDwgExportContext& c, const std::uint8_t* e) {
    using B = BitmapLayout;
    OdDxfImage image;
    image.path.assign(cadTextField(e, B::kPath), cadTextFieldLength(e, B::kPath, B::kPathSize));
    image.name = DefinitionName(c.writer, image.path);
    image.width = cadGet<std::uint16_t>(e, B::kPixelsX);
    image.height = cadGet<std::uint16_t>(e, B::kPixelsY);
    const double x0 = cadGet<double>(e, B::kX), y0 = cadGet<double>(e, B::kY);
    const double pixelX = cadGet<double>(e, B::kPixelSizeX), pixelY = cadGet<double>(e, B::kPixelSizeY);
    const double rotation = cadGet<double>(e, B::kRotation) * kRadiansPerDegree;
    // The vectors u and v are built without World and so need the drawing's twist added to the
    // rotation. The corner is turned by the rotation alone and then passes through World.
    const double theta = c.twist + rotation;
    // The lower-left corner, turned about the top-left one by the image's own rotation.
    const double dy = -image.height * pixelY;
    // With 100 rows of size 2 the corner lies 200 below the top-left one; a rotation of 90 degrees
    // moves it to 200 on the right.
    image.origin = c.World(x0 - dy * std::sin(rotation), y0 + dy * std::cos(rotation));
    const double s = c.Length(pixelX);
    // An unturned image gets exact zeros, free of the rounding left by sine and cosine.
    if (std::fabs(theta) <= 1e-12) {
        image.u = {image.width * s, 0, 0};
        image.v = {0, image.height * s, 0};
    } else {
        image.u = {image.width * s * std::cos(theta), image.width * s * std::sin(theta), 0};
        image.v = {-image.height * s * std::sin(theta), image.height * s * std::cos(theta), 0};
    }
    image.display = 1 | 2;
    // Clip vertices in pixels from the top-left corner, as many as the record holds.
    const int room = (cadRecordLength(e) - B::kClipVertices) / B::kVertexSize;
    // A count larger than the record's length allows is cut down, and a negative one means no
    // clipping.
    const int count = std::min<int>(cadGet<std::int16_t>(e, B::kClipCount), std::max(room, 0));
    const double x1 = x0 + image.width * pixelX, y1 = y0 + image.height * pixelY;
    // An image without extent would divide by zero below, so its clip is left out.
    if (count > 0 && x1 != x0 && y1 != y0) {
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* v = e + B::kClipVertices + i * B::kVertexSize;
            const double vx = cadGet<double>(v, 0), vy = cadGet<double>(v, 8);
            image.clip.push_back(
                {image.width * (vx - x0) / (x1 - x0) - 0.5, image.height * -((vy - y0) / (y1 - y0)) - 0.5});
        }
        // The boundary is closed by repeating its first point unless the record has done so. In
        // pixels the left edge is at -0.5; with y0 = 100 and 50 rows of size 1, a vertex at y = 75
        // comes to 24.5.
        const OdGePoint2d& first = image.clip.front();
        const OdGePoint2d& last = image.clip.back();
        if (std::fabs(first.x - last.x) > 1e-10 || std::fabs(first.y - last.y) > 1e-10)
            image.clip.push_back(first);
    }
    OdDxfStyle style;
    style.layer = c.layer;
    style.colorIndex = 1;
    style.linetype = "CONTINUOUS";
    c.writer.addImage(c.block, style, image);
}
