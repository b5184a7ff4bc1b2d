/*
 * Copies and releases the settings of one legend entry, including its pen, brush and symbol font.
 * Pen and brush belong to unique_ptr members, while the font is a raw pointer whose ownership
 * hangs on SymFontShared: 0 means this entry deletes it. Code that replaces pSymFont has to test
 * that flag before the delete and reset it afterwards.
 */
#include "map/themes/legend.h"

namespace {

// A drawing object of its own, made from another's description; none when
// there is nothing to copy.
std::unique_ptr<CPen> OwnPen(const CPen* pen) {
    LOGPEN look;
    if (pen == nullptr || pen->GetLogPen(&look) == 0) {
        return nullptr;
    }
    auto copy = std::make_unique<CPen>();
    copy->CreatePenIndirect(&look);
    return copy;
}

std::unique_ptr<CBrush> OwnBrush(const CBrush* brush) {
    LOGBRUSH look;
    if (brush == nullptr || brush->GetLogBrush(&look) == 0) {
        return nullptr;
    }
    auto copy = std::make_unique<CBrush>();
    copy->CreateBrushIndirect(&look);
    return copy;
}

std::unique_ptr<CFont> OwnFont(const CFont* font) {
    LOGFONT look;
    if (font == nullptr || font->GetLogFont(&look) == 0) {
        return nullptr;
    }
    auto copy = std::make_unique<CFont>();
    copy->CreateFontIndirect(&look);
    return copy;
}

}  // namespace

CLegendSettings::CLegendSettings() = default;

CLegendSettings::CLegendSettings(const CLegendSettings& other) {
    *this = other;
}

CLegendSettings& CLegendSettings::operator=(const CLegendSettings& other) {
    if (this == &other) {
        return *this;
    }
    PenColor = other.PenColor;
    PenDrawOn = other.PenDrawOn;
    PenStyle = other.PenStyle;
    Width_Size = other.Width_Size;
    BrushColor = other.BrushColor;
    BrushFillOn = other.BrushFillOn;
    Initialised = other.Initialised;
    FieldValue = other.FieldValue;
    PrettyClass = other.PrettyClass;
    SymChar = other.SymChar;
    Linetype = other.Linetype;
    HatchName = other.HatchName;
    HatchColor = other.HatchColor;
    HatchScale = other.HatchScale;
    HatchScreenOn = other.HatchScreenOn;
    HatchPlotOn = other.HatchPlotOn;
    CadLayer = other.CadLayer;
    // Sharing the objects would have both entries release them; the copy's
    // are its own, a borrowed font included.
    pPen = OwnPen(other.pPen.get());
    pBrush = OwnBrush(other.pBrush.get());
    // The new font is made before the old one is deleted, because other may be borrowing the very
    // font this entry owns.
    std::unique_ptr<CFont> font = OwnFont(other.pSymFont);
    if (SymFontShared == 0) {
        delete pSymFont;
    }
    pSymFont = font.release();
    SymFontShared = 0;
    return *this;
}

CLegendSettings::~CLegendSettings() {
    if (SymFontShared == 0) {
        delete pSymFont;
    }
}

// Leaves name and charset untouched when there is no font or it cannot be read, so callers set
// their defaults first.
void CLegendSettings::GetSymFontNameAndCharset(std::string& name, BYTE& charset) const {
    if (pSymFont == nullptr) {
        return;
    }
    LOGFONT font;
    if (pSymFont->GetLogFont(&font) == 0) {
        return;
    }
    name = font.lfFaceName;
    charset = font.lfCharSet;
}

void CLegendSettings::SetSymFontFace(const std::string& face) {
    auto font = std::make_unique<CFont>();
    // CreatePointFont counts in tenths of a point, so 120 gives a 12 point font.
    font->CreatePointFont(120, face.c_str());
    if (SymFontShared == 0) {
        delete pSymFont;
    }
    pSymFont = font.release();
    SymFontShared = 0;
}
