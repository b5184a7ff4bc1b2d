/*
 * Builds a new point name from a stored one: action 0 puts the constant in front, 1 puts it
 * behind, and any other value removes it from both ends.
 */
#include "survey/points/name_constant.h"

#include <string>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"

namespace {

std::string Trimmed(const char* text) {
    std::string copy = text;
    return coreTrimStr(copy.data());
}

}  // namespace

void surveyApplyNameConstant(const char* stored, const char* constant, int action, char (&newName)[17]) {
    std::string name = Trimmed(stored);
    const std::string typed = constant;
    if (action == 0) {
        name = Trimmed(constant) + name;
    } else if (action == 1) {
        // Added untrimmed, so a leading blank stays: "P1" with " A" gives "P1 A".
        name += typed;
    } else {
        // Each end loses at most one copy: with "AB", "ABABxAB" becomes "ABx". An empty constant
        // changes nothing.
        if (name.size() >= typed.size() && name.ends_with(typed))
            name.resize(name.size() - typed.size());
        if (name.starts_with(typed))
            name.erase(0, typed.size());
    }
    // The copy trims and keeps the first 16 characters.
    dbfNameCopy(newName, name.c_str());
}
