/*
 * Gives the byte offsets of the cursor record's fields and the numbers its rubber-band shape can
 * take. The offsets count from the start of the record and are meant for field access such as
 * cadGet and cadPut, not for a struct laid over the bytes. Since the record is part of the drawing
 * file, changing an offset or a shape number changes how existing drawings are read.
 */
#pragma once
// The layout of the cursor record (settings record type 45 of the drawing
// file, 496 bytes) and the rubber-band shapes it holds.

#include <cstdint>

inline constexpr std::int32_t kCursorRecordLength = 496;

struct CursorLayout {
    // The offsets carry no field type; the distance to the next one only limits the width, here 8
    // bytes, enough for a double.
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
    // From here to kArcLock the fields lie 2 bytes apart, so a wider write at 394 would run into
    // kHold at 396.
    static constexpr std::int32_t kCrossHair = 392, kRubberShape = 394, kHold = 396, kSnapLetter = 398;
    static constexpr std::int32_t kAngleLock = 400, kArcLock = 402, kReserved408 = 408;
    static constexpr std::int32_t kArcCentreX = 416, kArcCentreY = 424, kArcRadius = 432, kArcUnit = 440;
    static constexpr std::int32_t kRadialMove = 442, kLockedAngle = 448, kLockCos = 456, kLockSin = 464;
    static constexpr std::int32_t kHandleMode = 476, kHandleCursor = 480, kSnapCursor = 484, kBandDrawn = 488;
};
// Ties the last field to the record length: 488 + 8 = 496. Offsets before it are not checked here.
static_assert(CursorLayout::kBandDrawn + 8 == kCursorRecordLength);

// Rubber-band shapes of the cursor (what the cursor shows between picks).
inline constexpr std::int16_t kRubberOff = 0, kRubberLine = 1, kRubberBox = 2, kRubberCircle = 3;
// The numbers 4 and 6 have no name here, so the shapes do not form an unbroken range.
inline constexpr std::int16_t kRubberWindow = 5, kRubberArc3 = 7, kRubberTangent = 8, kRubberDiameter = 9;
inline constexpr std::int16_t kRubberWindowLine = 10;
