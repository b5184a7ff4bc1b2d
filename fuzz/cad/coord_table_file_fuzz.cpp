// A coordinate table's text file read (cadParseCoordTableText). What is read
// must write back and read again to the same titles, identifiers and
// comments, and never hold more entries than the text has lines.
#include <cstdlib>
#include <string>

#include "cad/window/coord_table_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tCoordTableFile table;
    if (!cadParseCoordTableText(text, table))
        return 0;
    std::size_t lines = 1;
    for (char c : text)
        lines += c == '\n' || c == '\r';
    if (table.entries.size() >= lines)
        std::abort();
    tCoordTableFile again;
    if (!cadParseCoordTableText(cadCoordTableText(table, 3), again) || again.titles != table.titles ||
        again.entries.size() != table.entries.size())
        std::abort();
    for (std::size_t i = 0; i < table.entries.size(); ++i)
        if (again.entries[i].identifier != table.entries[i].identifier ||
            again.entries[i].comment != table.entries[i].comment)
            std::abort();
    return 0;
}
