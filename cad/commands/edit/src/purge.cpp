#include "cad/edit/purge.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/block_removal.h"
#include "cad/store/drawing_document.h"
#include "cad/store/layer_removal.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "same_element.h"

namespace {

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t h = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

std::uint64_t HashBytes(const std::uint8_t* p, std::size_t n) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(p), n));
}

// Record copies that keep their place while the walk swaps drawings.
class tCopyArena {
public:
    const std::uint8_t* Copy(const std::uint8_t* bytes, std::size_t n) {
        if (m_chunks.empty() || m_used + n > kChunk) {
            m_chunks.push_back(std::unique_ptr<std::uint8_t[]>(new std::uint8_t[std::max(n, kChunk)]));
            m_used = n > kChunk ? kChunk : 0;
            if (n > kChunk) {
                std::memcpy(m_chunks.back().get(), bytes, n);
                return m_chunks.back().get();
            }
        }
        std::uint8_t* to = m_chunks.back().get() + m_used;
        std::memcpy(to, bytes, n);
        m_used += n;
        return to;
    }

private:
    static constexpr std::size_t kChunk = std::size_t{1} << 22;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_chunks;
    std::size_t m_used = 0;
};

// Keys to chains of items, open addressing on the low half of the keys: keys
// that share it merely lengthen a chain, as every item found is compared in
// full. An item may stand under several keys.
class tKeyIndex {
public:
    tKeyIndex() : m_slots(std::size_t{1} << 12, Slot{0, -1}) {}

    void Add(std::uint64_t key, std::int32_t item) {
        if ((m_used + 1) * 2 > m_slots.size())
            Grow();
        Slot& slot = m_slots[Find(key)];
        if (slot.head < 0) {
            slot.tag = Tag(key);
            ++m_used;
        }
        m_nodes.push_back({slot.head, item});
        slot.head = static_cast<std::int32_t>(m_nodes.size() - 1);
    }
    // f(item) returns true to stop; true when it did.
    template <class F>
    bool Any(std::uint64_t key, F&& f) const {
        for (std::int32_t n = m_slots[Find(key)].head; n >= 0; n = m_nodes[static_cast<std::size_t>(n)].next)
            if (f(m_nodes[static_cast<std::size_t>(n)].item))
                return true;
        return false;
    }

private:
    struct Slot {
        std::uint32_t tag;
        std::int32_t head;
    };
    struct Node {
        std::int32_t next;
        std::int32_t item;
    };
    static std::uint32_t Tag(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
    std::size_t Find(std::uint64_t key) const { return Probe(Tag(key) & (m_slots.size() - 1), Tag(key)); }
    std::size_t Probe(std::size_t i, std::uint32_t tag) const {
        const std::size_t mask = m_slots.size() - 1;
        while (m_slots[i].head >= 0 && m_slots[i].tag != tag)
            i = (i + 1) & mask;
        return i;
    }
    void Grow() {
        std::vector<Slot> old(m_slots.size() * 2, Slot{0, -1});
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.head >= 0)
                m_slots[Probe(slot.tag & (m_slots.size() - 1), slot.tag)] = slot;
    }
    std::vector<Slot> m_slots;
    std::vector<Node> m_nodes;
    std::size_t m_used = 0;
};

// How often keys were seen, 0, 1 or more, two bits a bucket: a survey walk
// fills it, so that the pass copies aside and indexes only the records that
// may have a partner. Buckets shared by other keys only make more work.
class tSeenCounts {
public:
    explicit tSeenCounts(std::size_t keys) {
        std::size_t buckets = std::size_t{1} << 16;
        while (buckets < keys * 8)
            buckets <<= 1;
        m_bits.assign(buckets / 4, 0);
        m_mask = buckets - 1;
    }
    void Add(std::uint64_t key) {
        const std::size_t b = Bucket(key);
        const int shift = static_cast<int>(b & 3) * 2;
        std::uint8_t& byte = m_bits[b >> 2];
        if (((byte >> shift) & 3) < 2)
            byte = static_cast<std::uint8_t>(byte + (1 << shift));
    }
    int Count(std::uint64_t key) const {
        const std::size_t b = Bucket(key);
        return (m_bits[b >> 2] >> (static_cast<int>(b & 3) * 2)) & 3;
    }
    std::size_t Bucket(std::uint64_t key) const { return Mix(key, 1) & m_mask; }

private:
    std::vector<std::uint8_t> m_bits;
    std::size_t m_mask = 0;
};

