#include "cad/macro/live_verbs.h"

#include <vector>

namespace {

// Made on first use: registrations run while the library loads, in any order.
std::vector<tLiveVerb>& Registered() {
    static std::vector<tLiveVerb> verbs;
    return verbs;
}

}  // namespace

std::span<const tLiveVerb> cadLiveVerbs() {
    return Registered();
}

tVerbRegistration::tVerbRegistration(std::initializer_list<tLiveVerb> verbs) {
    Registered().insert(Registered().end(), verbs.begin(), verbs.end());
}
