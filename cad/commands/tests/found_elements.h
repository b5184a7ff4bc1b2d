#pragma once
// The elements of one record type in every object of a drawing, copied out
// with what their object says of them, for tests of the commands that add them.

#include <cstdint>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

struct FoundElement {
    std::vector<std::uint8_t> bytes;
    std::int32_t object;  // the sequence number of its object
    bool group;           // its object is a group
    int layer;            // its object's layer
    const std::uint8_t* data() const { return bytes.data(); }
    template <typename T>
    T Get(std::int32_t offset) const {
        return cadGet<T>(bytes.data(), offset);
    }
};

// In walk order: the virtual drawings' objects, then the current object.
inline std::vector<FoundElement> FindElements(tDrawingDocument& document, int type) {
    struct Found {
        int type;
        std::vector<FoundElement> elements;
    } found{type, {}};
    tPatternWalk walk;
    walk.data = &found;
    document.ForEachPattern(
        [](tPatternWalk* w) {
            auto* f = static_cast<Found*>(w->data);
            tPatternHeader header(w->object);
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == f->type)
                    f->elements.push_back({std::vector<std::uint8_t>(e, e + cadRecordLength(e)),
                                           header.GetSequence(), header.Flags().IsGroup(),
                                           header.GetLayer()});
                return true;
            });
        },
        &walk);
    return found.elements;
}

// Those of the current object only.
inline std::vector<FoundElement> FindCurrentElements(tDrawingDocument& document, int type) {
    const std::int32_t current = tPatternHeader(document.GetVirtualDrawing().CurrentObject()).GetSequence();
    std::vector<FoundElement> found = FindElements(document, type);
    std::erase_if(found, [current](const FoundElement& e) { return e.object != current; });
    return found;
}

// The first object of the drawing in memory with that sequence number,
// deleted ones included; null for none.
inline std::uint8_t* FindStoredObject(tVirtualDrawing& drawing, std::int32_t sequence) {
    for (std::uint8_t* p = drawing.FirstObject(); p < drawing.TopOfObjects();
         p += tPatternHeader(p).GetObjectLength())
        if (tPatternHeader(p).GetSequence() == sequence)
            return p;
    return nullptr;
}