// The cell of a coordinate: 2^-32 of its magnitude wide from 1 up, one cell
// for (-1, 1), in the order of the values. Values the same within 1e-12
// lie in one cell or two neighbours. Cells begin half a cell past the round
// values, which drawings are full of, so that these lie in one cell only.
std::int64_t Cell(double v) {
    const double a = std::fabs(v);
    if (!(a >= 1.0))
        return 0;
    std::uint64_t bits, one;
    const double unit = 1.0;
    std::memcpy(&bits, &a, sizeof bits);
    std::memcpy(&one, &unit, sizeof one);
    constexpr std::uint64_t kHalfCell = std::uint64_t{1} << 19;
    const std::int64_t c = static_cast<std::int64_t>((bits + kHalfCell) >> 20) -
                           static_cast<std::int64_t>((one + kHalfCell) >> 20) + 1;
    return v < 0 ? -c : c;
}

// Up to four hashes of the cells a point may share with the same point.
struct tPointKeys {
    std::uint64_t key[4];
    int count = 0;
};

// The value's own cell first, then the neighbour a same value may lie in.
int Cells(double v, bool near, std::int64_t out[2]) {
    out[0] = Cell(v);
    if (!near)
        return 1;
    const double t = (std::fabs(v) + 1.0) * 2e-12;
    const std::int64_t below = Cell(v - t), above = Cell(v + t);
    out[1] = below != out[0] ? below : above;
    return out[1] != out[0] ? 2 : 1;
}

tPointKeys PointKeys(const std::uint8_t* e, std::int32_t at, bool near) {
    std::int64_t xs[2], ys[2];
    const int nx = Cells(cadGet<double>(e, at), near, xs), ny = Cells(cadGet<double>(e, at + 8), near, ys);
    tPointKeys keys;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            keys.key[keys.count++] = Mix(static_cast<std::uint64_t>(xs[i]),
                                         static_cast<std::uint64_t>(ys[j]) * 0x9E3779B97F4A7C15ull);
    return keys;
}

// The keys of an element: its own (near off), or every key a same element
// may have, its own first. Points compared in either order enter as an
// unordered pair.
class tElementKeys {
public:
    void Make(const std::uint8_t* e, std::uint64_t base, bool near) {
        m_keys.assign(1, Mix(base, static_cast<std::uint64_t>(cadRecordType(e))));
        m_near = near;
        auto text = [&](std::int32_t at) {
            const std::size_t n = strnlen(reinterpret_cast<const char*>(e + at),
                                          static_cast<std::size_t>(cadRecordLength(e) - at));
            Exact(HashBytes(e + at, n));
        };
        switch (cadRecordType(e)) {
            case kRecLine:
                Pair(e, 12, 28);
                break;
            case kRecArc:
                Ordered(e, 28), Pair(e, 12, 44);
                break;
            case kRecText:
                Ordered(e, 12), text(146);
                break;
            case kRecLinearDim:
                Ordered(e, 44), Pair(e, 12, 28), text(106);
                break;
            case kRecAngularDim:
                Ordered(e, 12), Pair(e, 28, 44), text(120);
                break;
            case kRecRadialDim:
                Ordered(e, 44), Ordered(e, 12), Ordered(e, 28), text(104);
                break;
            case kRecArrow:
                Ordered(e, 12), Ordered(e, 28);
                break;
            case kRecDataItem:
                Ordered(e, 12), text(34);
                break;
            case kRecBlockInsert:
                Ordered(e, 14), Exact(static_cast<std::uint64_t>(cadGet<std::uint16_t>(e, 12)));
                break;
            case kRecNewBitmap:
                Ordered(e, 12), text(52);
                break;
            case kRecPolyline: {
                const std::int16_t count = cadGet<std::int16_t>(e, kPolylineCount);
                Exact(static_cast<std::uint64_t>(count));
                if (count > 0) {
                    const std::uint64_t first = HashBytes(e + kPolylineVertices, kVertexBytes);
                    const std::uint64_t last =
                        HashBytes(e + kPolylineVertices + (count - 1) * kVertexBytes, kVertexBytes);
                    Exact(Mix(std::min(first, last), std::max(first, last)));
                }
                break;
            }
            default:
                break;
        }
    }
    const std::vector<std::uint64_t>& Keys() const { return m_keys; }

private:
    void Exact(std::uint64_t v) {
        for (std::uint64_t& k : m_keys)
            k = Mix(k, v);
    }
    void Product(const std::uint64_t* values, int count) {
        if (count == 1)
            return Exact(values[0]);
        const std::size_t n = m_keys.size();
        for (int c = 1; c < count; ++c)
            for (std::size_t i = 0; i < n; ++i)
                m_keys.push_back(Mix(m_keys[i], values[c]));
        for (std::size_t i = 0; i < n; ++i)
            m_keys[i] = Mix(m_keys[i], values[0]);
    }
    void Ordered(const std::uint8_t* e, std::int32_t at) {
        const tPointKeys p = PointKeys(e, at, m_near);
        Product(p.key, p.count);
    }
    void Pair(const std::uint8_t* e, std::int32_t first, std::int32_t second) {
        const tPointKeys a = PointKeys(e, first, m_near), b = PointKeys(e, second, m_near);
        std::uint64_t values[16];
        int count = 0;
        for (int i = 0; i < a.count; ++i)
            for (int j = 0; j < b.count; ++j)
                values[count++] = Mix(std::min(a.key[i], b.key[j]), std::max(a.key[i], b.key[j]));
        Product(values, count);
    }
    std::vector<std::uint64_t> m_keys;
    bool m_near = false;
};

