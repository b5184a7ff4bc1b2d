#pragma once
// The variables of text macros: numbers and strings by name. A name is
// upper-cased and cut by macVariableName; a name holding '$' makes a string
// variable, any other a number, and a variable keeps its kind.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "cad/base/cad_export.h"

// Most variables one execution level holds; making one more is refused.
inline constexpr int kMaxMacroVariables = 10000;

// The normalised form of a variable name: upper case, cut before the first
// character that is not a letter, digit, '_' or '$', or before a '_' or '$'
// that directly follows a '$' (A$B stays A$B, A$$ is A$, X1+2 is X1).
CAD_EXPORT std::string macVariableName(const char* name);

class CAD_EXPORT CVariable {
public:
    enum Kind : std::uint8_t { kNumber = 0, kString = 1 };

    explicit CVariable(Kind kind) : m_kind(kind) {}
    Kind GetKind() const { return m_kind; }
    double number = 0;
    std::string text;

private:
    Kind m_kind;
};

class CAD_EXPORT tVariableMap {
public:
    // 1 when the variable existed, 0 when it was made, -1 when the map is full.
    int SetNumber(const char* name, double value);
    int SetString(const char* name, const char* value);
    // 0 when found, -1 when absent (value 0 or empty text).
    int GetNumber(const char* name, double& value) const;
    int GetString(const char* name, std::string& value) const;
    int Count() const { return static_cast<int>(m_variables.size()); }
    void FreeAll() { m_variables.clear(); }

private:
    // The variable of the normalised name, made when missing; null when full.
    CVariable* Obtain(const std::string& key, bool& existed);
    const CVariable* Find(const char* name) const;

    std::unordered_map<std::string, CVariable> m_variables;
};
