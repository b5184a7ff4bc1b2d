#pragma once
// The selection filter of an engine: which kinds of element the selection
// commands may pick, which text attributes and which properties an element
// must share with the current defaults. 1 means checked.

#include <array>
#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class CAD_EXPORT tSelectionDef {
public:
    // The thirty values in their stored order.
    enum Value : int {
        kAllKinds,
        kLines,
        kArcs,
        kText,
        kDims,
        kArrows,
        kDataItems,
        kBitmaps,
        kPolylines,
        kPoints,
        kBlockInserts,
        kAllText,
        kTextFont,
        kTextSize,
        kTextWidth,
        kTextAngle,
        kTextOrigin,
        kTextSpacing,
        kTextAlignment,
        kMatchText,
        kAllProperties,
        kColour,
        kLineType,
        kWidth,
        kSymbol,
        kPolylineFill,
        kLayer,
        kHatchAndNonHatch,
        kCurrentHatch,
        kHatchOnly,
        kValueCount
    };
    static constexpr std::size_t kMaxFragment = 200;
    tSelectionDef() { Reset(); }
    // Every kind, every text and every property selectable (hatch and
    // non-hatch too), every other value 0 and no fragment.
    void Reset();

    std::int32_t Get(Value v) const { return m_values[v]; }
    void Set(Value v, std::int32_t value) { m_values[v] = value; }
    // The text a text must contain while match text is set (upper case, at most 200 characters).
    const std::string& Fragment() const { return m_fragment; }
    // Sets it from typed text: upper-cased and cut to 200 characters.
    void SetFragment(const std::string& text);

private:
    std::array<std::int32_t, kValueCount> m_values{};
    std::string m_fragment;
};
static_assert(tSelectionDef::kValueCount == 30);
