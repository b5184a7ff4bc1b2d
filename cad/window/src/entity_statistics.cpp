/*
 * Counts the objects and elements of a drawing by type and shows the figures in a dialog. One
 * table is filled by walking the drawing's objects, the other by expanding every block once
 * through a temporary insert. The walks carry the table through the data pointer of tPatternWalk,
 * so the callbacks need no state of their own. The dialog fills both tables when it opens and
 * shows the one its kind selects.
 */
#include "cad/window/entity_statistics.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cad/base/window_services.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_window.h"

namespace {

// Byte offsets of the two ends within a line element, each read as an eight-byte double.
constexpr int kLineStartX = 12, kLineStartY = 20, kLineEndX = 28, kLineEndY = 36;

// One object: the object and each element by type; types past the table
// (only a damaged drawing holds them) are not counted.
void CountObject(std::uint8_t* object, tEntityTable& table) {
    ++table[kCountObjects];
    cadForEachElement(object, [&](std::uint8_t* element) {
        int type = cadRecordType(element);
        // A line whose ends are exactly equal counts as a point; no tolerance is applied, so a
        // very short line remains a line. The test changes only the local type, not the element.
        if (type == kRecLine && cadGet<double>(element, kLineStartX) == cadGet<double>(element, kLineEndX) &&
            cadGet<double>(element, kLineStartY) == cadGet<double>(element, kLineEndY))
            type = kRecPoint;
        // The counter is one above the type, so the bound is tested on type + 1: a line is shown
        // from counter 4, which makes its type 3.
        if (type >= 0 && type + 1 < static_cast<int>(table.size()))
            ++table[static_cast<std::size_t>(type + 1)];
        return true;
    });
}

// An insert met here counts as one insert; what its block holds is left to the table for blocks.
void CountDrawingObject(tPatternWalk* walk) {
    CountObject(walk->object, *static_cast<tEntityTable*>(walk->data));
}

// Objects of a block: inserts inside it expand in turn, so nested blocks count.
void CountBlockObject(tPatternWalk* walk) {
    CountObject(walk->object, *static_cast<tEntityTable*>(walk->data));
    tDrawingDocument& engine = *walk->document;
    cadForEachElement(walk->object, [&](std::uint8_t* element) {
        if (cadRecordType(element) == kRecBlockInsert) {
            // The inner walk gets the same table, so nested contents add to the same totals. If
            // block A holds an insert of B, and B holds two lines, expanding A counts one insert
            // and two lines; B's own turn in cadCountEntities adds two lines more, giving four.
            tPatternWalk inner;
            inner.data = walk->data;
            cadExpandBlockInsert(engine, element, CountBlockObject, &inner);
        }
        return true;
    });
}

// Blocks and layers are totals asked of the engine, not results of a walk, so both tables end up
// with the same two figures.
void Finish(tDrawingDocument& engine, tEntityTable& table) {
    table[kCountBlocks] = engine.GetVirtualDrawing().GetBlocks().GetCount();
    table[kCountLayers] = engine.GetLayerTable().GetCount();
}

}  // namespace

void cadCountDrawingEntities(tDrawingDocument& engine, tEntityTable& entities) {
    // The callbacks only increment, so a table left over from an earlier count must be cleared
    // first.
    entities.fill(0);
    tPatternWalk walk;
    walk.data = &entities;
    engine.ForEachPattern(CountDrawingObject, &walk);
    Finish(engine, entities);
}

void cadCountEntities(tDrawingDocument& engine, tEntityTable& entities, tEntityTable& blocks) {
    cadCountDrawingEntities(engine, entities);
    blocks.fill(0);
    const std::int32_t count = engine.GetVirtualDrawing().GetBlocks().GetCount();
    // Expansion writes the insert's pen and line type into the insert prototype.
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    // Copied before the first expansion and put back after the last, so that counting leaves the
    // prototype as it was.
    const std::vector<std::uint8_t> saved(prototype, prototype + kBlockInsertLength);
    // This insert lives on the stack and never enters the drawing; its header is set once and the
    // loop refills the rest for each block index.
    std::uint8_t insert[kBlockInsertLength] = {};
    cadPut(insert, RecordHeaderLayout::kLength, kBlockInsertLength);
    cadPut<std::int16_t>(insert, RecordHeaderLayout::kType, kRecBlockInsert);
    for (std::int32_t index = 0; index < count; ++index) {
        cadFillBlockInsert(insert, index, "Dummy", 0, 0, 0, 1, 1, 1, 0, nullptr);
        tPatternWalk walk;
        walk.data = &blocks;
        cadExpandBlockInsert(engine, insert, CountBlockObject, &walk);
    }
    std::copy(saved.begin(), saved.end(), prototype);
    Finish(engine, blocks);
}

