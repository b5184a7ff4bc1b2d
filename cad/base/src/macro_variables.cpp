/*
 * Stores macro variables under normalised names and converts between numbers and text on the way
 * in and out. The name alone fixes the kind: a key with a '$' holds text, any other a number, and
 * neither setter changes that. Setters go through Obtain, which makes a missing variable; getters
 * go through Find, which does not, and return -1 instead.
 */
#include "cad/base/macro_variables.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "cad/base/message_boxes.h"

namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::string FormatNumber(double value) {
    // 2.5 becomes "2.500" padded with blanks on the left to 12 characters; further decimals are
    // lost.
    char text[64];
    std::snprintf(text, sizeof text, "%12.3lf", value);
    return text;
}

}  // namespace

std::string macVariableName(const char* name) {
    std::string key;
    if (name == nullptr)
        return key;
    for (const char* p = name; *p != '\0' && IsNameCharacter(*p); ++p) {
        // A '$' followed by '_' or '$' ends the name, so "len$_x" gives "LEN$", while "a$b" goes
        // on to "A$B".
        if (!key.empty() && key.back() == '$' && (*p == '_' || *p == '$'))
            break;
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return key;
}

CVariable* tVariableMap::Obtain(const std::string& key, bool& existed) {
    const auto found = m_variables.find(key);
    existed = found != m_variables.end();
    if (existed)
        return &found->second;
    // The limit is tested after the search, so existing variables can still be set when the map is
    // full.
    if (Count() >= kMaxMacroVariables) {
        cadErrorBox("Too many macro variables (at most %d): %s not made", kMaxMacroVariables, key.c_str());
        return nullptr;
    }
    const auto kind = key.find('$') != std::string::npos ? CVariable::kString : CVariable::kNumber;
    return &m_variables.emplace(key, CVariable(kind)).first->second;
}

const CVariable* tVariableMap::Find(const char* name) const {
    const auto found = m_variables.find(macVariableName(name));
    return found == m_variables.end() ? nullptr : &found->second;
}

int tVariableMap::SetNumber(const char* name, double value) {
    bool existed = false;
    CVariable* variable = Obtain(macVariableName(name), existed);
    if (variable == nullptr)
        return -1;
    if (variable->GetKind() == CVariable::kString)
        variable->text = FormatNumber(value);
    else
        variable->number = value;
    // 1 tells that the variable was there before, 0 that this call made it.
    return existed ? 1 : 0;
}

int tVariableMap::SetString(const char* name, const char* value) {
    bool existed = false;
    CVariable* variable = Obtain(macVariableName(name), existed);
    if (variable == nullptr)
        return -1;
    if (value == nullptr)
        value = "";
    // Text set into a number variable goes through atof, so "12mm" stores 12 and text without a
    // leading number stores 0.
    if (variable->GetKind() == CVariable::kString)
        variable->text = value;
    else
        variable->number = std::atof(value);
    return existed ? 1 : 0;
}

int tVariableMap::GetNumber(const char* name, double& value) const {
    value = 0;
    const CVariable* variable = Find(name);
    if (variable == nullptr)
        return -1;
    value = variable->GetKind() == CVariable::kString ? std::atof(variable->text.c_str()) : variable->number;
    return 0;
}

int tVariableMap::GetString(const char* name, std::string& value) const {
    value.clear();
    const CVariable* variable = Find(name);
    if (variable == nullptr)
        return -1;
    value = variable->GetKind() == CVariable::kString ? variable->text : FormatNumber(variable->number);
    return 0;
}
