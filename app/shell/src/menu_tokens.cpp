/*
 * Cuts the lines of a menu file into words and brace fields, and turns key names, modifiers and
 * file paths into the values the loader needs. The scanning functions return the position behind
 * what they read, and that pointer feeds the next call; null means there is nothing more to read.
 * Null is accepted as input too, so calls can be chained without a test between them.
 */
#include "shell/menu_tokens.h"

#include <strings.h>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>

#include "cad/base/all_paths.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "shell/menu_file.h"
#include "shell/shell_helpers.h"

namespace {

bool IsBlank(char c) {
    // The cast matters: isspace is undefined for negative values, which a plain char above 127 can
    // have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

const char* SkipBlanks(const char* text) {
    while (*text != '\0' && IsBlank(*text))
        ++text;
    return text;
}

}  // namespace

// Reads one word, quoted or ending at a blank or comma, and skips one comma and the blanks behind
// it. The size must be at least 1. The buffer is emptied first, so it is a valid string even when
// null is returned, but quoted is then not written and callers set it beforehand. A word longer
// than size - 1 is cut there, and its remainder is read as the next word.
const char* MenuNextToken(const char* text, char* buffer, int size, bool* quoted) {
    buffer[0] = '\0';
    const char* p = text != nullptr ? SkipBlanks(text) : nullptr;
    if (p == nullptr || *p == '\0')
        return nullptr;
    int n = 0;
    const bool isQuoted = *p == '"';
    if (isQuoted) {
        ++p;
        while (*p != '\0' && *p != '"' && n < size - 1) {
            // Inside quotes a backslash and "?" stand for a quote character, since a plain one
            // would end the word.
            const bool escapedQuote = p[0] == '\\' && p[1] == '?';
            buffer[n++] = escapedQuote ? '"' : *p;
            p += escapedQuote ? 2 : 1;
        }
        if (*p == '"')
            ++p;
    } else {
        while (*p != '\0' && !IsBlank(*p) && *p != ',' && n < size - 1)
            buffer[n++] = *p++;
    }
    buffer[n] = '\0';
    if (quoted != nullptr)
        *quoted = isQuoted;
    if (*p == ',')
        ++p;
    return SkipBlanks(p);
}

// Takes the text between "{" and the next ";": from "{line;} {Draw a line;}" the holder gets
// "line", and the returned pointer leads to the second field. "{;}" sets an empty string, which
// callers accept as present.
const char* MenuBraceField(const char* text, std::optional<std::string>& holder, const char* fileName,
                           int line) {
    if (text == nullptr)
        return nullptr;
    // Happens only for non-null text; with null the holder keeps what it had.
    holder.reset();
    const char* open = std::strchr(text, '{');
    if (open == nullptr)
        return nullptr;
    const char* semicolon = std::strchr(open, ';');
    if (semicolon == nullptr) {
        WarningMessage("Missing semicolon on line %d in menu file '%s'", line, fileName);
        return nullptr;
    }
    try {
        holder.emplace(open + 1, semicolon);
    } catch (const std::bad_alloc&) {
        WarningMessage("Out of memory during menu construction");
        return nullptr;
    }
    // The holder is already set here, so null now means only that no further field can follow.
    const char* close = std::strchr(open, '}');
    return close != nullptr ? close + 1 : nullptr;
}

// Returns 0 for a name it does not know, which no entry uses as its code.
int LookupVirtualKey(const char* name) {
    struct Name {
        const char* name;
        int code;
    };
    static constexpr Name kNames[] = {
        {"VK_BACK", 8},        {"VK_TAB", 9},         {"VK_CLEAR", 12},     {"VK_RETURN", 13},
        {"VK_SHIFT", 16},      {"VK_CONTROL", 17},    {"VK_MENU", 18},      {"VK_PAUSE", 19},
        {"VK_CAPITAL", 20},    {"VK_ESCAPE", 27},     {"VK_SPACE", 32},     {"VK_PRIOR", 33},
        {"VK_NEXT", 34},       {"VK_END", 35},        {"VK_HOME", 36},      {"VK_LEFT", 37},
        {"VK_UP", 38},         {"VK_RIGHT", 39},      {"VK_DOWN", 40},      {"VK_SELECT", 41},
        {"VK_PRINT", 42},      {"VK_EXECUTE", 43},    {"VK_SNAPSHOT", 44},  {"VK_INSERT", 45},
        {"VK_DELETE", 46},     {"VK_HELP", 47},       {"VK_MULTIPLY", 106}, {"VK_ADD", 107},
        {"VK_SEPARATOR", 108}, {"VK_SUBTRACT", 109},  {"VK_DECIMAL", 110},  {"VK_DIVIDE", 111},
        {"VK_NUMLOCK", 144},   {"VK_SCROLL", 145},    {"VK_SLASH", 191},    {"VK_COMMA", 188},
        {"VK_PERIOD", 190},    {"VK_SEMICOLON", 186}, {"VK_QUOTE", 222},    {"VK_OPENBRC", 219},
        {"VK_CLOSEBRC", 221},  {"VK_MINUS", 189},     {"VK_EQUAL", 187},    {"VK_BACKSLASH", 220},
        {"VK_APOSTR", 192}};
    if (name == nullptr)
        return 0;
    for (const Name& entry : kNames)
        if (strcasecmp(name, entry.name) == 0)
            return entry.code;
    // The numbered families: VK_NUMPAD0 to VK_NUMPAD9 and VK_F1 to VK_F24.
    char* end = nullptr;
    if (strncasecmp(name, "VK_NUMPAD", 9) == 0 && std::isdigit(static_cast<unsigned char>(name[9])) &&
        name[10] == '\0')
        return 96 + (name[9] - '0');
    if (strncasecmp(name, "VK_F", 4) == 0 && std::isdigit(static_cast<unsigned char>(name[4])) &&
        name[4] != '0') {
        const long number = std::strtol(name + 4, &end, 10);
        // VK_F5 gives 111 + 5 = 116. The end test refuses trailing text such as VK_F5X, and VK_F25
        // is out of range.
        if (*end == '\0' && number >= 1 && number <= 24)
            return 111 + static_cast<int>(number);
    }
    return 0;
}

void ParseAcceleratorModifiers(AccellKeysItem& accelerator, const char* text, const char* fileName,
                               int line) {
    char word[80];
    // After the last word MenuNextToken still returns a pointer, to the empty rest, so that word
    // is handled before the next call returns null and ends the loop.
    for (const char* p = MenuNextToken(text, word, sizeof word, nullptr); p != nullptr && word[0] != '\0';
         p = MenuNextToken(p, word, sizeof word, nullptr)) {
        if (strcasecmp(word, "CONTROL") == 0)
            accelerator.control = 1;
        else if (strcasecmp(word, "SHIFT") == 0)
            accelerator.shift = 1;
        else if (strcasecmp(word, "ALT") == 0)
            accelerator.alt = 1;
        else
            WarningMessage("Unrecognized accelerator keyboard modifier '%s'\nin line %d of menu file %s",
                           word, line, fileName);
    }
}

namespace {

// A drive such as "C:" counts as well, so Joined puts no slash behind it: "C:" and "cad.mnu" give
// "C:cad.mnu", while "menus" and "cad.mnu" give "menus/cad.mnu".
bool EndsFolder(const std::string& path) {
    return !path.empty() && (winIsPathSeparator(path.back()) || path.back() == ':');
}

std::string Joined(const std::string& folder, const std::string& name) {
    return EndsFolder(folder) || folder.empty() ? folder + name : folder + "/" + name;
}

bool HoldsFolder(const char* path) {
    return std::strchr(path, ':') != nullptr || std::strchr(path, '\\') != nullptr ||
           std::strchr(path, '/') != nullptr;
}

}  // namespace

// Rewrites path in place, so the buffer must hold MAX_PATH characters. A bare name goes into the
// given folder, and a folder that is not a full one is itself placed under the user folder:
// "cad.mnu" with "menus" becomes "menus/cad.mnu" below it.
void ResolveMenuPath(char* path, const char* folder) {
    const AllPaths* paths = GetAllPaths();
    std::string resolved;
    // Tested before HoldsFolder, because "./cad.mnu" has a slash and would otherwise be left
    // unchanged.
    if (path[0] == '.') {
        const std::string rest = std::strlen(path) >= 2 ? path + 2 : "";
        resolved = Joined(paths->userFolder, rest);
        // The user's own copy comes first; the program folder is the fallback and is not checked
        // for the file.
        if (!FileExists(winLocalPath(resolved).c_str()))
            resolved = Joined(paths->programFolder, rest);
    } else if (HoldsFolder(path) || std::strcmp(path, "<CANCEL>") == 0) {
        return;
    } else {
        const std::string given = folder != nullptr ? folder : "";
        const bool blank = given.empty() || given == " ";
        resolved = blank ? std::string(path) : Joined(given, path);
        // Reading given[0] is valid even when given is empty: a std::string then yields its
        // terminator.
        const bool fullFolder = given.find(':') != std::string::npos || winIsPathSeparator(given[0]);
        if (blank || !fullFolder)
            resolved = Joined(paths->userFolder, resolved);
    }
    CopyLimited(path, resolved.c_str(), MAX_PATH - 1);
}
