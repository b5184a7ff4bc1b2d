#include "cad/edit/purge.h"

#include <algorithm>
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
            m_chunks.push_back(std::make_unique<std::uint8_t[]>(std::max(n, kChunk)));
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

// Keys to chains of items, open addressing; an item may stand under several keys.
class tKeyIndex {
public:
    tKeyIndex() : m_slots(std::size_t{1} << 12, Slot{0, -1}) {}

    void Add(std::uint64_t key, std::int32_t item) {
        if ((m_used + 1) * 2 > m_slots.size())
            Grow();
        Slot& slot = Find(key);
        if (slot.head < 0) {
            slot.key = key;
            ++m_used;
        }
        m_nodes.push_back({slot.head, item});
        slot.head = static_cast<std::int32_t>(m_nodes.size() - 1);
    }
    // f(item) returns true to stop; true when it did.
    template <class F>
    bool Any(std::uint64_t key, F&& f) const {
        for (std::int32_t n = Find(key).head; n >= 0; n = m_nodes[static_cast<std::size_t>(n)].next)
            if (f(m_nodes[static_cast<std::size_t>(n)].item))
                return true;
        return false;
    }

private:
    struct Slot {
        std::uint64_t key;
        std::int32_t head;
    };
    struct Node {
        std::int32_t next;
        std::int32_t item;
    };
    Slot& Find(std::uint64_t key) {
        return const_cast<Slot&>(static_cast<const tKeyIndex*>(this)->Find(key));
    }
    const Slot& Find(std::uint64_t key) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = Mix(key, 0) & mask;
        while (m_slots[i].head >= 0 && m_slots[i].key != key)
            i = (i + 1) & mask;
        return m_slots[i];
    }
    void Grow() {
        std::vector<Slot> old(m_slots.size() * 2, Slot{0, -1});
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.head >= 0)
                Find(s.key) = s;
    }
    std::vector<Slot> m_slots;
    std::vector<Node> m_nodes;
    std::size_t m_used = 0;
};

// The cell of a coordinate: 2^-32 of its magnitude wide from 1 up, one cell
// for (-1, 1), in the order of the values. Values the same within 1e-12
// lie in one cell or two neighbours.
std::int64_t Cell(double v) {
    const double a = std::fabs(v);
    if (!(a >= 1.0))
        return 0;
    std::uint64_t bits, one;
    const double unit = 1.0;
    std::memcpy(&bits, &a, sizeof bits);
    std::memcpy(&one, &unit, sizeof one);
    const std::int64_t c = static_cast<std::int64_t>(bits >> 20) - static_cast<std::int64_t>(one >> 20) + 1;
    return v < 0 ? -c : c;
}

// Up to four hashes of the cells a point may share with the same point.
struct tPointKeys {
    std::uint64_t key[4];
    int count = 0;
};

int Cells(double v, bool near, std::int64_t out[2]) {
    if (!near) {
        out[0] = Cell(v);
        return 1;
    }
    const double t = (std::fabs(v) + 1.0) * 2e-12;
    out[0] = Cell(v - t);
    out[1] = Cell(v + t);
    return out[0] == out[1] ? 1 : 2;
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

// The keys of an element: one for a kept element (near off), every key a
// same element may have for a looked-up one. Points compared in either
// order enter as an unordered pair.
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
    long visited = 0;
    long total = 0;
    long removed = 0;
    bool escaped = false;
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

// Progress, Escape and the object's name; false when Escape ends the pass.
bool Step(tDuplicateWalk& d) {
    ++d.visited;
    cadSetProgress(static_cast<int>(d.visited), static_cast<int>(d.total), nullptr);
    if (cadPollEscape()) {
        d.escaped = true;
        d.walk.continueCode = -1;
        return false;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Fixing object '%s'", tPatternHeader(d.walk.object).GetName());
    d.document->Prompts().SetPrompt(text);
    return true;
}

// Byte for byte over the whole object, the sequence number aside.
bool SameObject(const std::uint8_t* a, const std::uint8_t* b) {
    const std::int32_t length = tPatternHeader(const_cast<std::uint8_t*>(a)).GetObjectLength();
    return length == tPatternHeader(const_cast<std::uint8_t*>(b)).GetObjectLength() &&
           std::memcmp(a, b, PatternLayout::kSequence) == 0 &&
           std::memcmp(a + PatternLayout::kSequence + 4, b + PatternLayout::kSequence + 4,
                       static_cast<std::size_t>(length - PatternLayout::kSequence - 4)) == 0;
}

void ObjectVisit(tPatternWalk* walk) {
    auto& d = *reinterpret_cast<tDuplicateWalk*>(walk);
    if (!Takes(walk) || !Step(d))
        return;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    h.Flags().SetBit6(0);
    const std::int32_t length = h.GetObjectLength();
    const std::uint64_t key = Mix(HashBytes(object, PatternLayout::kSequence),
                                  HashBytes(object + PatternLayout::kSequence + 4,
                                            static_cast<std::size_t>(length - PatternLayout::kSequence - 4)));
    const bool duplicate = d.index.Any(key, [&](std::int32_t item) {
        return SameObject(d.objects[static_cast<std::size_t>(item)], object);
    });
    if (duplicate) {
        d.document->EraseObject(object);
        d.document->MarkPatternDeleted(object);
        d.document->SetDataDirty(true);
        ++d.removed;
    } else {
        d.objects.push_back(d.copies.Copy(object, static_cast<std::size_t>(length)));
        d.index.Add(key, static_cast<std::int32_t>(d.objects.size() - 1));
    }
    h.Flags().SetBit6(1);
}

void ElementVisit(tPatternWalk* walk) {
    auto& d = *reinterpret_cast<tDuplicateWalk*>(walk);
    if (!Takes(walk) || !Step(d))
        return;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    const std::int32_t self = static_cast<std::int32_t>(d.seen.size());
    d.seen.push_back({{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY), h.Get(PatternLayout::kMaxX),
                       h.Get(PatternLayout::kMaxY)}});
    const double* extents = d.seen.back().extents;
    // Elements are compared within one layer and hatch: both are in every key.
    const std::uint64_t base = Mix(static_cast<std::uint64_t>(static_cast<std::uint16_t>(h.GetLayer())),
                                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(h.GetHatch())));
    bool changed = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (!cadComparableElement(e))
            return true;
        d.keys.Make(e, base, true);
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
        d.keys.Make(e, base, false);
        d.index.Add(d.keys.Keys().front(), static_cast<std::int32_t>(d.elements.size() - 1));
        return true;
    });
    if (changed) {
        d.document->UpdateObjectExtents(object);
        d.document->SetDataDirty(true);
    }
    h.Flags().SetBit6(1);
}

// One pass; what it removed.
long RunPass(tDrawingDocument& document, tPatternCallback visit, bool& escaped) {
    tDuplicateWalk d;
    d.document = &document;
    d.total = cadResetDuplicateMarks(document);
    document.ForEachPattern(visit, &d.walk);
    escaped = d.escaped;
    return d.removed;
}

}  // namespace

int cadResetDuplicateMarks(tDrawingDocument& document) {
    document.GetVirtualDrawing().addpat("_");
    int count = 0;
    tPatternWalk walk;
    walk.data = &count;
    document.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader(w->object).Flags().SetBit6(0);
            ++*static_cast<int*>(w->data);
        },
        &walk);
    return count;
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
        cadWarningBox(nullptr, "Removing unreferenced layers is not available yet");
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