namespace {

const DlgTemplate kStatisticsTemplate{
    CStatisticsDlg::IDD,
    "Entity Statistics",
    {
        {-1, DlgKind::Static, "Objects", "o"},   {CStatisticsDlg::kObjects, DlgKind::Static, "", "o"},
        {-1, DlgKind::Static, "Layers", "y"},    {CStatisticsDlg::kLayers, DlgKind::Static, "", "y"},
        {-1, DlgKind::Static, "Blocks", "b"},    {CStatisticsDlg::kBlocks, DlgKind::Static, "", "b"},
        {-1, DlgKind::Static, "Lines", "l"},     {CStatisticsDlg::kLines, DlgKind::Static, "", "l"},
        {-1, DlgKind::Static, "Arcs", "a"},      {CStatisticsDlg::kArcs, DlgKind::Static, "", "a"},
        {-1, DlgKind::Static, "Text", "t"},      {CStatisticsDlg::kText, DlgKind::Static, "", "t"},
        {-1, DlgKind::Static, "Dims", "d"},      {CStatisticsDlg::kDims, DlgKind::Static, "", "d"},
        {-1, DlgKind::Static, "Arrows", "r"},    {CStatisticsDlg::kArrows, DlgKind::Static, "", "r"},
        {-1, DlgKind::Static, "Data", "i"},      {CStatisticsDlg::kData, DlgKind::Static, "", "i"},
        {-1, DlgKind::Static, "Bitmaps", "m"},   {CStatisticsDlg::kBitmaps, DlgKind::Static, "", "m"},
        {-1, DlgKind::Static, "Polylines", "p"}, {CStatisticsDlg::kPolylines, DlgKind::Static, "", "p"},
        {-1, DlgKind::Static, "Points", "n"},    {CStatisticsDlg::kPoints, DlgKind::Static, "", "n"},
        {-1, DlgKind::Static, "Inserts", "s"},   {CStatisticsDlg::kInserts, DlgKind::Static, "", "s"},
        {IDOK, DlgKind::DefPushButton, "OK"},
    },
};

}  // namespace

// Kind 0 shows the counts of the drawing, any other kind those of the blocks.
CStatisticsDlg::CStatisticsDlg(int kind, CWnd* parent) : CDialog(kStatisticsTemplate, parent), m_kind(kind) {}

BOOL CStatisticsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CCadWindow* view = cadGetCurrentView();
    // Without a current window there is no engine to count, so the dialog closes at once as
    // cancelled.
    if (view == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    tEntityTable entities{}, blocks{};
    cadCountEntities(view->Engine(), entities, blocks);
    const tEntityTable& t = m_kind == 0 ? entities : blocks;
    SetWindowText(m_kind == 0 ? "Entity Statistics" : "Block Statistics");
    cadCentreWindow(0, this);
    // Counter t + 1 holds element type t.
    const struct {
        int id;
        std::int32_t value;
    } figures[] = {
        {kObjects, t[kCountObjects]},
        {kLayers, t[kCountLayers]},
        {kBlocks, t[kCountBlocks]},
        {kLines, t[4]},
        {kArcs, t[5]},
        {kText, t[7]},
        {kDims, t[8] + t[9] + t[10]},
        {kArrows, t[11]},
        {kData, t[13]},
        {kBitmaps, t[49]},
        {kPolylines, t[37]},
        {kPoints, t[38]},
        {kInserts, t[41]},
    };
    // Dims is the sum of three counters, 8 to 10, which hold element types 7 to 9. The other
    // figures come from one counter each.
    for (const auto& f : figures) {
        char text[16];
        // Padded to at least five places so that short figures line up; a 32-bit value needs at
        // most 11 characters, which fits the buffer.
        std::snprintf(text, sizeof text, "%5ld", static_cast<long>(f.value));
        SetDlgItemText(f.id, text);
    }
    return TRUE;
}
