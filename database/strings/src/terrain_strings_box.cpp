/*
 * Fills a combo box with the project's terrain strings and selects the current one.
 * dbfTerrainStringsBox walks the numbered job defaults, opens each family's file and has AddFamily
 * list the string and its chain of first children, each item carrying the family's list number.
 * The texts gathered on the way set the dropped width, and FindName then looks for the current
 * name.
 */
#include "database/strings/terrain_strings_box.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/dropped_width.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "platform/ui/controls.h"

namespace {

constexpr int kMostStrings = 64;

// Adds the string and its first children while their headers are found.
void AddFamily(CComboBox* box, const char* name, int listNumber, FILE* file,
               std::vector<std::string>& texts) {
    STR_HEADER header{};
    if (!dbfGetStringHeader(name, &header, file))
        return;
    std::string indent;
    for (;;) {
        // A name may fill its whole field without a terminator, so the field's size bounds its
        // length.
        texts.push_back(indent + std::string(header.name, strnlen(header.name, sizeof header.name)));
        const int item = box->AddString(texts.back().c_str());
        box->SetItemData(item, static_cast<DWORD>(listNumber));
        // Copied out before the lookup overwrites header; the extra zero byte ends a name that
        // fills its field.
        char child[sizeof header.child1 + 1] = {};
        std::memcpy(child, header.child1, sizeof header.child1);
        if (child[0] == '\0' || !dbfGetStringHeader(child, &header, file))
            return;
        indent += "  ";
    }
}

// The item whose name, without its indent, is name; -1 when none.
int FindName(CComboBox* box, const char* name) {
    for (int i = 0; i < box->GetCount(); ++i) {
        std::string text;
        box->GetLBText(i, text);
        const std::size_t start = text.find_first_not_of(' ');
        if (start != std::string::npos && text.compare(start, std::string::npos, name) == 0)
            return i;
    }
    return -1;
}

}  // namespace

int dbfTerrainStringsBox(CComboBox* box, char* current) {
    std::vector<std::string> texts;
    for (int i = 1; i <= kMostStrings; ++i) {
        char key[16];
        char name[64];
        std::snprintf(key, sizeof key, "StrName%d", i);
        coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
        // The first empty entry ends the list: with StrName1 and StrName3 set but not StrName2,
        // only StrName1 is read.
        if (name[0] == '\0')
            break;
        char safe[64];
        char path[1024] = {};
        std::strcpy(safe, name);
        dbfTerrainStringsFileName(safe, path);
        if (FILE* file = std::fopen(path, "r+b")) {
            AddFamily(box, name, i, file, texts);
            std::fclose(file);
        }
    }
    // The list is wide enough for its longest, most indented name.
    box->SetDroppedWidth(static_cast<UINT>(DroppedListWidth(*box, texts, 0)));
    // Without a match the first item is selected, yet the caller still gets -1.
    const int found = FindName(box, current);
    box->SetCurSel(found >= 0 ? found : 0);
    return found;
}
