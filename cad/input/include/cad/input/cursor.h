#pragma once
// The cursor record of a CAD window (settings record type 45 of the drawing
// file, 496 bytes): a view over the engine's record with the fields point
// input uses, and the process-wide point-input state.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"

inline constexpr std::int32_t kCursorRecordLength = 496;

struct CursorLayout {
    static constexpr std::int32_t kPositionX = 16, kPositionY = 24, kMoveStepX = 32, kMoveStepY = 40;
    static constexpr std::int32_t kConstrainedX = 48, kConstrainedY = 56, kPickMode = 64;
    static constexpr std::int32_t kAnchorX = 72, kAnchorY = 80, kDeliverOnExit = 104;
    // The rubber band's arc through three points and its tangent arc or line.
    static constexpr std::int32_t kArcFirstX = 112, kArcFirstY = 120, kArcSecondX = 128, kArcSecondY = 136;
    static constexpr std::int32_t kBandEndX = 144, kBandEndY = 152, kTangentStartX = 160,
                                  kTangentStartY = 168;
    static constexpr std::int32_t kBandCentreX = 176, kBandCentreY = 184, kEndDrawnX = 192, kEndDrawnY = 200;
    static constexpr std::int32_t kTangentRefX = 208, kTangentRefY = 216, kTangentRadius = 224;
    static constexpr std::int32_t kCentreLineA = 248, kCentreLineB = 256, kCentreLineC = 264;
    static constexpr std::int32_t kBisectorA = 272, kBisectorB = 280, kBisectorC = 288;
    static constexpr std::int32_t kTangentHalfAngle = 296, kCentreBearing = 304;
    static constexpr std::int32_t kTangentX = 312, kTangentY = 320, kOtherTangentX = 328,
                                  kOtherTangentY = 336;
    static constexpr std::int32_t kCentreLineDirection = 344, kBisectorDirection = 352, kStartEndAngle = 360;
    static constexpr std::int32_t kArcDirection = 368, kPreferredDirection = 370, kChooseByAngle = 376;
    static constexpr std::int32_t kTangentArc = 378, kCentreDistance = 384;
    static constexpr std::int32_t kCrossHair = 392, kRubberShape = 394, kHold = 396, kSnapLetter = 398;
    static constexpr std::int32_t kAngleLock = 400, kArcLock = 402, kReserved408 = 408;
    static constexpr std::int32_t kArcCentreX = 416, kArcCentreY = 424, kArcRadius = 432, kArcUnit = 440;
    static constexpr std::int32_t kRadialMove = 442, kLockedAngle = 448, kLockCos = 456, kLockSin = 464;
    static constexpr std::int32_t kHandleMode = 476, kHandleCursor = 480, kSnapCursor = 484, kBandDrawn = 488;
};
static_assert(CursorLayout::kBandDrawn + 8 == kCursorRecordLength);

// Rubber-band shapes of the cursor (what the cursor shows between picks).
inline constexpr std::int16_t kRubberOff = 0, kRubberLine = 1, kRubberBox = 2, kRubberCircle = 3;
inline constexpr std::int16_t kRubberWindow = 5, kRubberArc3 = 7, kRubberTangent = 8, kRubberDiameter = 9;
inline constexpr std::int16_t kRubberWindowLine = 10;

class CAD_EXPORT tCursor {
public:
    explicit tCursor(std::uint8_t* record) : m_r(record) {}
    // Zero-fills the record and sets the defaults.
    void Reset();

    double X() const { return cadGet<double>(m_r, CursorLayout::kPositionX); }
    double Y() const { return cadGet<double>(m_r, CursorLayout::kPositionY); }
    void SetPosition(double x, double y) {
        cadPut(m_r, CursorLayout::kPositionX, x);
        cadPut(m_r, CursorLayout::kPositionY, y);
    }
    double AnchorX() const { return cadGet<double>(m_r, CursorLayout::kAnchorX); }
    double AnchorY() const { return cadGet<double>(m_r, CursorLayout::kAnchorY); }
    void SetAnchor(double x, double y) {
        cadPut(m_r, CursorLayout::kAnchorX, x);
        cadPut(m_r, CursorLayout::kAnchorY, y);
    }
    char SnapLetter() const { return static_cast<char>(m_r[CursorLayout::kSnapLetter]); }
    void SetSnapLetter(char c) { m_r[CursorLayout::kSnapLetter] = static_cast<std::uint8_t>(c); }
    std::int16_t Get16(std::int32_t offset) const { return cadGet<std::int16_t>(m_r, offset); }
    void Set16(std::int32_t offset, std::int16_t v) { cadPut(m_r, offset, v); }
    std::int32_t Get32(std::int32_t offset) const { return cadGet<std::int32_t>(m_r, offset); }
    void Set32(std::int32_t offset, std::int32_t v) { cadPut(m_r, offset, v); }
    std::uint8_t* Record() { return m_r; }

    // The rubber-band shape; these only store it, the caller redraws.
    std::int16_t RubberShape() const { return Get16(CursorLayout::kRubberShape); }
    void SetRubberOff() { Set16(CursorLayout::kRubberShape, kRubberOff); }
    void SetRubberLine() { Set16(CursorLayout::kRubberShape, kRubberLine); }
    void SetRubberBox() { Set16(CursorLayout::kRubberShape, kRubberBox); }
    void SetRubberCircle() { Set16(CursorLayout::kRubberShape, kRubberCircle); }
    void SetRubberShape5() { Set16(CursorLayout::kRubberShape, kRubberWindow); }
    void SetRubberShape7() { Set16(CursorLayout::kRubberShape, kRubberArc3); }
    void SetRubberShape8() { Set16(CursorLayout::kRubberShape, kRubberTangent); }
    void SetRubberShape9() { Set16(CursorLayout::kRubberShape, kRubberDiameter); }
    void SetRubberShape10() { Set16(CursorLayout::kRubberShape, kRubberWindowLine); }

private:
    std::uint8_t* m_r;
};

// The snap cursor number of a snap letter (1 for none or an unknown letter).
CAD_EXPORT int cadSnapCursorNumber(char letter);

class tCadView;

// The window waiting for a point, compared as the view that asked.
struct tPointInput {
    std::int16_t waiting = 0;
    std::int16_t accepted = 0;
    std::int16_t depth = 0;
    tCadView* owner = nullptr;
    std::int32_t interrupted = 0;
    std::int32_t pointGiven = 0;
    double currentPoint[2] = {};
    double lastPoint[2] = {};
    double lastTypedPoint[2] = {};
    double lastMacroPoint[2] = {};
};
CAD_EXPORT tPointInput& cadPointInput();
