// The own clipboard format: the selected records of the drawing built into
// one block, and such a block pasted back as new objects.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "cad/base/cad_library.h"
#include "cad/base/cad_rect.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/element_extents.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/clipboard_commands.h"
#include "cad/window/layer_commands.h"
#include "platform/ui/clipboard.h"

namespace {

using B = ClipboardBlockLayout;

// A bitmap record's index into the side table of loaded pictures: a copy
// carries none, the paste loads its own.
constexpr std::int32_t kBitmapHandleOffset = 48;

struct tBlockBuilder {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    std::vector<std::uint8_t> block;  // its size is the capacity
    std::int32_t used = B::kHeaderLength;
    std::vector<std::uint8_t> scratch;
    CadRect extents = CadRect::Empty();
};

// Room for length more bytes, grown in whole steps; false when it cannot grow.
bool MakeRoom(tBlockBuilder& b, std::int32_t length) {
    const auto capacity = static_cast<std::int64_t>(b.block.size());
    if (b.used + static_cast<std::int64_t>(length) < capacity)
        return true;
    std::int64_t grown = capacity + B::kGrowStep;
    if (length > B::kGrowStep + (capacity - b.used))
        grown = capacity + length + B::kGrowStep;
    try {
        b.block.resize(static_cast<std::size_t>(grown));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CopyObject(tPatternWalk* walk) {
    auto& b = *reinterpret_cast<tBlockBuilder*>(walk);
    std::uint8_t* object = walk->object;
    const std::int32_t length = tPatternHeader(object).GetObjectLength();
    if (length < kPatternHeaderLength)
        return;
    try {
        if (b.scratch.size() < static_cast<std::size_t>(length) + 1)
            b.scratch.resize(static_cast<std::size_t>(length) + 1);
    } catch (const std::bad_alloc&) {
        return;
    }
    std::uint8_t* copy = b.scratch.data();
    std::memcpy(copy, object, static_cast<std::size_t>(length));
    tPatternHeader header(copy);
    std::uint8_t* e = header.FirstElement();
    while (e < header.End()) {
        const std::int32_t size = cadCheckedLength(e, header.End());
        if (size == 0) {
            header.SetObjectLength(static_cast<std::int32_t>(e - copy));  // a damaged tail is not copied
            break;
        }
        if (cadRecordMark(e) != 1) {
            std::memmove(e, e + size, static_cast<std::size_t>(header.End() - (e + size)));
            header.SetObjectLength(header.GetObjectLength() - size);
            continue;
        }
        if (cadRecordType(e) == kRecNewBitmap && size >= kBitmapHandleOffset + 4)
            cadPut(e, kBitmapHandleOffset, std::int32_t{0});
        cadGetElementExtents(*b.engine, b.extents, e);
        e += size;
    }
    b.engine->UpdateObjectExtents(copy);
    const std::int32_t kept = header.GetObjectLength();
    if (!MakeRoom(b, kept))
        return;  // left out; the rest still goes up
    std::memcpy(b.block.data() + b.used, copy, static_cast<std::size_t>(kept));
    b.used += kept;
}

double DrawingScale(tCadEngine& engine) {
    return cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
}

// The layer a pasted object goes to: its own number when this drawing has
// it, else the layer "Layer<n>" (made when missing).
int PastedLayer(tCadEngine& engine, int layer) {
    if (layer < 0)
        return 0;
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < layers.GetCount())
        return layer;
    char name[32];
    std::snprintf(name, sizeof name, "Layer%d", layer);
    std::string wanted = name;
    const int found = cadAddLayer(engine, wanted, false);
    return found >= 0 ? found : 0;
}

}  // namespace

unsigned cadClipboardFormat() {
    tCadLibrary& lib = cadLibrary();
    if (lib.clipboardFormat == 0)
        lib.clipboardFormat = RegisterClipboardFormat("PQPicFormat");
    return lib.clipboardFormat;
}

std::vector<std::uint8_t> cadBuildClipboardBlock(tCadEngine& engine) {
    tBlockBuilder b;
    b.engine = &engine;
    b.block.resize(B::kStartCapacity);
    b.walk.visibleLayersOnly = 1;
    b.walk.kindFilter = 1;
    b.walk.changeableOnly = 1;
    engine.ForEachPattern(CopyObject, &b.walk);
    std::uint8_t* h = b.block.data();
    cadPut(h, B::kMinX, b.extents.left);
    cadPut(h, B::kMaxY, b.extents.top);
    cadPut(h, B::kScale, DrawingScale(engine));
    cadPut(h, B::kUsedLength, b.used);
    cadPut(h, B::kUsedLength + 4, std::int32_t{0});
    b.block.resize(static_cast<std::size_t>(b.used));
    return std::move(b.block);
}

std::int32_t cadPasteClipboardBlock(tCadEngine& engine, const std::vector<std::uint8_t>& block) {
    // The block comes from outside the drawing: its used length, scale and
    // every object's length are checked before they are followed.
    if (block.size() < static_cast<std::size_t>(B::kHeaderLength))
        return -1;
    const std::uint8_t* h = block.data();
    const std::int32_t used = cadGet<std::int32_t>(h, B::kUsedLength);
    const double minX = cadGet<double>(h, B::kMinX), maxY = cadGet<double>(h, B::kMaxY);
    const double sourceScale = cadGet<double>(h, B::kScale), scale = DrawingScale(engine);
    if (used < B::kHeaderLength || static_cast<std::size_t>(used) > block.size())
        return -1;
    double px = 0, py = 0;
    if (cadAskDrawingPoint(engine, "Enter paste position", px, py) != 0)
        return -1;
    engine.ClearUndo();
    cadDeselectAll(engine);
    const double k = scale != 0 ? sourceScale / scale : 0;
    std::int32_t result = 0;
    if (!std::isfinite(k) || k == 0 || !std::isfinite(minX) || !std::isfinite(maxY))
        return -1;
    const double dx = px - k * minX, dy = py - k * maxY;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    engine.ClearUndo();
    engine.PushUndo(vd.CurrentObject());
    std::int32_t sequence = tPatternHeader(vd.CurrentObject()).GetSequence();
    const std::uint8_t* end = block.data() + used;
    for (const std::uint8_t* p = block.data() + B::kHeaderLength; p < end;) {
        const std::int32_t length = cadCheckedObjectLength(p, end);
        if (length == 0) {
            result = -1;
            break;
        }
        if (vd.RestoreCurrentObject(p, length) != 0) {
            result = -1;
            break;
        }
        std::uint8_t* current = vd.CurrentObject();
        if (!cadForEachElement(current, [](std::uint8_t*) { return true; })) {
            vd.RestoreCurrentObject(p, kPatternHeaderLength);  // a damaged chain is not pasted
            tPatternHeader(vd.CurrentObject()).SetObjectLength(kPatternHeaderLength);
            tPatternHeader(vd.CurrentObject()).SetSequence(sequence);
            result = -1;
            break;
        }
        p += length;
        tPatternHeader header(current);
        header.SetLayer(static_cast<std::int16_t>(PastedLayer(engine, header.GetLayer())));
        header.SetSequence(sequence);
        const int scope = cadTransformMode;
        cadTransformMode = kTransformRescale;
        // The bare header pushed above is the undo record: undoing removes the paste.
        result += engine.TransformPattern(current, dx, dy, 0, 0, 1, 0, k, k, false);
        cadTransformMode = scope;
        cadFixBitmapRecords(current, cadMaxPatternSize);
        engine.DrawObject(current);
        vd.addpat("_");
        engine.PushUndo(vd.CurrentObject());
        sequence = tPatternHeader(vd.CurrentObject()).GetSequence();
    }
    engine.SetDataDirty(true);
    cadUpdateHandles(engine, -1);
    return result;
}
