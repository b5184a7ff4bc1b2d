#pragma once
// The cursor record of a CAD window (settings record type 45 of the drawing
// file, 496 bytes): a view over the engine's record with the fields point
// input uses, and the process-wide point-input state.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"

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
    // The wait of a pick mode ended on a cursor move (not on an ending key).
    std::int16_t endedOnMove = 0;
};
CAD_EXPORT tPointInput& cadPointInput();
// Curve entry's completion flag: 1 ends a point wait as accepted.
extern CAD_EXPORT std::int16_t gCurveEntryDone;
