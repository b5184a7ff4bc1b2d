#pragma once
// The device-context wrapper every renderer draws through: it makes, selects,
// reuses and deletes pens, fonts and brushes described by value. Thin solid
// pens of drawing pen numbers are made once and kept in a cache; every other
// pen lives until the next pen replaces it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

class tLayerTable;
class CWnd;

// A colour argument with this bit carries an RGB colour in its low 24 bits.
inline constexpr std::int32_t kDirectColour = 0x10000000;
inline constexpr std::int32_t kSelectionPenKey = 256;
inline constexpr std::int32_t kNullPenKey = 257;

class CAD_EXPORT tDC {
public:
    // layers gives the colours of pen numbers (256: the current layer's pen).
    tDC(CDC* dc, const tLayerTable* layers, std::int32_t selectionPen = 12);
    virtual ~tDC();
    tDC(const tDC&) = delete;
    tDC& operator=(const tDC&) = delete;

    CDC* GetDC() const { return m_dc; }
    COLORREF PenColour(std::int32_t colour) const;

    // Asked before every line drawn: a request like the last one is answered
    // here, without a call or a pen look-up.
    void SelectPen(int style, int width, std::int32_t colour) {
        if (m_penSelected && style == m_penStyle && width == m_penWidth && colour == m_penColour)
            return;
        ChangePen(style, width, colour);
    }
    void SelectFont(int height, const char* face, int styleFlags, int escapement);
    void SelectBrush(int style, COLORREF colour, int hatch);
    // A line of no length is drawn a pixel long, so that it shows.
    void DrawSegment(int x1, int y1, int x2, int y2) {
        m_dc->LineFromTo(x1, y1, x1 == x2 && y1 == y2 ? x2 + 1 : x2, y2);
    }
    void DrawLine(int x1, int y1, int x2, int y2) { DrawSegment(x1, y1, x2, y2); }
    // Asked for every line drawn: answered from construction, as a context
    // does not become a printer, nor stop being one, while it is wrapped.
    bool IsPrinter() const { return m_printer; }
    void RestoreObjects();
    // Text in a font described by value: style bit 0 bold, bit 1 italic;
    // escapement in tenths of a degree; tab stops when given. A raster
    // display gets the colour and a copy raster operation for the call, other
    // devices a transparent background and their own text colour.
    void DrawText(int height, const char* face, int styleFlags, int escapement, UINT align,
                  const std::vector<int>* tabStops, COLORREF colour, int x, int y, const std::string& text,
                  TEXTMETRIC* metrics = nullptr);
    // The width and height of a text in that font.
    CSize MeasureText(int height, const char* face, int styleFlags, const std::vector<int>* tabStops,
                      const std::string& text);

    // The last pen request (also when it changed nothing).
    std::int32_t GetPenColour() const { return m_penColour; }
    int GetPenWidth() const { return m_penWidth; }
    // Pens made since construction (cache fills and per-request pens).
    int PensMade() const { return m_pensMade; }

private:
    CPen* CachedPen(std::int32_t key, int style, COLORREF colour);
    void ChangePen(int style, int width, std::int32_t colour);

    CDC* m_dc;
    bool m_printer;
    const tLayerTable* m_layers;
    std::int32_t m_selectionPen;
    CPen* m_initialPen = nullptr;
    CFont* m_initialFont = nullptr;
    CBrush* m_initialBrush = nullptr;
    bool m_penSelected = false, m_fontSelected = false, m_brushSelected = false;
    // Pens not cached are made afresh in whichever of the two is not the
    // current pen (m_ownPen, -1 for none), so that a run of colours costs no
    // allocation.
    CPen m_ownPens[2];
    int m_ownPen = -1;
    std::unique_ptr<CFont> m_font;
    std::unique_ptr<CBrush> m_brush;
    // The pen request last made; while a pen of ours is selected, it is the
    // one the device holds.
    int m_penStyle = -1, m_penWidth = 0;
    std::int32_t m_penColour = 0;
    LOGFONT m_lastFont{};
    std::int32_t m_lastBrush[3] = {-1, -1, -1};
    int m_pensMade = 0;
    // Indexed by key: a pen change finds its pen without hashing.
    std::array<std::unique_ptr<CPen>, kNullPenKey + 1> m_cache;
};

// The wrapper of a window's client area: it takes the window's device
// context and gives it back, the initial objects restored, when destroyed.
class CAD_EXPORT tClientDC : public tDC {
public:
    tClientDC(CWnd* window, const tLayerTable* layers, std::int32_t selectionPen = 12);
    ~tClientDC() override;
};

// The wrapper of a device context the caller owns (a control's, a printer's):
// the initial objects are restored when it is destroyed, the context stays.
class CAD_EXPORT tUseOtherhDC : public tDC {
public:
    tUseOtherhDC(CDC* dc, const tLayerTable* layers, std::int32_t selectionPen = 12)
        : tDC(dc, layers, selectionPen) {}
    ~tUseOtherhDC() override;
};
