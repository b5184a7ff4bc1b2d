#pragma once
// The dimension-default record (type 21): the witness-line, arrowhead, number
// and text settings that new dimensions take, with its start values and flag
// accessors; and the verbs that edit the drawing's record (DIMPARM by prompts,
// DIMDEF by prompts under macro input, else by the dimension settings dialog).

#include <array>
#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/render/pen_table.h"  // cadStandardPen: witness and text pens
#include "cad/store/record_types.h"

class tDrawingDocument;

struct DimDefaultLayout {
    static constexpr std::int32_t kReserved = 6;        // int32
    static constexpr std::int32_t kTolerances = 10;     // int16, not set by Init
    static constexpr std::int32_t kWitnessPen = 12;     // int32
    static constexpr std::int32_t kDecimalValues = 16;  // int16: 1 decimals, 0 fractional inches
    static constexpr std::int32_t kDecimals = 18;       // int16
    static constexpr std::int32_t kStyle = 20;          // int16: 0 mechanical, else architectural
    static constexpr std::int32_t kGap = 22;            // doubles, tenths of a mm on paper
    static constexpr std::int32_t kOvershoot = 30;
    static constexpr std::int32_t kArrowLength = 38;
    static constexpr std::int32_t kArrowWidth = 46;
    static constexpr std::int32_t kLineFeed = 54;   // double, a plain number
    static constexpr std::int32_t kUnit = 62;       // int16: paper unit of the dialog
    static constexpr std::int32_t kSeparator = 64;  // int16 character
    static constexpr std::int32_t kText = 66;       // the embedded text default (type 20)
    static constexpr std::int32_t kFlags = 152;     // int16: bit 0 blob, 1 slash, 2 always decimals
    static constexpr std::int32_t kSurveyUpright = 154;
    static constexpr std::int32_t kSurveyFormat = 156;
    static constexpr std::int32_t kBearingRounding = 158;
    static constexpr std::int32_t kBearingCcw = 160;
};
static_assert(DimDefaultLayout::kText + kTextDefaultLength == DimDefaultLayout::kFlags);
static_assert(DimDefaultLayout::kBearingCcw + 2 == kDimDefaultLength);

class CAD_EXPORT tDimensionDefault {
public:
    // The start values.
    tDimensionDefault();
    // A copy of a stored record (its 162 bytes).
    explicit tDimensionDefault(const std::uint8_t* record);

    // The start values of every field but the int16 at 10, which is kept.
    void Init();
    void CopyTo(std::uint8_t* record) const;
    std::uint8_t* Bytes() { return m_bytes.data(); }
    const std::uint8_t* Bytes() const { return m_bytes.data(); }
    // The embedded text default (86 bytes, record type 20).
    std::uint8_t* TextDefault() { return m_bytes.data() + DimDefaultLayout::kText; }
    const std::uint8_t* TextDefault() const { return m_bytes.data() + DimDefaultLayout::kText; }

    // Arrowhead and decimal flags: set from the low bit, read as 0 or 1.
    void SetBlob(int on) { SetFlag(0, on); }
    int IsBlob() const { return Flag(0); }
    void SetSlash(int on) { SetFlag(1, on); }
    int IsSlash() const { return Flag(1); }
    void SetAlwaysDecimals(int on) { SetFlag(2, on); }
    int IsAlwaysDecimals() const { return Flag(2); }

    std::int32_t GetWitnessPen() const;
    void SetWitnessPen(std::int32_t pen);
    std::int16_t GetDecimalValues() const;
    void SetDecimalValues(std::int16_t on);
    std::int16_t GetDecimals() const;
    void SetDecimals(std::int16_t decimals);
    std::int16_t GetStyle() const;
    void SetStyle(std::int16_t style);
    double GetGap() const;
    void SetGap(double gap);
    double GetOvershoot() const;
    void SetOvershoot(double overshoot);
    double GetArrowLength() const;
    void SetArrowLength(double length);
    double GetArrowWidth() const;
    void SetArrowWidth(double width);
    double GetLineFeed() const;
    void SetLineFeed(double feed);
    std::int16_t GetUnit() const;
    void SetUnit(std::int16_t unit);
    char GetSeparator() const;
    void SetSeparator(char separator);
    std::int16_t GetTolerances() const;
    void SetTolerances(std::int16_t on);
    // Fields of the embedded text default.
    std::int32_t GetTextPen() const;
    void SetTextPen(std::int32_t pen);
    float GetTextHeight() const;
    void SetTextHeight(float height);
    float GetTextWidth() const;
    void SetTextWidth(float width);
    std::string GetFontName() const;
    void SetFontName(const char* name);  // at most 31 characters kept
    // Style bit 8 of the text default: a stroke font.
    bool IsStrokeFont() const;

private:
    void SetFlag(int bit, int on);
    int Flag(int bit) const;

    std::array<std::uint8_t, kDimDefaultLength> m_bytes{};
};

// The drawing's dimension defaults (its record of type 21).
CAD_EXPORT std::uint8_t* cadDimensionDefaultRecord(tDrawingDocument& engine);
