#pragma once
// The arrow-settings block (24 bytes: the arrow defaults record, and the tail
// of every arrow element) as the arrow dialog reads it from and writes it
// into the selected arrows.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct ArrowBlockLayout {
    static constexpr std::int32_t kPen = 10;                  // int32: 0 ByBlock, 256 ByLayer
    static constexpr std::int32_t kLength = 14, kWidth = 18;  // floats, tenths of a millimetre of paper
    static constexpr std::int32_t kFlags = 22;                // int16: bit 0 blob, bit 1 slash
    static constexpr std::int32_t kInArrow = 44;              // where an arrow element holds its block
};

// The selected arrow elements (mark 1) of the selected objects.
CAD_EXPORT int cadCountSelectedArrows(tDrawingDocument& engine);
// tCadEngine::CollectSelectedArrows: the block of the last selected arrow of
// the first selected object that has one; false, block unchanged, when none.
CAD_EXPORT bool cadCollectSelectedArrows(tDrawingDocument& engine, std::uint8_t* block);
// tCadEngine::ApplyArrowSettings: the block into every selected arrow of the
// selected objects, each object redrawn and kept on the undo stack (cleared
// first); the drawing is marked changed.
CAD_EXPORT void cadApplyArrowSettings(tDrawingDocument& engine, const std::uint8_t* block);
