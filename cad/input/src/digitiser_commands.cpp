/*
 * Keeps one command string per digitiser button for the life of the process; an index out of range
 * is ignored when setting and reads back as an empty string.
 */
#include "cad/input/digitiser_commands.h"

#include <array>

namespace {

std::array<std::string, kDigitiserButtons>& Commands() {
    static std::array<std::string, kDigitiserButtons> commands;
    return commands;
}

bool IsButton(int index) {
    return index >= 0 && index < kDigitiserButtons;
}

}  // namespace

void cadAddDigitiserCommand(int index, const char* command) {
    // A null command empties the button's slot.
    if (IsButton(index))
        Commands()[static_cast<std::size_t>(index)] = command != nullptr ? command : "";
}

void cadClearDigitiserCommands() {
    Commands().fill(std::string());
}

std::string cadDigitiserCommand(int index) {
    return IsButton(index) ? Commands()[static_cast<std::size_t>(index)] : std::string();
}
