/*
 * Keeps a list of network stations without duplicate names and numbers the unknowns of the free
 * ones. The caller holds the array, the count and the next unknown number.
 */
#include "survey/adjustments/network_shared.h"

#include <algorithm>

namespace {

const NetworkStation* Find(int count, std::span<const NetworkStation> list, std::string_view name) {
    const auto listed = list.first(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0, list.size()));
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const NetworkStation& s) { return s.name == name; });
    return found == listed.end() ? nullptr : &*found;
}

}  // namespace

// Returns 0 when added, 1 when already listed, even in a full list, and -1 when there is no room.
// The count is passed by value, so the caller must raise it after a 0.
int surveyAddStation(int count, std::span<NetworkStation> list, std::string_view name, int free, int& unknown) {
    if (Find(count, list, name) != nullptr)
        return 1;
    if (count < 0 || static_cast<std::size_t>(count) >= list.size())
        return -1;
    NetworkStation& entry = list[static_cast<std::size_t>(count)];
    entry.name = std::string(name);
    entry.free = free;
    // A fixed station stores 0, which a free one may hold too, so surveyStationUnknown alone does
    // not tell them apart.
    entry.unknown = free != 0 ? unknown++ : 0;
    return 0;
}

int surveyStationIsFree(int count, std::span<const NetworkStation> list, std::string_view name) {
    const NetworkStation* s = Find(count, list, name);
    return s != nullptr ? s->free : 0;
}

int surveyStationUnknown(std::string_view name, int count, std::span<const NetworkStation> list) {
    const NetworkStation* s = Find(count, list, name);
    return s != nullptr ? s->unknown : -1;
}
