/*
 * Judges whether an object counts as empty and takes an object's hook point from its first
 * suitable element.
 */
#include "cad/engine/object_content.h"

#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

bool cadObjectIsEmpty(const std::uint8_t* object) {
    tPatternHeader h(const_cast<std::uint8_t*>(object));
    const std::uint8_t state = h.GetObjectType();
    // Type 9 is empty whatever elements it holds.
    if (state == 9)
        return true;
    // Without elements, only these four types count as empty.
    if (!h.HasElements())
        return state == 0 || state == 4 || state == 5 || state == 11;
    const std::uint8_t* first = h.FirstElement();
    const std::int32_t elements = h.GetObjectLength() - kPatternHeaderLength;
    const std::int32_t length = cadRecordLength(first);
    // An extrusion record with nothing after it does not count as content.
    if (cadRecordType(first) == kRecExtrusion && length == kExtrusionLength && elements == kExtrusionLength)
        return true;
    // The elements must be exactly two records of the first one's length, for example 80 bytes for
    // a first of 40. This also keeps the read of the second inside the object.
    if (cadRecordType(first) != kRecDataItem || elements != 2 * length || length < DataItemLayout::kText)
        return false;
    const std::uint8_t* second = first + length;
    auto kindOne = [](const std::uint8_t* e) {
        return cadRecordType(e) == kRecDataItem &&
               (cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F) == 1;
    };
    return kindOne(first) && kindOne(second);
}

void cadObjectDefaultHook(std::uint8_t* object) {
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        // Types 3 to 12 except 5 and 11 give the hook from the doubles at offsets 12 and 20. If
        // none is present, the hook stays as it was.
        if (type < 3 || type > 12 || type == 5 || type == 11)
            return true;
        tPatternHeader(object).Set(PatternLayout::kHookX, cadGet<double>(e, 12));
        tPatternHeader(object).Set(PatternLayout::kHookY, cadGet<double>(e, 20));
        return false;
    });
}
