// tRenderer::DrawBitmap and its helpers: only the part of a picture in view
// is asked of the image object on the screen; the device turns and clips it.

#include "cad/render/bitmap_draw.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/render/cad_image.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/image_records.h"
#include "cad/render/pen_colours.h"
#include "cad/render/pen_matching.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "platform/gdi/dc.h"
#include "platform/ui/wnd.h"

namespace {

using L = BitmapLayout;
constexpr double kDegrees = 57.29577951308232;

// The unturned picture: (x0, y0) is the corner it turns about, (x1, y1) the opposite one. With
// positive pixel sizes y1 lies below y0, because drawing y grows upwards. The angle is in degrees.
struct tImageFrame {
    double x0, y0, x1, y1, angle;
};

tImageFrame FrameOf(const std::uint8_t* r) {
    const double x0 = cadGet<double>(r, L::kX), y0 = cadGet<double>(r, L::kY);
    return {x0, y0, x0 + cadGet<std::uint16_t>(r, L::kPixelsX) * cadGet<double>(r, L::kPixelSizeX),
            y0 - cadGet<std::uint16_t>(r, L::kPixelsY) * cadGet<double>(r, L::kPixelSizeY),
            cadGet<double>(r, L::kRotation)};
}

// (x, y) turned by angle degrees about (cx, cy).
void Turn(double& x, double& y, double cx, double cy, double angle) {
    if (angle == 0)
        return;
    const double a = angle / kDegrees, c = std::cos(a), s = std::sin(a);
    const double dx = x - cx, dy = y - cy;
    x = cx + dx * c - dy * s;
    y = cy + dx * s + dy * c;
}

// The outline before the picture's turn: the clip vertices, or the corners in the given order.
std::vector<std::pair<double, double>> Outline(const std::uint8_t* r, bool cornersADCB) {
    const tImageFrame f = FrameOf(r);
    std::vector<std::pair<double, double>> points;
    const int n = cadGet<std::int16_t>(r, L::kClipCount);
    // The vertex count is also bounded by the vertices the record's length has room for, so
    // reading stays inside the record.
    const int room = (cadRecordLength(r) - kNewBitmapBaseLength) / L::kVertexSize;
    for (int i = 0; i < n && i < room; ++i)
        points.emplace_back(cadGet<double>(r, L::kClipVertices + i * L::kVertexSize),
                            cadGet<double>(r, L::kClipVertices + i * L::kVertexSize + 8));
    // Without vertices the four corners stand in, so the outline is never empty; callers that
    // divide by its size or wrap around it rely on that.
    if (points.empty()) {
        if (cornersADCB)
            points = {{f.x0, f.y0}, {f.x0, f.y1}, {f.x1, f.y1}, {f.x1, f.y0}};
        else
            points = {{f.x0, f.y0}, {f.x1, f.y0}, {f.x1, f.y1}, {f.x0, f.y1}};
    }
    return points;
}

// The outline in device pixels.
std::vector<POINT> DeviceOutline(const std::uint8_t* r, tRenderer& window, bool cornersADCB) {
    // Each point is turned in drawing units first and mapped to pixels afterwards, so the result
    // already includes the rotation and must not be used under a rotated device transformation.
    const tImageFrame f = FrameOf(r);
    std::vector<POINT> out;
    for (auto [x, y] : Outline(r, cornersADCB)) {
        Turn(x, y, f.x0, f.y0, f.angle);
        int X = 0, Y = 0;
        window.ViewPort().WorldToScreen(x, y, X, Y);
        out.push_back({X, Y});
    }
    return out;
}

bool HasClip(const std::uint8_t* r) {
    return cadGet<std::int16_t>(r, L::kClipCount) > 0 && cadRecordLength(r) > kNewBitmapBaseLength;
}

// The segment crossing of p1-p2 and p3-p4, when it lies on both.
bool Crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
              double& x, double& y) {
    // The cross product of the two directions; near 0 the segments are parallel and count as not
    // crossing. Below, t and u are the fractions along each segment, with a small tolerance so
    // that touching ends still count.
    const double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (std::fabs(d) < 1e-12)
        return false;
    const double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d;
    const double u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d;
    if (t < -1e-12 || t > 1 + 1e-12 || u < -1e-12 || u > 1 + 1e-12)
        return false;
    x = x1 + t * (x2 - x1);
    y = y1 + t * (y2 - y1);
    return true;
}

}  // namespace

