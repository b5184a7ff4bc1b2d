// The plot copy window: a window whose display calls are also added, as real
// elements, to another window's drawing, so that a plot made from that copy
// shows what the libraries painted; and the text box measured without painting.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/file/bitmap_loading.h"
#include "cad/render/renderer.h"
#include "cad/render/text_box.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "plot_copy.h"

namespace {

constexpr std::size_t kMostLayerName = 31;

// The block's objects, brought to the current record forms as a load does,
// appended to the copy's block of that key.
void CopyBlockObjects(tCadEngine& copy, const std::uint8_t* header, std::int32_t key) {
    const tPatList* objects = cadBlockObjects(header);
    // The steps below change the object, so they work in a buffer of the largest pattern size and
    // the source block stays as it is. One buffer serves all objects in turn.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(cadMaxPatternSize));
    for (std::int32_t i = 0; i < cadPatListCount(objects); ++i) {
        const std::int32_t size = std::min(cadPatListSize(objects, i), cadMaxPatternSize);
        std::memcpy(work.data(), cadPatListGet(objects, i), static_cast<std::size_t>(size));
        cadMarkPattern(work.data(), 0);
        cadUpgradeDataItems(work.data());
        cadFixBitmapRecords(work.data(), cadMaxPatternSize);
        cadUpgradeOldRecords(copy, work.data(), kProgramVersion);
        cadLoadBitmapImages(copy, work.data());
        // Comes last, so that the block receives the object with its records upgraded and its
        // images loaded.
        cadAddPatternToBlock(copy.GetVirtualDrawing().GetBlocks(), work.data(), key);
    }
}

}  // namespace

int cadPlotCopyLayer(CCadWindow& copy, const char* name) {
    if (name == nullptr)
        return 0;
    // Reads at most 31 characters, so a full 31-byte name without a terminating zero is also
    // accepted.
    std::string layer(name, strnlen(name, kMostLayerName));
    // A negative answer from cadAddLayer becomes 0, the value callers get for no layer.
    return std::max(cadAddLayer(copy.Engine(), layer, false), 0);
}

// Needs a copy window set by gsSetDisplayToCopy, as the pointer is used directly. The layer is set
// after the header has been copied, since the copied header would otherwise bring the source
// window's layer back.
void cadAddToPlotCopy(CCadWindow& window, int layer) {
    CCadWindow* copy = window.GetDisplayToCopy();
    window.gsCopyPrimHeader();
    copy->gsSetPrimLayer(static_cast<short>(layer));
    window.gsCopyPrim();
    if (copy->gsAddPrim() != 0)
        return;
    // A bitmap copied to the copy window gets an image object of its own there.
    std::uint8_t* object = copy->Engine().GetVirtualDrawing().CurrentObject();
    // The element just added is the last of the copy's current object, so looking at that one is
    // enough.
    if (std::uint8_t* last = cadLastElement(object); last != nullptr && cadRecordType(last) == kRecNewBitmap)
        cadLoadBitmapImages(copy->Engine(), object);
}

// The length comes from the record itself and is limited to 0 up to cadMaxPatternSize, so a
// negative length copies nothing.
void tPrimBuffer::CopyRecordTo(tPrimBuffer& other) const {
    const std::int32_t length = std::clamp(cadRecordLength(m_buffer.data()), 0, cadMaxPatternSize);
    std::memcpy(other.m_buffer.data(), m_buffer.data(), static_cast<std::size_t>(length));
}

// A negative frame leaves the frame byte as it was; gsGetTextBox passes -1 for that reason.
void tPrimBuffer::SetFontShape(short justification, short angle, float height, float width, int frame) {
    m_font[TextDefaultLayout::kLorg] = static_cast<std::uint8_t>(justification);
    cadPut(m_font, TextDefaultLayout::kAngle, angle);
    cadPut(m_font, TextDefaultLayout::kHeight, height);
    cadPut(m_font, TextDefaultLayout::kWidth, width);
    if (frame >= 0)
        m_font[TextDefaultLayout::kFrame] = static_cast<std::uint8_t>(frame);
}

// Null ends the copying. Otherwise the blocks the drawing has at this moment are carried over at
// once, so that copied elements can find their blocks in the other drawing.
void CCadWindow::gsSetDisplayToCopy(CCadWindow* copy) {
    m_displayCopy = copy;
    if (copy == nullptr)
        return;
    const StyleListbyHandle& blocks = engine->GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        const std::uint8_t* header = blocks.GetStyle(i);
        if (header == nullptr) {
            // Static, so the warning appears once per program run, however many blocks are absent;
            // the loop goes on with the next index.
            static bool warned = false;
            if (!warned) {
                warned = true;
                cadWarningBox(m_hWnd, "Block index %d not found in drawing", i);
            }
            continue;
        }
        const std::int32_t key = cadGet<std::int32_t>(header, RecordHeaderLayout::kKey);
        // A block the copy already has keeps its own objects.
        if (cadCopyBlockIn(copy->Engine(), key, header) == key)
            CopyBlockObjects(copy->Engine(), header, key);
    }
}

int CCadWindow::gsCopyPrimHeader() {
    if (m_displayCopy != nullptr)
        CopyHeaderTo(*m_displayCopy);
    return 0;
}

int CCadWindow::gsCopyPrim() {
    if (m_displayCopy == nullptr)
        return 0;
    // The copy loads its own image.
    std::uint8_t* record = const_cast<std::uint8_t*>(PrimBuffer());
    // The reference is cleared in this window's own buffer before the copy is taken.
    // cadAddToPlotCopy then loads an image for the copy's drawing.
    if (cadRecordType(record) == kRecNewBitmap)
        cadPut<std::int32_t>(record, BitmapLayout::kImageRef, 0);
    CopyRecordTo(*m_displayCopy);
    return 0;
}

// Puts a text record in the primitive buffer and lets the renderer work out its box. The buffer
// and the font shape are overwritten, even when corners is null.
void CCadWindow::gsGetTextBox(const char* text, double x, double y, long pen, short justification,
                              short angle, float height, float width, const char*, double, double,
                              double* corners) {
    SetFontShape(justification, angle, height, width, -1);
    gsSetPrimHeader(kRecText, 0, 0, 0, pen, 0, 0, 0, 0);
    gsSetText(x, y, text);
    tTextBox box;
    m_renderer->DrawText(const_cast<std::uint8_t*>(PrimBuffer()), false, box);
    if (corners == nullptr)
        return;
    for (int i = 0; i < 4; ++i) {
        double cx = box.corners[i][0], cy = box.corners[i][1];
        engine->DrawingToWorld(cx, cy);
        // Corners must have room for eight doubles, as x and y pairs: corner 3 goes to elements 6
        // and 7.
        corners[2 * i] = cx;
        corners[2 * i + 1] = cy;
    }
}
