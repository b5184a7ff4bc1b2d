/*
 * Finds the first element of a document that a caller's test accepts. Search runs for the objects
 * the pattern walk reaches, taking the test and leaving its result through the walk's data
 * pointer. A match ends the element loop and then sets continueCode to stop the walk.
 */
#include "cad/edit/element_search.h"

#include "cad/store/drawing_document.h"
#include "cad/store/record_stream.h"

namespace {

struct tSearch {
    const std::function<bool(std::uint8_t*, std::uint8_t*)>* accepts = nullptr;
    tElementFound found;
};

void Search(tPatternWalk* walk) {
    auto& search = *static_cast<tSearch*>(walk->data);
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (!(*search.accepts)(walk->object, e))
            return true;
        search.found = {walk->object, e};
        return false;
    });
    if (search.found.element != nullptr)
        walk->continueCode = -1;
}

}  // namespace

// The walk comes by value, so pointing data at the local search leaves the caller's record alone.
// With no match the result's element is null.
tElementFound cadFindFirstElement(tDrawingDocument& document, tPatternWalk walk,
                                  const std::function<bool(std::uint8_t*, std::uint8_t*)>& accepts) {
    tSearch search;
    search.accepts = &accepts;
    walk.data = &search;
    document.ForEachPattern(Search, &walk);
    return search.found;
}
