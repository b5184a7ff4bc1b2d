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
    static constexpr std::int32_t kCrossHair = 392, kRubberShape = 394, kHold = 396, kSnapLetter = 398;
    static constexpr std::int32_t kAngleLock = 400, kArcLock = 402, kReserved408 = 408;
    static constexpr std::int32_t kArcCentreX = 416, kArcCentreY = 424, kArcRadius = 432, kArcUnit = 440;
    static constexpr std::int32_t kRadialMove = 442, kLockedAngle = 448, kLockCos = 456, kLockSin = 464;
    static constexpr std::int32_t kHandleMode = 476, kHandleCursor = 480, kSnapCursor = 484, kBandDrawn = 488;
};
static_assert(CursorLayout::kBandDrawn + 8 == kCursorRecordLength);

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
