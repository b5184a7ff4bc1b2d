/*
 * Turns a name into one of at most kNameMax letters, digits and "$_-|", logging the change and
 * returning -1, or returning 0 if the name was already right.
 */
#include "cad/base/name_correction.h"

#include "cad/base/cad_log.h"
#include "cad/base/text_trim.h"

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
           c == '_' || c == '-' || c == '|';
}

}  // namespace

int cadCorrectName(std::string& name, bool upper) {
    // Cutting comes before trimming, so blanks in front count towards kNameMax. With upper set,
    // "ab c" becomes "AB_C".
    std::string corrected = name.substr(0, kNameMax);
    cadTrimString(corrected);
    for (char& c : corrected) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (!IsNameCharacter(c))
            c = '_';
    }
    if (corrected.empty())
        corrected.push_back('_');
    if (corrected == name)
        return 0;
    cadLogRemark("REM  Name '%s' corrected to '%s'", name.c_str(), corrected.c_str());
    name = corrected;
    return -1;
}
