#include "name_suffix.h"

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

constexpr int kSuffixKeySize = 4;

}  // namespace

// A point name's suffix is one printable ASCII character: a comma is none,
// and the first byte of a letter beyond ASCII would be half of it.
char terrainNameSuffix(char given) {
    const auto first = static_cast<unsigned char>(given);
    return first == ',' || first < 0x20 || first > 0x7e ? '\0' : given;
}

char terrainReadSuffix() {
    char key[kSuffixKeySize] = {};
    coreGetJobDefault("Terrain", "Suffix", "a", key, kSuffixKeySize);
    return terrainNameSuffix(coreGetFieldChar(key, '\0', 1, ','));
}

void terrainWriteSuffix(char suffix) {
    const char text[2] = {suffix != '\0' ? suffix : ',', '\0'};
    coreSetJobDefault("Terrain", "Suffix", text);
}
