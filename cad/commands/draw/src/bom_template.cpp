// Reading a bill-of-materials template: one attribute a line, five tokens of
// the command-line syntax (name, value kind, width, decimals, default).

#include <strings.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <new>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/draw/bom.h"
#include "cad/macro/next_token.h"
#include "cad/store/record_types.h"
#include "platform/win/paths.h"

namespace {

constexpr int kValueKindLength = 9;

// One line of the file without its line end (CR LF or LF), at most
// kBomTemplateLineLength characters kept; false at the end of the file.
bool ReadTemplateLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file))
        if (line.size() < static_cast<std::size_t>(kBomTemplateLineLength))
            line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// The whole number a token holds; false for anything else, or beyond 32 bits.
bool WholeNumber(const std::string& token, std::int32_t& value) {
    const char* first = token.c_str();
    if (*first == '+')
        ++first;
    const char* last = token.c_str() + token.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

// The next token of the line, cut to limit characters; false when there is none.
bool NextToken(const char*& rest, std::string& token, int limit) {
    char buffer[kBomTemplateLineLength + 1];
    std::int16_t quoted = 0;
    rest = cadNextToken(rest, buffer, sizeof buffer, &quoted);
    token = buffer;
    if (token.size() > static_cast<std::size_t>(limit))
        token.resize(static_cast<std::size_t>(limit));
    return rest != nullptr && !token.empty();
}

// The attribute of a template line; false for a bad line.
bool ParseAttribute(const std::string& text, tBomAttribute& a) {
    const char* rest = text.c_str();
    std::string kind, width, decimals;
    if (!NextToken(rest, a.name, kBomNameLength) || !NextToken(rest, kind, kValueKindLength))
        return false;
    // The width makes the columns and the cut of the values: one that is not
    // a positive number is as bad as a missing one.
    if (!NextToken(rest, width, kBomTemplateLineLength) || !WholeNumber(width, a.width) || a.width <= 0)
        return false;
    a.decimals = 0;
    if (NextToken(rest, decimals, kBomTemplateLineLength) && !WholeNumber(decimals, a.decimals))
        a.decimals = 0;
    if (!NextToken(rest, a.defaultValue, kBomDefaultLength))
        a.defaultValue.clear();
    for (char& c : a.name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    a.numeric = kind[0] == 'N' || kind[0] == 'n' ? 1 : 0;
    a.kind = strncasecmp(a.name.c_str(), "OBJ_", 4) == 0 ? 0 : kRecDataItem;
    a.value.clear();
    return true;
}

// An empty text with room for size characters; false when they cannot be had.
bool Reserve(std::string& text, std::int64_t size) {
    try {
        text.clear();
        text.reserve(static_cast<std::size_t>(size));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

int tBomJob::ReadTemplate() {
    const std::string path = winLocalPath(templatePath);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        cadWarningBox(nullptr, "Cant open template file %s", templatePath.c_str());
        return -1;
    }
    attributes.clear();
    lineLength = 0;
    std::string text;
    bool failed = false;
    try {
        for (int number = 1; ReadTemplateLine(file, text); ++number) {
            tBomAttribute a;
            if (!ParseAttribute(text, a)) {
                cadWarningBox(nullptr, "Bad line %d in template file %s", number, templatePath.c_str());
                continue;
            }
            lineLength += a.width;
            attributes.push_back(std::move(a));
        }
    } catch (const std::bad_alloc&) {
        cadLowMemoryBox("Reading BOM Template");
        failed = true;
    }
    std::fclose(file);
    if (failed)
        return -1;
    bool data = false;
    for (const tBomAttribute& a : attributes)
        data |= a.kind == kRecDataItem;
    if (!data) {
        cadWarningBox(nullptr, "No Data Attributes in template file %s", templatePath.c_str());
        return -1;
    }
    // Room for a whole fixed-width line and, with a field's separator each, a
    // separated one; quoting grows it as needed. The widths come from the
    // file: a line beyond any text file's reason is refused before it is had.
    const std::int64_t room = lineLength + static_cast<std::int64_t>(attributes.size()) + 2;
    if (room > kBomLineLimit || !Reserve(line, room)) {
        cadLowMemoryBox("Reading BOM Template");
        return -1;
    }
    return 0;
}

tBomJob& tBomJob::Init(tCadEngine& cadWindow) {
    templatePath.clear();
    outputPath.clear();
    attributes = {};
    line = {};
    lineLength = 0;
    separator = kBomComma;
    fieldNames = 0;
    output = nullptr;
    writeFailed = false;
    itemCount = 0;
    window = &cadWindow;
    return *this;
}

void tBomJob::Free() {
    if (attributes.capacity() != 0)
        std::vector<tBomAttribute>().swap(attributes);
    if (line.capacity() != 0)
        std::string().swap(line);
}