// Turns what is drawn next about the device point (cx, cy), or ends the turn. Ending resets the
// world transformation to identity, whatever it was before. Both calls must get the same angle,
// since a near-zero one returns early without touching the device.
void tRenderer::SetBitmapRotation(CDC* dc, double cx, double cy, double angle, bool on) {
    if (std::fabs(angle) <= 1e-12)
        return;
    if (!on) {
        dc->ModifyWorldTransform(nullptr, MWT_IDENTITY);
        return;
    }
    // World transformations are accepted only in the advanced graphics mode. It is left on, and
    // the later reset to identity depends on it.
    dc->SetGraphicsMode(GM_ADVANCED);
    const double a = angle / kDegrees;
    const XFORM to{1, 0, 0, 1, static_cast<float>(-cx), static_cast<float>(-cy)};
    // The signs suit device y growing downwards: at 90 degrees the point (1, 0) goes to (0, -1),
    // which is up on the screen, so the turn is counterclockwise as in the drawing.
    const XFORM turn{static_cast<float>(std::cos(a)),
                     static_cast<float>(-std::sin(a)),
                     static_cast<float>(std::sin(a)),
                     static_cast<float>(std::cos(a)),
                     0,
                     0};
    const XFORM back{1, 0, 0, 1, static_cast<float>(cx), static_cast<float>(cy)};
    // Right multiplication appends each step, so the order is: centre to the origin, turn, and
    // back.
    dc->ModifyWorldTransform(&to, MWT_RIGHTMULTIPLY);
    dc->ModifyWorldTransform(&turn, MWT_RIGHTMULTIPLY);
    dc->ModifyWorldTransform(&back, MWT_RIGHTMULTIPLY);
}

// Finds the part of the picture in view, then inverts it, invalidates it, or draws a placeholder
// or the pixels, depending on the draw mode and display settings. Returns 3 when the record has no
// image object, and 0 when there is no device or nothing is in view.
int tRenderer::DrawBitmap(std::uint8_t* r) {
    CadImage* image = cadImageOf(r);
    if (image == nullptr)
        return 3;
    // Pixel sizes are made positive, and near-zero ones become 1: -0.5 is stored as 0.5 and 0 as
    // 1. This has to come before FrameOf, which multiplies by them, and before the divisions that
    // find the source pixels.
    for (const std::int32_t at : {L::kPixelSizeX, L::kPixelSizeY}) {
        const double stored = cadGet<double>(r, at), size = std::fabs(stored);
        const double normal = size <= 1e-12 ? 1.0 : size;
        // The record changes for good, so the drawing is marked changed.
        if (normal != stored) {
            cadPut(r, at, normal);
            Document().SetDataDirty(true);
        }
    }
    CDC* dc = GetDC() != nullptr ? GetDC()->GetDC() : nullptr;
    if (dc == nullptr)
        return 0;
    // Only a raster display gets the view clipping below; a printer or other device is given the
    // whole picture.
    if (dc->GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY)
        return DrawBitmapDirect(r);
    const tImageFrame f = FrameOf(r);
    const CadRect& v = ViewPort().ViewWindow();
    const CadRect box{f.x0, f.y1, f.x1, f.y0};
    double ix[4] = {f.x0, f.x1, f.x1, f.x0}, iy[4] = {f.y0, f.y0, f.y1, f.y1};  // A B C D
    double tx[4], ty[4], vx[4] = {v.left, v.right, v.right, v.left},
                         vy[4] = {v.top, v.top, v.bottom, v.bottom};
    // Two frames are used: tx, ty are the picture's corners as they lie in the drawing, while vx,
    // vy are the view's corners turned back, so that the overlap can be measured along the
    // picture's own axes.
    for (int k = 0; k < 4; ++k) {
        tx[k] = ix[k];
        ty[k] = iy[k];
        Turn(tx[k], ty[k], f.x0, f.y0, f.angle);
        Turn(vx[k], vy[k], f.x0, f.y0, -f.angle);  // the view in the image's unturned frame
    }
    // q becomes the bounds of the overlap in the unturned frame. The overlap's vertices are
    // picture corners inside the view, view corners inside the picture, and crossings of their
    // edges; if none is found, the two do not meet.
    CadRect q = CadRect::Empty();
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        if (v.ContainsPoint(tx[k], ty[k])) {
            // The test uses the turned corner, but the unturned one is added, because q lives in
            // the unturned frame.
            q.ExtendToPoint(ix[k], iy[k]);
            ++count;
        }
        if (box.ContainsPointTol(vx[k], vy[k])) {
            q.ExtendToPoint(vx[k], vy[k]);
            ++count;
        }
        const int n = (k + 1) % 4;
        for (int e = 0; e < 4; ++e) {
            double x, y;
            if (Crossing(ix[e], iy[e], ix[(e + 1) % 4], iy[(e + 1) % 4], vx[k], vy[k], vx[n], vy[n], x, y)) {
                q.ExtendToPoint(x, y);
                ++count;
            }
        }
    }
    if (count == 0)
        return 0;
    if (gDrawMode == kModeMarkBitmap)
        return cadInvertBitmapRegion(dc, r, *this);
    if (gDrawMode == kModeErase)
        return cadInvalidateBitmapRegion(r, *this);
    int X = 0, Y = 0;
    // The corner is mapped without the picture's turn; DrawBitmapPicture turns the device about
    // the picture's own corner later.
    ViewPort().WorldToScreen(q.left, q.top, X, Y);
    const int width = static_cast<int>(std::fabs(ViewPort().DrawingToPixels(q.Width())));
    const int height = static_cast<int>(std::fabs(ViewPort().DrawingToPixels(q.Height())));
    if (width < 1 || height < 1)
        return 0;
    // A setting of 2 forces the placeholder, 0 leaves the choice to the record's flag, and other
    // values draw the picture.
    const int display = ViewShort(72);
    if ((tBitmapFlags(r).GetBit3() == 0 && display == 0) || display == 2)
        return cadDrawBitmapPlaceholder(dc, r, *this);
    const double pw = cadGet<double>(r, L::kPixelSizeX), ph = cadGet<double>(r, L::kPixelSizeY);
    // Drawing units become source pixels by dividing by the pixel size: with x0 = 100, q.left =
    // 130 and a pixel width of 0.5, sx is 60, and an overlap 20 wide takes 40 pixels.
    const int sx = static_cast<int>(std::fabs((f.x0 - q.left) / pw));
    const int sy = static_cast<int>(std::fabs((f.y0 - q.top) / ph));
    const int sw = static_cast<int>(std::fabs(q.Width() / pw)),
              sh = static_cast<int>(std::fabs(q.Height() / ph));
    return DrawBitmapPicture(dc, r, image, X, Y, width, height, sx, sy, sw, sh);
}

