#pragma once
// Pictures of a CAD window for the documentation: a view of one world unit a
// pixel with (0, 0) in the middle, the window saved as a PNG (also into
// $TV_SCREENSHOT_DIR when set), its pixels read whole or looked up by world
// point.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/window/cad_window.h"
#include "platform/ui/paint_dc.h"

// One world unit a pixel, (0, 0) in the middle of a window width pixels wide,
// no paper border.
inline void ShowWorldCentred(CCadWindow& w, int width) {
    w.Renderer().SetShowPaperBorder(false);
    double cx = 0, cy = 0;
    w.Engine().WorldToDrawing(cx, cy);
    w.GetVPort()->SetWindowWidth(width / w.Engine().DrawingToWorldLength(1.0), cx, cy);
    w.GetVPort()->UpdateFromClient();
}

// Saves the window as the PNG name in folder, copied into $TV_SCREENSHOT_DIR
// when set; false when it was not saved.
inline bool SavePicture(CCadWindow& w, const std::filesystem::path& folder, const char* name) {
    const std::filesystem::path png = folder / name;
    if (!w.SaveAsPng(png.string().c_str()))
        return false;
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return true;
}

// The window's client area as shown, width by height pixels, row by row.
inline std::vector<COLORREF> ClientPixels(CCadWindow& w, int width, int height) {
    CClientDC dc(&w);
    std::vector<COLORREF> p;
    p.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.push_back(dc.GetPixel(x, y));
    return p;
}
// How many pixels two pictures of one window differ in.
inline int ChangedPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// The pixels of a window shown by ShowWorldCentred (width by height pixels).
class WorldPixels {
public:
    WorldPixels(CCadWindow& w, int width, int height)
        : m_dc(&w), m_pens(&m_dc, nullptr), m_cx(width / 2), m_cy(height / 2) {}
    // How many of the nine pixels about a world point have a pen's colour.
    int Near(int x, int y, std::int32_t pen) {
        int found = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                found += m_dc.GetPixel(m_cx + x + dx, m_cy - y + dy) == m_pens.PenColour(pen) ? 1 : 0;
        return found;
    }

private:
    CClientDC m_dc;
    const tDC m_pens;
    int m_cx, m_cy;
};
