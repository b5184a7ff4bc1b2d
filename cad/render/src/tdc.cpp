/*
 * Wraps a device context and manages the pens, fonts and brushes selected into it. The first
 * object each kind of selection displaces is remembered, and RestoreObjects puts those back before
 * the wrapper's own font and brush are freed. Common pens come from a cache by key, while other
 * pens are rebuilt in two alternating slots. Text drawing and measuring both select their font
 * first, and an unchanged font or brush request is skipped. The derived classes must restore the
 * objects while their context still exists.
 */
#include "cad/render/tdc.h"

#include <cstring>

#include "cad/render/pen_colours.h"
#include "platform/ui/paint_dc.h"

// A null context is accepted and counts as no printer; any other context that is not a raster
// display counts as one. The pens made here need m_layers, which the initialisers have already
// set.
tDC::tDC(CDC* dc, const tLayerTable* layers, std::int32_t selectionPen)
    : m_dc(dc),
      m_printer(dc != nullptr && dc->GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY),
      m_layers(layers),
      m_selectionPen(selectionPen) {
    for (std::int32_t pen = 0; pen <= 8; ++pen)
        CachedPen(pen, PS_SOLID, PenColour(pen));
    CachedPen(kSelectionPenKey, PS_DOT, PenColour(selectionPen));
    CachedPen(kNullPenKey, PS_NULL, 0);
}

tDC::~tDC() {
    RestoreObjects();
}

// A direct colour carries its RGB in the low 24 bits and bypasses both tables. Otherwise the layer
// table decides if there is one, and without it a number outside the standard table gives
// kNoPenColour.
COLORREF tDC::PenColour(std::int32_t colour) const {
    if (colour & kDirectColour)
        return static_cast<COLORREF>(colour & 0xFFFFFF);
    if (m_layers != nullptr)
        return cadGetPenRGB(*m_layers, colour, -1);
    return colour >= 0 && colour < kPenCount ? cadPenTable[colour] : kNoPenColour;
}

// The key alone identifies a pen: style and colour matter only on the first request, and later
// calls return the pen as it was made.
CPen* tDC::CachedPen(std::int32_t key, int style, COLORREF colour) {
    auto& slot = m_cache[key];
    if (!slot) {
        slot = std::make_unique<CPen>(style, 0, colour);
        ++m_pensMade;
    }
    return slot.get();
}

// Takes a cached pen where one fits and builds one otherwise. Solid widths 0 and 1 share the
// cached pen of width 0.
void tDC::ChangePen(int style, int width, std::int32_t colour) {
    m_penStyle = style;
    m_penWidth = width;
    m_penColour = colour;
    CPen* pen = nullptr;
    int own = -1;
    const bool number = (colour & kDirectColour) == 0;
    // Only drawing pens 0 to 255 are cached under their number: 256 and 257 key the special pens.
    if (number && colour >= 0 && colour < kSelectionPenKey && style == PS_SOLID && width < 2)
        pen = CachedPen(colour, PS_SOLID, PenColour(colour));
    else if (number && colour == m_selectionPen && style == PS_DOT && width < 2)
        pen = CachedPen(kSelectionPenKey, PS_DOT, PenColour(colour));
    else if (style == PS_NULL)
        pen = CachedPen(kNullPenKey, PS_NULL, 0);
    else {
        // A GDI pen must not be deleted while it is selected, so the slot not in use is rebuilt:
        // after slot 0 comes 1, and after slot 1 or a cached pen (-1) comes 0.
        own = m_ownPen == 0 ? 1 : 0;
        pen = &m_ownPens[own];
        pen->DeleteObject();
        pen->CreatePen(style, width, PenColour(colour));
        ++m_pensMade;
    }
    CPen* old = m_dc->SelectObject(pen);
    // Only the first pen displaced belongs to the context; later ones are this object's own.
    if (!m_penSelected) {
        m_initialPen = old;
        m_penSelected = true;
    }
    m_ownPen = own;
}

