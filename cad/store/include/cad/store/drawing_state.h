#pragma once
// The drawing state of one window: the drawing header, a prototype of every
// element type, the settings records, and the record table through which each
// record is reached by its type id.

#include <array>
#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"

// Offsets inside settings records that other code reads.
struct DrawingDefaultsLayout {
    static constexpr std::int32_t kPaperSize = 12;  // int16
    static constexpr std::int32_t kScale = 14;      // double
    static constexpr std::int32_t kOriginSwitch = 22;
    static constexpr std::int32_t kOriginX = 26, kOriginY = 34;
    static constexpr std::int32_t kReverse = 50;
    static constexpr std::int32_t kUnitsCode = 52;
    static constexpr std::int32_t kUnitNames = 56;     // 5 x char[12]
    static constexpr std::int32_t kUnitFactors = 128;  // 5 doubles
    static constexpr std::int32_t kPaper = 192;        // 4 doubles
    static constexpr std::int32_t kUnitName = 226;     // char[12]
    static constexpr std::int32_t kUnitsFactor = 238;  // double
    static constexpr std::int32_t kAreaUnitName = 260;
    // int16 fields of the units, scale and paper settings.
    static constexpr std::int32_t kCoordOrder = 24, kInchDenominator = 54, kIsometric = 184;
    static constexpr std::int32_t kCoordDecimals = 190, kPortrait = 224, kScaleType = 246;
    static constexpr std::int32_t kPaperUnits = 248, kAreaUnits = 250;
    static constexpr std::int32_t kAreaFactor = 252;  // double
};
static_assert(DrawingDefaultsLayout::kAreaUnitName + 12 == kDrawingDefaultsLength);
static_assert(DrawingDefaultsLayout::kUnitNames + 5 * 12 <= DrawingDefaultsLayout::kUnitFactors);

struct ViewSettingsLayout {
    static constexpr std::int32_t kWorkingOnly = 10;
    static constexpr std::int32_t kHatchDisplay = 22;
    static constexpr std::int32_t kBackground = 62;
    static constexpr std::int32_t kMarkerSize = 86;
    static constexpr std::int32_t kLast = 94;  // double
};
static_assert(ViewSettingsLayout::kLast + 8 <= kViewSettingsLength);

struct TextDefaultLayout {
    static constexpr std::int32_t kPen = 12, kLorg = 16, kAngle = 17, kHeight = 21, kWidth = 25;
    static constexpr std::int32_t kSpacing = 45, kFont = 49, kStyle = 81, kPitch = 83, kCharset = 84,
                                  kFrame = 85;
};
static_assert(TextDefaultLayout::kFrame + 1 == kTextDefaultLength);

struct LineArcDefaultsLayout {
    static constexpr std::int32_t kPen = 10, kLineType = 14, kWidth = 18, kSymbol = 26, kRepeat = 60;
    static constexpr std::int32_t kLast = 92;  // float
};
static_assert(LineArcDefaultsLayout::kLast + 4 == kLineArcDefaultsLength);

struct StoreDefaultsLayout {
    static constexpr std::int32_t kAutoGeom = 10, kUseDom = 14, kAutoBackup = 32, kReferencePrompt = 34;
    static constexpr std::int32_t kAskBackup = 36, kBackupPath = 38, kDomAllSave = 298;
};
static_assert(StoreDefaultsLayout::kDomAllSave + 2 == kStoreDefaultsLength);

// The current text, arrow and grid pens of the library (8, 5, 14 at start).
struct tCurrentPens {
    std::int32_t text = 8;
    std::int32_t arrow = 5;
    std::int32_t grid = 14;
};
extern CAD_EXPORT tCurrentPens cadCurrentPens;
// The line type number of the line style "Dot2", looked up when the first
// state is made (0 when no style has that name).
extern CAD_EXPORT std::int16_t cadDottedLineTypeNumber;

// A library-wide record shared by every window's state (types 29, 34, 36,
// 37, 39, 40, 48); null for other types. Made on first use.
CAD_EXPORT std::uint8_t* cadLibraryRecord(int type);
// The length of the prototype a drawing state keeps for a type; 0 for a type without one.
CAD_EXPORT std::int32_t cadPrototypeLength(int type);

class CAD_EXPORT tDrawingState {
public:
    // layerTableRecord: the owning window's layer table record (type 31).
    explicit tDrawingState(std::uint8_t* layerTableRecord);
    tDrawingState(const tDrawingState&) = delete;
    tDrawingState& operator=(const tDrawingState&) = delete;

    // The record of a type id (0 to 49), null for ids with none.
    std::uint8_t* GetRecord(int type) const;

    std::uint8_t* GetHeader() const { return m_table[kRecDrgHeader]; }
    std::uint8_t* GetAfterHeader() const { return m_table[kRecDrgHeader] + kDrgHeaderLength; }
    std::uint8_t* GetViewDefaults() const { return m_table[kRecViewSettings]; }
    std::uint8_t* GetTextPrototype() const { return m_table[kRecText]; }
    std::uint8_t* GetTextDefault() const { return m_table[kRecTextDefault]; }
    std::uint8_t* GetLineArcDefaults() const { return m_table[kRecLineArcDefaults]; }
    std::uint8_t* GetParallelDefaults() const { return m_table[kRecParallelDefaults]; }
    std::uint8_t* GetDrawingDefaults() const { return m_table[kRecDrawingDefaults]; }
    std::uint8_t* GetDataItemPrototype() const { return m_table[kRecDataItem]; }
    std::uint8_t* GetAlignDefaults() const { return m_table[kRecAlignmentDefaults]; }
    std::uint8_t* GetGridDefaults() const { return m_table[kRecGridDefaults]; }
    // Copies a whole drawing-defaults record (kDrawingDefaultsLength bytes) over the drawing's.
    void SetDrawingDefaults(const std::uint8_t* record);

private:
    std::vector<std::uint8_t> m_block;
    std::array<std::uint8_t*, kRecordTypeCount> m_table{};
};
