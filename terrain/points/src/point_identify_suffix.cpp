/*
 * Cuts a point name at its first suffix character, then writes the new suffix at the end, leaving
 * room for the terminator.
 */
#include "point_identify_suffix.h"

#include <cstring>

#include "point_identify_state.h"

namespace {

constexpr std::size_t kNameChars = sizeof(SURVCOORD::name) - 1;

}  // namespace

void terrainApplySuffix(char (&name)[sizeof(SURVCOORD::name)], char suffix) {
    name[std::strcspn(name, kSuffixCharacters)] = '\0';
    const std::size_t length = std::strlen(name);
    const std::size_t at = length < kNameChars ? length : kNameChars - 1;
    name[at] = suffix;
    name[at + 1] = '\0';
}