void tDC::SelectFont(int height, const char* face, int styleFlags, int escapement) {
    LOGFONT f{};
    // Windows reads a negative height as the character height without internal leading.
    f.lfHeight = -height;
    f.lfEscapement = f.lfOrientation = escapement;
    f.lfWeight = (styleFlags & 1) ? 700 : 400;
    f.lfItalic = (styleFlags & 2) ? 1 : 0;
    f.lfUnderline = (styleFlags & 3) ? 1 : 0;
    std::strncpy(f.lfFaceName, face ? face : "", LF_FACESIZE - 1);
    // The bytes can be compared because the structure was zeroed before filling. The selected flag
    // is needed too, since m_lastFont outlives RestoreObjects.
    if (m_fontSelected && std::memcmp(&f, &m_lastFont, sizeof f) == 0)
        return;
    m_lastFont = f;
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&f);
    CFont* old = m_dc->SelectObject(font.get());
    if (!m_fontSelected) {
        m_initialFont = old;
        m_fontSelected = true;
    }
    // The previous font is freed here, after the new one has taken its place in the context.
    m_font = std::move(font);
}

void tDC::SelectBrush(int style, COLORREF colour, int hatch) {
    const std::int32_t request[3] = {style, static_cast<std::int32_t>(colour), hatch};
    if (m_brushSelected && std::memcmp(request, m_lastBrush, sizeof request) == 0)
        return;
    std::memcpy(m_lastBrush, request, sizeof request);
    LOGBRUSH description{};
    description.lbStyle = static_cast<UINT>(style);
    description.lbColor = colour;
    description.lbHatch = static_cast<std::uintptr_t>(hatch);
    auto brush = std::make_unique<CBrush>();
    brush->CreateBrushIndirect(&description);
    CBrush* old = m_dc->SelectObject(brush.get());
    if (!m_brushSelected) {
        m_initialBrush = old;
        m_brushSelected = true;
    }
    m_brush = std::move(brush);
}

// Initial objects go back first, as the font and brush may be deleted only once deselected. The
// cleared flags make a second call do nothing; cached pens stay for reuse.
void tDC::RestoreObjects() {
    if (m_penSelected && m_initialPen != nullptr)
        m_dc->SelectObject(m_initialPen);
    if (m_fontSelected && m_initialFont != nullptr)
        m_dc->SelectObject(m_initialFont);
    if (m_brushSelected && m_initialBrush != nullptr)
        m_dc->SelectObject(m_initialBrush);
    m_penSelected = m_fontSelected = m_brushSelected = false;
    m_ownPen = -1;
    m_font.reset();
    m_brush.reset();
}

void tDC::DrawText(int height, const char* face, int styleFlags, int escapement, UINT align,
                   const std::vector<int>* tabStops, COLORREF colour, int x, int y, const std::string& text,
                   TEXTMETRIC* metrics) {
    SelectFont(height, face, styleFlags, escapement);
    if (metrics != nullptr)
        m_dc->GetTextMetrics(metrics);
    m_dc->SetTextAlign(align);
    const bool raster = !IsPrinter();
    int oldRop = 0;
    // Only a raster display gets the text colour and copy mode, and its old mode is put back
    // below; a printer gets a transparent background instead.
    if (raster) {
        m_dc->SetTextColor(colour);
        oldRop = m_dc->SetROP2(R2_COPYPEN);
    } else {
        m_dc->SetBkMode(TRANSPARENT);
    }
    if (tabStops != nullptr && !tabStops->empty())
        m_dc->TabbedTextOut(x, y, text, static_cast<int>(tabStops->size()), tabStops->data(), 0);
    else
        m_dc->TextOut(x, y, text);
    if (raster)
        m_dc->SetROP2(oldRop);
}

// Measures unrotated, and leaves that font and the top left alignment selected in the context.
CSize tDC::MeasureText(int height, const char* face, int styleFlags, const std::vector<int>* tabStops,
                       const std::string& text) {
    SelectFont(height, face, styleFlags, 0);
    m_dc->SetTextAlign(TA_LEFT | TA_TOP);
    if (tabStops != nullptr && !tabStops->empty())
        return m_dc->GetTabbedTextExtent(text, static_cast<int>(tabStops->size()), tabStops->data());
    return m_dc->GetTextExtent(text);
}

tClientDC::tClientDC(CWnd* window, const tLayerTable* layers, std::int32_t selectionPen)
    : tDC(new CClientDC(window), layers, selectionPen) {}

// The context was created by the constructor and is owned here. Restoring clears the flags, so the
// base destructor's own call does not touch the deleted context.
tClientDC::~tClientDC() {
    RestoreObjects();
    delete static_cast<CClientDC*>(GetDC());
}

// The context is not deleted here, only given its initial objects back.
tUseOtherhDC::~tUseOtherhDC() {
    if (GetDC() != nullptr)
        RestoreObjects();
}