struct tObjectSeen {
    double extents[4];
};

struct tElementSeen {
    const std::uint8_t* copy;
    std::int32_t object;
};

struct tDuplicateWalk {
    tPatternWalk walk;
    tDrawingDocument* document = nullptr;
    tSeenCounts* counts = nullptr;
    bool survey = false;  // the walk that only fills the counts
    long visited = 0;
    long total = 0;
    long removed = 0;
    bool escaped = false;
    std::chrono::steady_clock::time_point lastPoll{};
    tCopyArena copies;
    tKeyIndex index;
    std::vector<const std::uint8_t*> objects;  // the object pass's kept objects
    std::vector<tObjectSeen> seen;             // the element pass's objects
    std::vector<tElementSeen> elements;        // the element pass's kept elements
    tElementKeys keys;
};

// An object a pass may take: stored, not deleted, in a drawing that may change.
bool Takes(tPatternWalk* walk) {
    tVirtualDrawing& vd = *walk->drawing;
    return tPatternHeader(walk->object).GetObjectType() != kObjDeleted && !vd.IsCurrentObject(walk->object) &&
           vd.GetEntry(vd.GetCurrentDrawing()).changeable;
}

bool Fixing(tDuplicateWalk& d) {
    char text[64];
    std::snprintf(text, sizeof text, "Fixing object '%s'", tPatternHeader(d.walk.object).GetName());
    d.document->Prompts().SetPrompt(text);
    return true;
}

// Progress, Escape and the object's name; false when Escape ends the pass.
bool Step(tDuplicateWalk& d) {
    ++d.visited;
    cadSetProgress(static_cast<int>(d.visited), static_cast<int>(d.total), nullptr);
    // The key queue is looked at every 20 ms: a look per object would cost
    // more than the comparisons on a large drawing.
    const auto now = std::chrono::steady_clock::now();
    if (now - d.lastPoll < std::chrono::milliseconds(20))
        return Fixing(d);
    d.lastPoll = now;
    if (cadPollEscape()) {
        d.escaped = true;
        d.walk.continueCode = -1;
        return false;
    }
    return Fixing(d);
}

// Byte for byte over the whole object, the sequence number aside.
bool SameObject(const std::uint8_t* a, const std::uint8_t* b) {
    const std::int32_t length = tPatternHeader(const_cast<std::uint8_t*>(a)).GetObjectLength();
    return length == tPatternHeader(const_cast<std::uint8_t*>(b)).GetObjectLength() &&
           std::memcmp(a, b, PatternLayout::kSequence) == 0 &&
           std::memcmp(a + PatternLayout::kSequence + 4, b + PatternLayout::kSequence + 4,
                       static_cast<std::size_t>(length - PatternLayout::kSequence - 4)) == 0;
}