// Sends the whole picture, with the source size taken from the record's pixel counts. The renderer
// must already have a device; DrawBitmap checks that before it calls here.
int tRenderer::DrawBitmapDirect(std::uint8_t* r) {
    CadImage* image = cadImageOf(r);
    if (image == nullptr)
        return 3;
    CDC* dc = GetDC()->GetDC();
    const tImageFrame f = FrameOf(r);
    int X = 0, Y = 0;
    ViewPort().WorldToScreen(f.x0, f.y0, X, Y);
    const int width = static_cast<int>(std::fabs(ViewPort().DrawingToPixels(f.x1 - f.x0)));
    const int height = static_cast<int>(std::fabs(ViewPort().DrawingToPixels(f.y0 - f.y1)));
    return DrawBitmapPicture(dc, r, image, X, Y, width, height, 0, 0, cadGet<std::uint16_t>(r, L::kPixelsX),
                             cadGet<std::uint16_t>(r, L::kPixelsY));
}

void tRenderer::DrawBitmapFrame(const std::uint8_t* r) {
    CDC* dc = GetDC() != nullptr ? GetDC()->GetDC() : nullptr;
    if (dc == nullptr)
        return;
    // Drawn on the device turned about the picture's corner, as the picture itself is.
    const tImageFrame f = FrameOf(r);
    int cx = 0, cy = 0;
    ViewPort().WorldToScreen(f.x0, f.y0, cx, cy);
    // The exclusive or gives the inverse of the background, so a black background asks for the pen
    // nearest to white.
    const std::int32_t pen = cadNearestPen(m_engine.GetLayerTable(), Background() ^ 0xFFFFFF);
    // The outline is taken unturned because the device does the turning; DeviceOutline's points
    // would be turned twice.
    const std::vector<std::pair<double, double>> points = Outline(r, false);
    SetBitmapRotation(dc, cx, cy, f.angle, true);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [x1, y1] = points[i];
        // The remainder joins the last point to the first and closes the frame.
        const auto [x2, y2] = points[(i + 1) % points.size()];
        DisplayLine(x1, y1, x2, y2, 1, pen, 0);
    }
    SetBitmapRotation(dc, cx, cy, f.angle, false);
}

int tRenderer::DrawBitmapPicture(CDC* dc, std::uint8_t* r, CadImage* image, int x, int y, int width,
                                 int height, int sx, int sy, int sw, int sh) {
    // Pixels are loaded for each drawing, since CadImage::Draw lets go of them afterwards. A
    // negative result goes back to the caller before the device has been changed.
    const int loaded = image->Load();
    if (loaded < 0)
        return loaded;
    static constexpr int kStretch[3] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR};
    const int mode = tBitmapFlags(r).GetMode();
    const int stretch = mode >= 0 && mode <= 2 ? kStretch[mode] : BLACKONWHITE;
    // A selected picture is shown with its colours inverted.
    const DWORD rop = tRecordFlags(r).GetSelection() == 1 ? NOTSRCCOPY : SRCCOPY;
    const tImageFrame f = FrameOf(r);
    CRgn saved;
    bool hadClip = false;
    int cx = 0, cy = 0;
    ViewPort().WorldToScreen(f.x0, f.y0, cx, cy);
    // The clip goes first: its region is in device pixels and already turned, and the world
    // transformation does not move it. Only the picture itself needs the device's turn.
    if (cadSelectBitmapClip(dc, r, *this, saved, hadClip))
        SetBitmapRotation(dc, cx, cy, f.angle, true);
    image->Draw(dc, x, y, width, height, sx, sy, sw, sh, stretch, rop);
    if (cadRestoreBitmapClip(dc, saved, hadClip) == 1)
        SetBitmapRotation(dc, cx, cy, f.angle, false);
    return 0;
}

