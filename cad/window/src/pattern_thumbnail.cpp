// The pictures of the pattern menu: each pattern hatched into a square with
// its name beneath, rendered through the window's renderer into a bitmap
// once and kept until the pattern table changes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/view_port.h"
#include "cad/draw/hatch_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/hatch_object.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/window/cad_window.h"
#include "cad/window/graphic_menu.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

constexpr std::int32_t kTemporaryObjectLength = 724;
constexpr double kSquare = 40 * DrawingUnitsPerMm;
constexpr std::int32_t kBlackPen = 0x10000000;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The pictures of one pattern table: a reloaded table starts afresh.
struct tThumbnails {
    const tHatchTable* table = nullptr;
    const tHatchPattern* patterns = nullptr;
    std::size_t count = 0;
    std::map<int, std::unique_ptr<CBitmap>> bitmaps;
};

tThumbnails& Thumbnails(const tHatchTable& table) {
    static tThumbnails cache;
    if (cache.table != &table || cache.patterns != table.patterns.data() ||
        cache.count != table.patterns.size()) {
        cache.bitmaps.clear();
        cache.table = &table;
        cache.patterns = table.patterns.data();
        cache.count = table.patterns.size();
    }
    return cache;
}

// The square's object: the prototype header, the current layer, the pattern
// in the perimeter pen, and four black lines of line type 1.
std::vector<std::uint8_t> SquareObject(tCadEngine& engine, int item) {
    std::vector<std::uint8_t> object(kTemporaryObjectLength, 0);
    std::memcpy(object.data(), engine.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    tPatternHeader h(object.data());
    h.SetLayer(static_cast<std::int16_t>(engine.GetLayerTable().GetCurrentLayer()));
    h.SetHatch(kHatchPatternBits + item);
    cadPut(object.data(), kHatchScaleOffset, 1.0f);
    cadPut(object.data(), kHatchAngleOffset, 0.0f);
    const std::uint8_t* proto = engine.GetPrototype(kRecLine);
    const double corners[5][2] = {{0, 0}, {kSquare, 0}, {kSquare, kSquare}, {0, kSquare}, {0, 0}};
    std::int32_t length = kPatternHeaderLength;
    for (int i = 0; i < 4; ++i) {
        std::uint8_t* line = object.data() + length;
        std::memcpy(line, proto, kLineLength);
        cadPut(line, 0, kLineLength);
        cadPut(line, LineLayout::kX1, corners[i][0]);
        cadPut(line, LineLayout::kY1, corners[i][1]);
        cadPut(line, LineLayout::kX2, corners[i + 1][0]);
        cadPut(line, LineLayout::kY2, corners[i + 1][1]);
        cadPut(line, LineLayout::kPen, kBlackPen);
        line[LineLayout::kLineType] = 1;
        length += kLineLength;
    }
    h.SetObjectLength(length);
    return object;
}

// Renders the picture of item into bitmap (width by height pixels).
void Render(CCadWindow& window, CDC& memory, int width, int height, int item) {
    tCadEngine& engine = window.Engine();
    tRenderer& renderer = window.Renderer();
    tViewPort& port = renderer.ViewPort();
    tHatchTable& table = *cadHatchTable();
    tDC* savedDC = renderer.GetDC();
    const tViewPort savedPort = port;
    {
        tUseOtherhDC wrapper(&memory, &engine.GetLayerTable());
        renderer.SetDC(&wrapper);
        memory.FillSolidRect(0, 0, width, height, kWhite);

        // The square fitted into the picture less a pixel all round, its
        // pattern drawn four times its base size.
        const double fit = std::min((width - 2) / kSquare, (height - 2) / kSquare);
        port.SetDeviceRect(RECT{0, 0, width, height});
        port.SetWindowWidth(width / fit, kSquare / 2, kSquare / 2);
        std::vector<std::uint8_t> object = SquareObject(engine, item);
        std::uint8_t* record = table.patterns[static_cast<std::size_t>(item)].record;
        const double baseScale = cadGet<double>(record, HatchEntryLayout::kValue1);
        cadPut(record, HatchEntryLayout::kValue1, baseScale * 4);
        cadHatchObject(engine, object.data(), &renderer);
        cadPut(record, HatchEntryLayout::kValue1, baseScale);

        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        port.WorldToScreen(0, 0, x0, y0);
        port.WorldToScreen(kSquare, kSquare, x1, y1);
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* oldPen = memory.SelectObject(&black);
        memory.MoveTo(x0, y0);
        memory.LineTo(x1, y0);
        memory.LineTo(x1, y1);
        memory.LineTo(x0, y1);
        memory.LineTo(x0, y0);
        memory.SelectObject(oldPen);

        const int fontHeight = GetSystemMetrics(SM_CXSCREEN) < 700 ? 8 : 10;
        CFont font;
        font.CreateFont(fontHeight, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS SansSerif");
        CFont* oldFont = memory.SelectObject(&font);
        const UINT oldAlign = memory.SetTextAlign(TA_CENTER);
        const int oldMode = memory.SetBkMode(OPAQUE);
        const COLORREF oldText = memory.SetTextColor(RGB(0, 0, 0));
        const COLORREF oldBack = memory.SetBkColor(kWhite);
        memory.TextOut(width / 2, static_cast<int>(std::lround((height - 1) - 1.1 * fontHeight)),
                       table.patterns[static_cast<std::size_t>(item)].GetName());
        memory.SetBkColor(oldBack);
        memory.SetTextColor(oldText);
        memory.SetBkMode(oldMode);
        memory.SetTextAlign(oldAlign);
        memory.SelectObject(oldFont);
    }
    renderer.SetDC(savedDC);
    port = savedPort;
    window.SetCursorPosition(0, 0);
}

}  // namespace

void cadDrawPatternThumbnail(CDC* dc, int left, int top, int right, int bottom, int item) {
    CCadWindow* window = cadGetCurrentView();
    tHatchTable* table = cadHatchTable();
    if (window == nullptr || table == nullptr || dc == nullptr || item < 0 ||
        item >= static_cast<int>(table->patterns.size()))
        return;
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 2 || height <= 2)
        return;
    tThumbnails& cache = Thumbnails(*table);
    CDC memory;
    if (cache.bitmaps.find(item) == cache.bitmaps.end()) {
        cadSetWaitCursor(true);
        auto bitmap = std::make_unique<CBitmap>();
        if (!memory.CreateCompatibleDC(dc) || !bitmap->CreateCompatibleBitmap(dc, width, height)) {
            cadSetWaitCursor(false);
            return;
        }
        CBitmap* old = memory.SelectObject(bitmap.get());
        Render(*window, memory, width, height, item);
        memory.SelectObject(old);
        cadSetWaitCursor(false);
        cache.bitmaps[item] = std::move(bitmap);
    } else if (!memory.CreateCompatibleDC(dc)) {
        return;
    }
    CBitmap* picture = cache.bitmaps[item].get();
    CBitmap* old = memory.SelectObject(picture);
    dc->BitBlt(left, top, width, height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