// The object's bytes but its sequence number, with the done mark clear.
std::uint64_t ObjectKey(std::uint8_t* object) {
    tPatternHeader h(object);
    h.Flags().SetBit6(0);
    const std::size_t rest = static_cast<std::size_t>(h.GetObjectLength() - PatternLayout::kSequence - 4);
    return Mix(HashBytes(object, PatternLayout::kSequence),
               HashBytes(object + PatternLayout::kSequence + 4, rest));
}

void ObjectVisit(tPatternWalk* walk) {
    auto& d = *reinterpret_cast<tDuplicateWalk*>(walk);
    if (!Takes(walk))
        return;
    std::uint8_t* object = walk->object;
    if (d.survey) {
        d.counts->Add(ObjectKey(object));
        return;
    }
    if (!Step(d))
        return;
    tPatternHeader h(object);
    const std::uint64_t key = ObjectKey(object);
    // An object whose key was seen once has no twin.
    if (d.counts->Count(key) > 1) {
        const bool duplicate = d.index.Any(key, [&](std::int32_t item) {
            return SameObject(d.objects[static_cast<std::size_t>(item)], object);
        });
        if (duplicate) {
            d.document->EraseObject(object);
            d.document->MarkPatternDeleted(object);
            d.document->SetDataDirty(true);
            ++d.removed;
        } else {
            d.objects.push_back(d.copies.Copy(object, static_cast<std::size_t>(h.GetObjectLength())));
            d.index.Add(key, static_cast<std::int32_t>(d.objects.size() - 1));
        }
    }
    h.Flags().SetBit6(1);
}

// Elements are compared within one layer and hatch: both are in every key.
std::uint64_t ElementBase(std::uint8_t* object) {
    tPatternHeader h(object);
    return Mix(static_cast<std::uint64_t>(static_cast<std::uint16_t>(h.GetLayer())),
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(h.GetHatch())));
}

// True when some other element surveyed may be the same as this one: one of
// the keys it may share counted beside its own.
bool MayHavePartner(const tDuplicateWalk& d, std::uint64_t own) {
    const std::size_t ownBucket = d.counts->Bucket(own);
    for (std::uint64_t key : d.keys.Keys())
        if (d.counts->Count(key) > (d.counts->Bucket(key) == ownBucket ? 1 : 0))
            return true;
    return false;
}

void ElementVisit(tPatternWalk* walk) {
    auto& d = *reinterpret_cast<tDuplicateWalk*>(walk);
    if (!Takes(walk))
        return;
    std::uint8_t* object = walk->object;
    const std::uint64_t base = ElementBase(object);
    if (d.survey) {
        cadForEachElement(object, [&](std::uint8_t* e) {
            if (cadComparableElement(e)) {
                d.keys.Make(e, base, false);
                d.counts->Add(d.keys.Keys().front());
            }
            return true;
        });
        return;
    }
    if (!Step(d))
        return;
    tPatternHeader h(object);
    const std::int32_t self = static_cast<std::int32_t>(d.seen.size());
    d.seen.push_back({{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY), h.Get(PatternLayout::kMaxX),
                       h.Get(PatternLayout::kMaxY)}});
    bool changed = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (!cadComparableElement(e))
            return true;
        d.keys.Make(e, base, true);
        const std::uint64_t own = d.keys.Keys().front();
        if (!MayHavePartner(d, own))
            return true;
        const double* extents = d.seen[static_cast<std::size_t>(self)].extents;
        bool duplicate = false;
        for (std::uint64_t key : d.keys.Keys()) {
            duplicate = d.index.Any(key, [&](std::int32_t item) {
                const tElementSeen& kept = d.elements[static_cast<std::size_t>(item)];
                if (kept.object != self &&
                    !cadRectsOverlap(d.seen[static_cast<std::size_t>(kept.object)].extents, extents))
                    return false;
                return cadSameElement(e, kept.copy) != 0;
            });
            if (duplicate)
                break;
        }
        if (duplicate) {
            d.document->DrawElement(e, true);
            d.document->DeleteElement(object, e);
            ++d.removed;
            changed = true;
            return true;
        }
        d.elements.push_back({d.copies.Copy(e, static_cast<std::size_t>(cadRecordLength(e))), self});
        d.index.Add(own, static_cast<std::int32_t>(d.elements.size() - 1));
        return true;
    });
    if (changed) {
        d.document->UpdateObjectExtents(object);
        d.document->SetDataDirty(true);
    }
    h.Flags().SetBit6(1);
}

