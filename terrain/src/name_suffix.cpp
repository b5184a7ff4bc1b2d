/*
 * Moves a one-character suffix between the job's [Terrain] Suffix default and an edit field. In
 * the program '\0' stands for no suffix, while the stored text marks it with a lone comma.
 */
#include "name_suffix.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/ui/controls.h"

namespace {

constexpr int kSuffixKeySize = 4;

}  // namespace

char terrainReadSuffix() {
    char key[kSuffixKeySize] = {};
    coreGetJobDefault("Terrain", "Suffix", "a", key, kSuffixKeySize);
    return coreGetFieldChar(key, '\0', 1, ',');
}

void terrainShowSuffix(CEdit& field, char suffix) {
    field.LimitText(1);
    const char text[2] = {suffix, '\0'};
    field.SetWindowText(text);
}

char terrainTakeSuffix(const CEdit& field) {
    char text[8] = {};
    field.GetWindowText(text, sizeof text);
    const auto first = static_cast<unsigned char>(text[0]);
    // The comma is refused because it separates fields in the stored text. An empty edit field
    // leaves text[0] at 0, below 0x20, and so also gives '\0'.
    return first == ',' || first < 0x20 || first > 0x7e ? '\0' : text[0];
}

void terrainWriteSuffix(char suffix) {
    const char text[2] = {suffix != '\0' ? suffix : ',', '\0'};
    coreSetJobDefault("Terrain", "Suffix", text);
}
