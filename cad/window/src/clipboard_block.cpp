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
#include "cad/store/drg_reader.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/element_extents.h"
#include "cad/store/layer_table.h"
#include "cad/store/object_check.h"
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

// Layer numbers are mapped when pasted, so any number passes the object check.
constexpr int kAnyLayer = 32768;

// An object a drawing file may hold (its layer aside, which the paste maps).
bool Sound(const std::uint8_t* object) {
    const std::int32_t length = tPatternHeader(const_cast<std::uint8_t*>(object)).GetObjectLength();
    const int fault = cadCheckObject(object, object + length, kAnyLayer, 0, nullptr);
    return fault == 0 || fault == kCheckLayer || fault == kCheckDeletedElements ||
           fault == kCheckHatchElements;
}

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

namespace {

// The used length of a sound block header, 0 when the header cannot be trusted.
std::int32_t UsedLength(const std::vector<std::uint8_t>& block) {
    if (block.size() < static_cast<std::size_t>(B::kHeaderLength))
        return 0;
    const std::int32_t used = cadGet<std::int32_t>(block.data(), B::kUsedLength);
    if (used < B::kHeaderLength || static_cast<std::size_t>(used) > block.size())
        return 0;
    return used;
}

}  // namespace

std::int32_t cadPasteClipboardBlock(tCadEngine& engine, const std::vector<std::uint8_t>& block) {
    // The block comes from outside the drawing: its used length, scale and
    // every object's length are checked before they are followed.
    if (UsedLength(block) == 0)
        return -1;
    double px = 0, py = 0;
    if (cadAskDrawingPoint(engine, "Enter paste position", px, py) != 0)
        return -1;
    return cadPasteClipboardBlockAt(engine, block, px, py);
}

std::int32_t cadPasteClipboardBlockAt(tCadEngine& engine, const std::vector<std::uint8_t>& block, double px,
                                      double py) {
    const std::int32_t used = UsedLength(block);
    if (used == 0)
        return -1;
    const std::uint8_t* h = block.data();
    const double minX = cadGet<double>(h, B::kMinX), maxY = cadGet<double>(h, B::kMaxY);
    const double sourceScale = cadGet<double>(h, B::kScale), scale = DrawingScale(engine);
    engine.ClearUndo();
    cadDeselectAll(engine);
    const double k = scale != 0 ? sourceScale / scale : 0;
    std::int32_t result = 0;
    if (!std::isfinite(k) || k == 0 || !std::isfinite(minX) || !std::isfinite(maxY))
        return -1;
    const double dx = px - k * minX, dy = py - k * maxY;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return -1;  // an offset beyond every number places nothing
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
        // Each object passes the checks a drawing file's objects pass.
        std::vector<std::uint8_t> object(p, p + length);
        object[PatternLayout::kParentName + PatternLayout::kNameSize - 1] = 0;
        object[PatternLayout::kName + PatternLayout::kNameSize - 1] = 0;
        if (!Sound(object.data()) || cadNonFiniteField(object.data(), length) >= 0 ||
            vd.RestoreCurrentObject(object.data(), length) != 0) {
            result = -1;
            break;
        }
        std::uint8_t* current = vd.CurrentObject();
        p += length;
        tPatternHeader header(current);
        header.SetLayer(static_cast<std::int16_t>(PastedLayer(engine, header.GetLayer())));
        header.SetSequence(sequence);
        const int scope = cadTransformMode;
        cadTransformMode = kTransformRescale;
        // The bare header pushed above is the undo record: undoing removes the paste.
        result += engine.TransformPattern(current, dx, dy, 0, 0, 1, 0, k, k, false);
        cadTransformMode = scope;
        // Placed beyond the edge of the world (a far paste point or scale), the
        // object could not be loaded again: it is not pasted, and the paste ends.
        if (!Sound(vd.CurrentObject())) {
            std::vector<std::uint8_t> bare(vd.CurrentObject(), vd.CurrentObject() + kPatternHeaderLength);
            tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
            tPatternHeader(bare.data()).SetEmptyExtents();
            vd.RestoreCurrentObject(bare.data(), kPatternHeaderLength);
            result = -1;
            break;
        }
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