// Narrows the device's clip to the picture's outline and keeps the earlier clip in saved, which
// has to last until cadRestoreBitmapClip. When the record has no clip vertices, or the polygon
// cannot be made, the clip stays as it was and the picture is still drawn.
bool cadSelectBitmapClip(CDC* dc, std::uint8_t* record, tRenderer& window, CRgn& saved, bool& hadClip) {
    hadClip = dc->GetClipRgn(&saved) == 1;
    if (!HasClip(record))
        return true;
    const std::vector<POINT> outline = DeviceOutline(record, window, false);
    CRgn polygon;
    if (!polygon.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), WINDING))
        return true;
    // The outline is intersected with the existing clip, so the picture cannot paint outside the
    // area already allowed.
    if (hadClip) {
        CRgn both;
        both.CombineRgn(&saved, &polygon, RGN_AND);
        dc->SelectClipRgn(&both);
    } else {
        dc->SelectClipRgn(&polygon);
    }
    return true;
}

int cadRestoreBitmapClip(CDC* dc, CRgn& saved, bool hadClip) {
    // Selecting no region removes clipping altogether, which is the earlier state when there was
    // no clip.
    dc->SelectClipRgn(hadClip ? &saved : nullptr);
    return 1;
}

// Draws the outline hatched with the file's bare name in the middle. The window's device is
// swapped for a local wrapper meanwhile, so the previous one must be put back before returning.
int cadDrawBitmapPlaceholder(CDC* dc, std::uint8_t* record, tRenderer& window) {
    tDC wrapper(dc, &window.Document().GetLayerTable());
    tDC* previous = window.GetDC();
    window.SetDC(&wrapper);
    cadComputeShadePens(window.Document());
    const COLORREF colour = cadGetPenRGB(window.Document().GetLayerTable(), cadContrastPen, -1);
    wrapper.SelectPen(PS_SOLID, 0, kDirectColour | static_cast<std::int32_t>(colour));
    wrapper.SelectBrush(BS_HATCHED, colour, HS_DIAGCROSS);
    const std::vector<POINT> outline = DeviceOutline(record, window, true);
    dc->Polygon(outline.data(), static_cast<int>(outline.size()));
    long sx = 0, sy = 0;
    // The name is centred on the mean of the outline's vertices; with clip vertices this need not
    // be the centre of the picture.
    for (const POINT& p : outline) {
        sx += p.x;
        sy += p.y;
    }
    const long n = static_cast<long>(outline.size());
    std::string name = reinterpret_cast<const char*>(record + L::kPath);
    // Folder and last extension are dropped: maps/site.tif is shown as site.
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.resize(dot);
    // An opaque background keeps the hatching from running through the letters.
    const int oldMode = dc->SetBkMode(OPAQUE);
    wrapper.DrawText(-13, "MS Sans Serif", 0, 0, TA_CENTER, nullptr, colour, static_cast<int>(sx / n),
                     static_cast<int>(sy / n), name);
    dc->SetBkMode(oldMode);
    wrapper.RestoreObjects();
    window.SetDC(previous);
    return 0;
}

// Inverts the pixels inside the outline directly on the device, without loading the image; a
// second call over the same pixels brings the first colours back.
int cadInvertBitmapRegion(CDC* dc, std::uint8_t* record, tRenderer& window) {
    const std::vector<POINT> outline = DeviceOutline(record, window, false);
    CRgn region;
    if (region.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), WINDING))
        dc->InvertRgn(&region);
    return 0;
}

// Paints nothing itself: it marks the area so that the window repaints it later, without clearing
// the background first. With no clip vertices the whole window is marked; with no host there is
// nothing to mark.
int cadInvalidateBitmapRegion(std::uint8_t* record, tRenderer& window) {
    tViewHost* host = window.ViewPort().Owner;
    if (host == nullptr)
        return 0;
    CWnd& wnd = host->HostWindow();
    if (!HasClip(record)) {
        wnd.Invalidate(FALSE);
        return 0;
    }
    const std::vector<POINT> outline = DeviceOutline(record, window, false);
    CRgn region;
    if (region.CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), WINDING))
        wnd.InvalidateRgn(&region, FALSE);
    return 0;
}
