// The order of a collection's crossings: by offset, grouped by the route
// node they were found on, and offsets taken from the other end of a link.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/string_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/link_records.h"
#include "database/network/net_records.h"
#include "database/points/database_app.h"
#include "database/points/network_tables.h"
#include "platform/xbase/xbase.h"

namespace {

std::vector<CrossEle*> Elements(UI_LIST* list) {
    std::vector<CrossEle*> elements;
    if (list == nullptr)
        return elements;
    elements.reserve(list->Count());
    for (UI_ELEMENT* e = list->First(); e != nullptr; e = e->Next())
        elements.push_back(static_cast<CrossEle*>(e));
    return elements;
}

// Puts the values of elements first + order[k] at first + k, moving each
// once: a crossing's values are large, its place small.
void Permute(const std::vector<CrossEle*>& elements, std::size_t first,
             const std::vector<std::size_t>& order) {
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == start)
            continue;
        const CrossEleValues kept = *elements[first + start];
        std::size_t at = start;
        while (order[at] != start) {
            static_cast<CrossEleValues&>(*elements[first + at]) = *elements[first + order[at]];
            placed[at] = true;
            at = order[at];
        }
        static_cast<CrossEleValues&>(*elements[first + at]) = kept;
        placed[at] = true;
    }
}

// The order of the places by offset, equal offsets keeping theirs.
void SortPlaces(const std::vector<CrossEle*>& elements, std::size_t first, std::vector<std::size_t>& places,
                std::size_t from, std::size_t to) {
    std::stable_sort(places.begin() + static_cast<std::ptrdiff_t>(from),
                     places.begin() + static_cast<std::ptrdiff_t>(to), [&](std::size_t a, std::size_t b) {
                         return elements[first + a]->offset < elements[first + b]->offset;
                     });
}

// The values of elements first..last put in offset order.
void SortValues(const std::vector<CrossEle*>& elements, std::size_t first, std::size_t last) {
    std::vector<std::size_t> order(last - first + 1);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    SortPlaces(elements, first, order, 0, order.size());
    Permute(elements, first, order);
}

// A reversed offset: from the other end of a link of that length.
double Reversed(double length, double offset) {
    const double reversed = length - offset;
    return reversed > 1e-12 ? reversed : 0.0;
}

void ReverseNetworkOffsets(UI_LIST* list, DATA4St* table, bool open) {
    if (!open || table == nullptr)
        return;
    struct Link {
        bool found = false;
        std::string nextNode;
        double length = 0;
    };
    std::unordered_map<std::string, Link> links;
    const long kept = d4recNo(table);
    for (CrossEle* c : Elements(list)) {
        auto [at, added] = links.try_emplace(c->reference);
        Link& link = at->second;
        if (added) {
            const long record = netFindNode(table, c->reference);
            if (record != 0) {
                d4go(table, record);
                char next[65] = "";
                netGetString(table, "NEXT_NODE", next, 1);
                link = {true, next, netGetDouble(table, "LENGTH")};
            }
        }
        if (!link.found || link.nextNode.empty())
            continue;
        coreStrncpy(c->reference, link.nextNode.c_str(), sizeof c->reference);
        c->offset = Reversed(link.length, c->offset);
    }
    netGoRecord(table, kept);
}

}  // namespace

void CPipeCrossing::SortByOffset(UI_LIST* list, int first, int last) {
    const std::vector<CrossEle*> elements = Elements(list);
    const int count = static_cast<int>(elements.size());
    if (last == 0 || last >= count)
        last = count - 1;
    first = std::max(first, 0);
    if (first < last)
        SortValues(elements, static_cast<std::size_t>(first), static_cast<std::size_t>(last));
}

// As a group is pulled together behind its first element, the later ones
// come in reverse (each goes directly behind the first), ahead of those
// that already followed it; then the group is put in offset order. A
// group of one is left as it is.
void CPipeCrossing::GroupByNode(UI_LIST* list) {
    const std::vector<CrossEle*> elements = Elements(list);
    const std::size_t count = elements.size();
    std::unordered_map<std::string, std::vector<std::size_t>> byReference;
    std::vector<const std::vector<std::size_t>*> groups;  // in order of first appearance
    for (std::size_t i = 0; i < count; ++i) {
        auto [at, added] = byReference.try_emplace(elements[i]->reference);
        at->second.push_back(i);
        if (added)
            groups.push_back(&at->second);
    }
    // Those not yet grouped, as a chain in list order.
    std::vector<std::size_t> next(count + 1), previous(count + 1);
    const std::size_t head = count;
    for (std::size_t i = 0; i < count; ++i) {
        next[i] = i + 1 < count ? i + 1 : head;
        previous[i] = i > 0 ? i - 1 : head;
    }
    next[head] = count > 0 ? 0 : head;
    previous[head] = count > 0 ? count - 1 : head;
    std::vector<std::size_t> ordered;
    ordered.reserve(count);
    for (const std::vector<std::size_t>* group : groups) {
        const std::size_t leader = group->front();
        // Those already following the leader stay behind it.
        std::size_t following = 0;
        for (std::size_t at = next[leader];
             at != head && std::strcmp(elements[at]->reference, elements[leader]->reference) == 0;
             at = next[at])
            ++following;
        const std::size_t start = ordered.size();
        ordered.push_back(leader);
        for (std::size_t k = group->size(); k-- > 1 + following;)
            ordered.push_back((*group)[k]);
        for (std::size_t k = 1; k <= following; ++k)
            ordered.push_back((*group)[k]);
        for (std::size_t at : *group) {
            next[previous[at]] = next[at];
            previous[next[at]] = previous[at];
        }
        if (group->size() > 1)
            SortPlaces(elements, 0, ordered, start, ordered.size());
    }
    Permute(elements, 0, ordered);
}

void CPipeCrossing::ReverseSewerOffsets(UI_LIST* list) {
    ReverseNetworkOffsets(list, dbfSewerTable(), dbfSewerIsOpen() != 0);
}

void CPipeCrossing::ReverseStormOffsets(UI_LIST* list) {
    ReverseNetworkOffsets(list, dbfStormTable(), dbfStormIsOpen() != 0);
}

void CPipeCrossing::ReverseWaterOffsets(UI_LIST* list) {
    struct Link {
        std::string nextNode;
        double horizontalLength = 0;
    };
    // The first long-section link of each node, read once. A pipe drawn in
    // pieces (links one after another of the same nodes) is as long as
    // they are together, as its crossings' offsets run on over them.
    std::unordered_map<std::string, Link> links;
    LinkRecord record, previous;
    Link* pipe = nullptr;
    char text[] = "LongSection";
    for (bool first = true; dbfFlowmereGetRecord(nullptr, record, first, text, nullptr); first = false) {
        const double horizontal = record.length * std::cos(std::fabs(std::atan(record.slope)));
        const bool samePipe = !first && std::strcmp(record.node, previous.node) == 0 &&
                              std::strcmp(record.nextNode, previous.nextNode) == 0;
        if (!samePipe) {
            const auto [at, added] = links.try_emplace(record.node, Link{record.nextNode, 0});
            pipe = added ? &at->second : nullptr;
        }
        if (pipe != nullptr)
            pipe->horizontalLength += horizontal;
        previous = record;
        record = LinkRecord{};
    }
    for (CrossEle* c : Elements(list)) {
        const auto at = links.find(c->reference);
        if (at == links.end() || at->second.nextNode.empty())
            continue;
        coreStrncpy(c->reference, at->second.nextNode.c_str(), sizeof c->reference);
        c->offset = Reversed(at->second.horizontalLength, c->offset);
    }
}
