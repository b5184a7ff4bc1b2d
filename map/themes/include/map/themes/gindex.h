#pragma once
// The project's grid index: a grid of nDivisions x nDivisions cells over the
// project extents (longitude, latitude). An object's extents become a mask of
// two cells, its minimum corner's in the high 16 bits and its maximum
// corner's in the low 16 bits, stored with every coordinate row as STARTMASK
// and ENDMASK, so that a walk rejects rows by integer arithmetic alone.

#include <cstdint>

#include "cad/base/cad_rect.h"

class CGIndex {
public:
    // Both rectangles empty, mask 0, 100 divisions.
    CGIndex() = default;

    void SetExtents(const CadRect* r);
    CadRect* GetExtents() { return &Extents; }
    int GetnDivisions() const { return nDivisions; }
    double GetTileSizex() const { return Extents.Width() / nDivisions; }
    double GetTileSizey() const { return Extents.Height() / nDivisions; }

    // Keeps r; its mask becomes the mask of interest only once the extents
    // are set, so masks are never taken against the empty rectangle.
    void SetRectangleOfInterest(const CadRect* r);
    const CadRect& GetRectangleOfInterest() const { return RectOfInterest; }
    std::uint32_t GetMaskOfInterest() const { return MaskOfInterest; }

    // The cells of r's corners, clamped to the grid: a rectangle beyond the
    // extents lands in the border cells. The corners may come in either order.
    std::uint32_t CalcMask(const CadRect* r) const;
    // 1 when the cell rectangle of mask overlaps that of the mask of interest.
    int DoesMaskPass(std::uint32_t mask) const;
    // The mask's cell rectangle grown by one cell on every side, kept inside
    // the grid.
    std::uint32_t OffsetByOne(std::uint32_t mask) const;

    // The project extents recalculated (they set this index's extents), then
    // every theme of the project's list reindexed in list order.
    void Reindex();
    // Only the named theme reindexed while its new extents lie strictly inside
    // the index's; otherwise the whole project, since every mask is relative
    // to the extents. Nothing for a name no theme has.
    void ReindexThemeByName(const char* name);

private:
    CadRect RectOfInterest = CadRect::Empty();
    CadRect Extents = CadRect::Empty();
    std::uint32_t MaskOfInterest = 0;
    int nDivisions = 100;
};
