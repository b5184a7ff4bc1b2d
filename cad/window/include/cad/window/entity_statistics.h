#pragma once
// Drawing statistics: the element counts of a drawing and of its blocks
// (cadCountEntities) and the "Entity Statistics" / "Block Statistics" dialog
// that shows them for the current CAD window.

#include <array>
#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

// 50 counters: 0 layers, 3 objects, t + 1 element records of type t (a line
// whose ends coincide counts as a point, type 37), 40 blocks.
using tEntityTable = std::array<std::int32_t, 50>;
inline constexpr int kCountLayers = 0, kCountObjects = 3, kCountBlocks = 40;

// The drawing's own objects (all virtual drawings and the open object) counted into entities.
CAD_EXPORT void cadCountDrawingEntities(tDrawingDocument& engine, tEntityTable& entities);
// The drawing into entities, and every block of the block list by index,
// nested blocks expanded, into blocks. A block index the list does not hold
// is skipped with "Block index %d not found in drawing" (once per process).
CAD_EXPORT void cadCountEntities(tDrawingDocument& engine, tEntityTable& entities, tEntityTable& blocks);

// Template 150: the counts of the current CAD window's drawing (kind 0) or of
// its blocks (any other kind); closes at once without a current window.
class CAD_EXPORT CStatisticsDlg : public CDialog {
public:
    static constexpr int IDD = 150;
    static constexpr int kObjects = 110, kLayers = 111, kBlocks = 112;
    static constexpr int kLines = 120, kArcs = 121, kText = 122, kDims = 123, kArrows = 124, kData = 125,
                         kBitmaps = 126, kPolylines = 127, kPoints = 128, kInserts = 129;

    explicit CStatisticsDlg(int kind, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

private:
    int m_kind;
};
