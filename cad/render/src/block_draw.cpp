// Block inserts on the view: the block's objects walked through the insert's
// transformation, its members shown whatever their layer, elements by block
// taking the insert's pen and line type.
#include "cad/render/renderer.h"
#include "cad/store/block_expand.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"

namespace {

void BlockMemberCallback(tPatternWalk* walk) {
    auto& renderer = *static_cast<tRenderer*>(walk->data);
    tRedrawContext context;
    context.object = walk->object;
    renderer.DrawBlockMember(context);
    walk->continueCode = context.status == -1 ? -1 : 1;
}

}  // namespace

void tRenderer::DrawBlockInsert(const std::uint8_t* insert) {
    const std::int32_t savedPen = m_insertPen;
    const int savedLineType = m_insertLineType;
    const bool savedMembers = m_engine.DrawingBlockMembers();
    const int savedLayer = m_engine.GetDrawLayer();
    std::int32_t pen = cadGet<std::int32_t>(insert, InsertLayout::kPen);
    if (pen == 0)
        pen = m_insertPen;  // an insert by block inside a block takes the outer insert's pen
    int lineType = cadGet<std::int16_t>(insert, InsertLayout::kLineType);
    if (lineType == 0)
        lineType = m_insertLineType;
    m_insertPen = pen;
    m_insertLineType = lineType;
    m_engine.SetDrawingBlockMembers(true);
    tPatternWalk walk;
    walk.document = &m_engine;
    walk.drawing = &m_engine.GetVirtualDrawing();
    walk.data = this;
    cadExpandBlockInsert(m_engine, insert, BlockMemberCallback, &walk);
    m_engine.SetDrawingBlockMembers(savedMembers);
    m_engine.SetDrawLayer(savedLayer);
    m_insertPen = savedPen;
    m_insertLineType = savedLineType;
}
