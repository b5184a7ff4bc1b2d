/*
 * Keeps the program's strings by id behind one lock and looks them up, falling back to a few
 * built-in texts for ids the program has not registered. The buffer lookup goes through the string
 * lookup, which takes the lock itself.
 */
#include "platform/ui/string_table.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/control_bar.h"

namespace {

struct StringTable {
    std::mutex lock;
    std::map<UINT, std::string> strings;
};

// Built on the first call, so a string can be registered even while other statics are still being
// set up.
StringTable& Table() {
    static StringTable table;
    return table;
}

// The class library's own strings: the idle prompt and the keyboard panes,
// there unless the program gives its own.
const char* LibraryString(UINT id) {
    switch (id) {
        case AFX_IDS_IDLEMESSAGE:
            return "Ready";
        case ID_INDICATOR_CAPS:
            return "CAP";
        case ID_INDICATOR_NUM:
            return "NUM";
        case ID_INDICATOR_SCRL:
            return "SCRL";
        default:
            return nullptr;
    }
}

}  // namespace

void AfxRegisterString(UINT id, LPCSTR text) {
    StringTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    table.strings[id] = text != nullptr ? text : "";
}

// A registered string wins over a built-in one even when it is empty: an id registered with null
// is found and gives "". A miss empties text and returns false.
bool AfxLoadString(UINT id, std::string& text) {
    StringTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.strings.find(id);
    if (found != table.strings.end()) {
        text = found->second;
        return true;
    }
    const char* library = LibraryString(id);
    text = library != nullptr ? library : "";
    return library != nullptr;
}

int AfxLoadString(UINT id, LPSTR buffer, UINT maxCount) {
    // maxCount includes the terminator, so "Ready" with maxCount 4 gives "Rea" and returns 3. Zero
    // has to leave here, as maxCount - 1 would wrap around.
    if (buffer == nullptr || maxCount == 0) {
        return 0;
    }
    std::string text;
    AfxLoadString(id, text);
    const std::size_t count = std::min<std::size_t>(text.size(), maxCount - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}
