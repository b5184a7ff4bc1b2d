/*
 * Finds the highest element key on one layer, or on all layers when given -1, and counts the keyed
 * entities among the same objects. The document's walk calls a plain function for each object, and
 * the results gather in a structure built around the walk record.
 */
#include "cad/engine/entity_keys.h"

#include <strings.h>
#include <algorithm>
#include <cstring>

#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

struct tKeySearch {
    // Has to stay the first member: the callback receives its address and casts it to the whole
    // structure.
    tPatternWalk walk;
    std::int16_t layer = -1;
    // Starts at 0, so a layer without keys gives 0 and the next key is 1.
    std::int32_t highest = 0;
    std::int32_t count = 0;
};

void SearchObject(tPatternWalk* walk) {
    auto& search = *reinterpret_cast<tKeySearch*>(walk);
    tPatternHeader h(walk->object);
    // Keys of hatched objects never raise the next key.
    if ((search.layer != -1 && h.GetLayer() != search.layer) || h.GetHatch() != 0)
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        // The key of any element type counts here, but the count is stricter: an arc with key 9
        // raises highest to 9 and leaves count alone.
        search.highest = std::max(search.highest, tRecordHeader(e).GetKey());
        if (cadIsKeyedEntity(e))
            ++search.count;
        return true;
    });
}

}  // namespace

bool cadIsKeyedEntity(const std::uint8_t* element) {
    auto* e = const_cast<std::uint8_t*>(element);
    if (tRecordHeader(e).GetKey() == 0)
        return false;
    switch (cadRecordType(e)) {
        case kRecLine:
        case kRecPolyline:
            return true;
        case kRecBlockInsert: {
            // One byte longer than the field, so a name that fills it is still closed by a zero.
            char name[InsertRecordLayout::kNameSize + 1] = {};
            std::memcpy(name, e + InsertRecordLayout::kName, InsertRecordLayout::kNameSize);
            return strcasecmp(name, "NODE") == 0;
        }
        default:
            return false;
    }
}

std::int32_t cadHighestEntityKey(tDrawingDocument& document, std::int16_t layer, std::int32_t* count) {
    tKeySearch search;
    search.layer = layer;
    document.ForEachPattern(SearchObject, &search.walk);
    if (count != nullptr)
        *count = search.count;
    return search.highest;
}
