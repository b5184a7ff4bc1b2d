// READ, READLN and WRITE: lines of a macro data file into macro variables
// and out of them.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/next_token.h"
#include "macro_file_verbs.h"

namespace {

// Longest field of a line a text macro takes.
constexpr int kTextFieldSize = 4000;
// Longest item of a WRITE list.
constexpr int kWriteItemSize = 80;
// Longest line WRITE puts out, before its newline.
constexpr std::size_t kLongestWrittenLine = 64998;

constexpr const char* kNoText = "<NULL>";
constexpr const char* kNoNumber = "-99.e9";

bool IsStringName(const std::string& name) {
    return name.find('$') != std::string::npos;
}

// A field into a text-macro variable; a missing field gives the end-of-data value.
void StoreField(const std::string& name, const char* field) {
    if (IsStringName(name))
        macSetStringVar(name.c_str(), field != nullptr ? field : kNoText);
    else
        macSetNumericVar(name.c_str(), std::atof(field != nullptr ? field : kNoNumber));
}

}  // namespace

std::int32_t cadMacroReadFields(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "read");
    if (file == nullptr)
        return -1;
    std::string line;
    const bool read = macReadDataLine(*file, line);
    const char* rest = read ? line.c_str() : nullptr;
    for (std::string name = macNextListedName(); !name.empty(); name = macNextListedName()) {
        char field[kTextFieldSize];
        rest = rest != nullptr ? cadNextToken(rest, field, kTextFieldSize, nullptr) : nullptr;
        StoreField(name, rest != nullptr ? field : nullptr);
    }
    return read ? 0 : -2;
}

std::int32_t cadMacroReadLine(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "read");
    if (file == nullptr)
        return -1;
    std::string line;
    const bool read = macReadDataLine(*file, line);
    const std::string name = macNextListedName();
    if (!name.empty())
        macSetStringVar(name.c_str(), read ? line.c_str() : kNoText);
    return 0;
}

std::int32_t cadMacroWriteLine(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "write");
    if (file == nullptr)
        return -1;
    std::string out;
    const char*& pos = cadMacroState().TextPos;
    while (pos != nullptr && *pos != '\0') {
        char item[kWriteItemSize];
        std::int16_t quoted = 0;
        const char* next = cadNextToken(pos, item, kWriteItemSize, &quoted);
        pos = next != nullptr ? next : pos + std::strlen(pos);
        if (next == nullptr)
            break;
        if (quoted != 0) {
            out += item;
        } else if (IsStringName(item)) {
            std::string text;
            macGetStringVar(item, text);
            out += text;
        } else {
            double value = 0;
            if (macGetNumericVar(item, value) == 0) {
                char text[400];  // the widest double in fixed notation
                std::snprintf(text, sizeof text, "%12.3lf", value);
                out += text;
            }
        }
    }
    if (out.size() > kLongestWrittenLine)
        out.resize(kLongestWrittenLine);
    return macWriteDataLine(*file, out);
}