// Clears the done marks; the number of objects and their bytes.
int ResetMarks(tDrawingDocument& document, std::size_t& bytes) {
    document.GetVirtualDrawing().addpat("_");
    struct Count {
        int objects = 0;
        std::size_t bytes = 0;
    } count;
    tPatternWalk walk;
    walk.data = &count;
    document.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            h.Flags().SetBit6(0);
            auto& c = *static_cast<Count*>(w->data);
            ++c.objects;
            c.bytes += static_cast<std::size_t>(h.GetObjectLength());
        },
        &walk);
    bytes = count.bytes;
    return count.objects;
}

// One pass, after a survey of the keys; what it removed.
long RunPass(tDrawingDocument& document, tPatternCallback visit, bool& escaped) {
    std::size_t bytes = 0;
    const int objects = ResetMarks(document, bytes);
    // No record that can be the same as another is shorter than 35 bytes.
    tSeenCounts counts(visit == ElementVisit ? bytes / 35 : static_cast<std::size_t>(objects));
    {
        tDuplicateWalk survey;
        survey.document = &document;
        survey.counts = &counts;
        survey.survey = true;
        document.ForEachPattern(visit, &survey.walk);
    }
    tDuplicateWalk d;
    d.document = &document;
    d.counts = &counts;
    d.total = objects;
    document.ForEachPattern(visit, &d.walk);
    escaped = d.escaped;
    return d.removed;
}

}  // namespace

int cadResetDuplicateMarks(tDrawingDocument& document) {
    std::size_t bytes = 0;
    return ResetMarks(document, bytes);
}

tDuplicateCounts cadRemoveDuplicates(tDrawingDocument& document) {
    tDuplicateCounts counts;
    try {
        bool escaped = false;
        counts.objects = RunPass(document, ObjectVisit, escaped);
        // A break still pending ends the removal; an Escape ended only its pass.
        if (document.Prompts().CheckUserBreak() == 0) {
            cadSetProgress(0, 0, "Removing Duplicate Entities ");
            counts.elements = RunPass(document, ElementVisit, escaped);
        }
    } catch (const std::bad_alloc&) {
        cadLowMemoryBox("");
        return counts;
    }
    cadInfoBox("%ld Duplicate patterns and %ld duplicate elements removed", counts.objects, counts.elements);
    return counts;
}

std::int32_t cadPurge(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // Every question comes before any work.
    const bool duplicates = prompts.Confirm("Remove Duplicate Entities ?");
    const bool blocks = prompts.Confirm("Remove unreferenced Blocks ?");
    const bool layers = prompts.Confirm("Remove unreferenced layers ?");
    cadSetWaitCursor(true);
    if (duplicates) {
        cadSetProgress(0, 0, "Removing Duplicate Objects ");
        cadRemoveDuplicates(engine);
    }
    if (blocks) {
        cadSetProgress(0, 0, "Removing Unused Blocks ");
        cadRemoveUnreferencedBlocks(engine);
    }
    if (layers) {
        cadSetProgress(0, 0, "Removing Unused Layers ");
        const long removed = cadPurgeLayers(engine);
        engine.Commands().Host().UpdateLayerCombo();
        cadInfoBox("%ld Unreferenced layers removed", removed);
    }
    cadSetProgress(0, 0, nullptr);
    prompts.SetPrompt("");
    // A purge cannot be undone, and nothing before it either.
    if (duplicates || blocks || layers) {
        engine.UndoStack().undo.Clear();
        engine.UndoStack().redo.Clear();
    }
    cadSetWaitCursor(false);
    return 0;
}

namespace {

const tVerbRegistration kPurgeVerbs{
    {"PURGE", cadPurge},
};

}  // namespace
