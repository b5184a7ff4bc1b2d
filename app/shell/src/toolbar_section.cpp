#include "toolbar_section.h"

#include <strings.h>

#include <optional>

#include "shell/menu_tokens.h"
#include "shell/shell_helpers.h"

namespace {

constexpr int kLineSize = 256;  // a line holds at most 255 characters
constexpr int kTokenSize = 64;  // tokens of at most 63 characters

bool Is(const char* token, const char* keyword) {
    return strcasecmp(token, keyword) == 0;
}

void ReadStyle(const char* rest, tToolbarSection& section) {
    char word[kTokenSize];
    bool quoted = false;
    while (rest != nullptr && (rest = MenuNextToken(rest, word, kTokenSize, &quoted)) != nullptr) {
        if (Is(word, "HIDE"))
            section.hidden = true;
        else if (Is(word, "FLOAT"))
            section.dockSide = kDockFloat;
        else if (Is(word, "TOP"))
            section.dockSide = kDockTop;
        else if (Is(word, "LEFT"))
            section.dockSide = kDockLeft;
        else if (Is(word, "BOTTOM"))
            section.dockSide = kDockBottom;
        else if (Is(word, "RIGHT"))
            section.dockSide = kDockRight;
        else if (Is(word, "HIDEONCLICK"))
            section.hideOnClick = true;
        else if (Is(word, "SQUARE"))
            section.square = true;
        else if (Is(word, "FLAT"))
            section.flat = true;
        else if (Is(word, "GROUP"))
            section.group = true;
    }
}

// The bitmap name and up to three brace fields, each read only when the one
// before it was found; a button without its two commands is a bad item.
tToolbarItem ReadButton(const char* rest, int lineNumber, const char* fileName) {
    tToolbarItem button;
    button.line = lineNumber;
    char bitmap[kTokenSize] = "";
    bool quoted = false;
    const char* at = rest != nullptr ? MenuNextToken(rest, bitmap, kTokenSize, &quoted) : nullptr;
    button.bitmap = bitmap;
    std::string* fields[] = {&button.command, &button.secondCommand, &button.prompt};
    int found = 0;
    for (std::string* field : fields) {
        std::optional<std::string> holder;
        at = MenuBraceField(at, holder, fileName, lineNumber);
        if (holder)
            *field = *holder;
        if (at == nullptr)
            break;
        ++found;
    }
    if (found < 2)
        WarningMessage("Bad menu item on line %d of menu file '%s'", lineNumber, fileName);
    return button;
}

}  // namespace

tToolbarSection ReadToolbarSection(std::FILE* file, const std::string& name, int& lineNumber,
                                   const char* fileName) {
    tToolbarSection section;
    section.name = name;
    int level = 0;
    char line[kLineSize];
    while (std::fgets(line, kLineSize, file) != nullptr) {
        ++lineNumber;
        char keyword[kTokenSize];
        bool quoted = false;
        const char* rest = MenuNextToken(line, keyword, kTokenSize, &quoted);
        if (keyword[0] == '\0')
            continue;
        if (Is(keyword, "STYLE")) {
            ReadStyle(rest, section);
        } else if (Is(keyword, "BEGIN")) {
            ++level;
            section.begun = true;
            section.items.clear();
        } else if (Is(keyword, "END")) {
            if (--level <= 0) {
                section.ended = true;
                return section;
            }
        } else if (Is(keyword, "BUTTON") || Is(keyword, "SEPARATOR") || Is(keyword, "WRAPBUTTON")) {
            if (!section.begun) {
                WarningMessage("Bad menu item on line %d of menu file '%s'", lineNumber, fileName);
            } else if (Is(keyword, "BUTTON")) {
                section.items.push_back(ReadButton(rest, lineNumber, fileName));
            } else {
                const auto kind =
                    Is(keyword, "SEPARATOR") ? tToolbarItem::Kind::separator : tToolbarItem::Kind::wrap;
                section.items.push_back({kind, lineNumber});
            }
        }
    }
    if (level > 0)
        WarningMessage("menu file %s has unbalanced BEGIN and ENDS", fileName);
    return section;
}
