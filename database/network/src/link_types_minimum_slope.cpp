// The minimum slope a link type's size set gives a link.

#include <string>

#include "database/network/link_types.h"
#include "link_types_section.h"

namespace {

constexpr double kDefaultMinimumSlope = 0.5;

// The field holding the minimum slope in a set of the kind; 0 for none.
std::size_t MinimumSlopeField(LinkKind kind) {
    switch (kind) {
        case kLinkPipe:
            return 4;
        case kLinkBox:
        case kLinkCustom:  // custom sets are laid out as box sets
            return 5;
        case kLinkPortal:
            return 7;
        default:
            return 0;
    }
}

}  // namespace

double netGetLinkMinimumSlope(TINIFile* settings, const char* name, int size1, int size2) {
    double slope = kDefaultMinimumSlope;
    netlinks::WalkNamedSections(settings, name, [&](const std::string& section) {
        const LinkKind kind = netlinks::KindOfType(netlinks::TypeOf(settings, section, "Pipe"));
        const std::size_t field = MinimumSlopeField(kind);
        if (field == 0)
            return true;
        const auto set = netlinks::SizedSet(settings, section, kind, size1, size2);
        if (!set)
            return false;
        if (!set->Text(field, std::string::npos).empty())
            slope = set->Double(field);
        return true;
    });
    return slope;
}
