// The grid index's cells and masks.

#include "map/themes/gindex.h"

#include <algorithm>
#include <cmath>

namespace {

// The grid line below offset along a side of the given size, clamped to the
// grid; a side of no size (or not yet set) has only its first cell.
int CellAlong(double offset, double size, int divisions) {
    if (!(size > 0))
        return 0;
    const double cell = std::trunc(divisions * offset / size);
    if (!(cell > 0))  // NaN as well
        return 0;
    return cell >= divisions - 1 ? divisions - 1 : static_cast<int>(cell);
}

struct tCell {
    int column, row;
};

// A half of a mask as stored in a SHORT column.
tCell CellOf(std::uint32_t half, int divisions) {
    const int cell = static_cast<std::int16_t>(half & 0xFFFF);
    return {cell % divisions, cell / divisions};
}

std::uint32_t MaskOf(tCell low, tCell high, int divisions) {
    const auto number = [divisions](tCell c) {
        return static_cast<std::uint32_t>(c.column + c.row * divisions) & 0xFFFF;
    };
    return number(low) << 16 | number(high);
}

}  // namespace

void CGIndex::SetExtents(const CadRect* r) {
    Extents = *r;
}

void CGIndex::SetRectangleOfInterest(const CadRect* r) {
    RectOfInterest = *r;
    if (Extents.left != kLargestCoordinate)
        MaskOfInterest = CalcMask(r);
}

std::uint32_t CGIndex::CalcMask(const CadRect* r) const {
    // A map rectangle turned into longitude and latitude may come with its
    // corners swapped (the Lo system runs west and south): the cells are of
    // its lesser and greater sides either way.
    const double left = std::min(r->left, r->right), right = std::max(r->left, r->right);
    const double bottom = std::min(r->bottom, r->top), top = std::max(r->bottom, r->top);
    const double width = Extents.Width(), height = Extents.Height();
    const tCell low{CellAlong(left - Extents.left, width, nDivisions),
                    CellAlong(bottom - Extents.bottom, height, nDivisions)};
    const tCell high{CellAlong(right - Extents.left, width, nDivisions),
                     CellAlong(top - Extents.bottom, height, nDivisions)};
    return MaskOf(low, high, nDivisions);
}

int CGIndex::DoesMaskPass(std::uint32_t mask) const {
    const tCell a = CellOf(mask >> 16, nDivisions), b = CellOf(mask, nDivisions);
    const tCell wantedLow = CellOf(MaskOfInterest >> 16, nDivisions);
    const tCell wantedHigh = CellOf(MaskOfInterest, nDivisions);
    const bool apart = a.column > wantedHigh.column || a.row > wantedHigh.row ||
                       b.column < wantedLow.column || b.row < wantedLow.row;
    return apart ? 0 : 1;
}

std::uint32_t CGIndex::OffsetByOne(std::uint32_t mask) const {
    const tCell a = CellOf(mask >> 16, nDivisions), b = CellOf(mask, nDivisions);
    const int last = nDivisions - 1;
    return MaskOf({std::max(a.column - 1, 0), std::max(a.row - 1, 0)},
                  {std::min(b.column + 1, last), std::min(b.row + 1, last)}, nDivisions);
}
