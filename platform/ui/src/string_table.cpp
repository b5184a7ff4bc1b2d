#include "platform/ui/string_table.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace {

struct StringTable {
    std::mutex lock;
    std::map<UINT, std::string> strings;
};

StringTable& Table() {
    static StringTable table;
    return table;
}

}  // namespace

void AfxRegisterString(UINT id, LPCSTR text) {
    StringTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    table.strings[id] = text != nullptr ? text : "";
}

bool AfxLoadString(UINT id, std::string& text) {
    StringTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.strings.find(id);
    text = found != table.strings.end() ? found->second : std::string();
    return found != table.strings.end();
}

int AfxLoadString(UINT id, LPSTR buffer, UINT maxCount) {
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
