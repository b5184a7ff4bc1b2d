// The bytes as a pipe database's table, opened checked as the sheet opens it
// (`CPipeDbTable::Open(1)`) and read whole in name order (`Read`, the ends
// told readable only when each reads as a finite number), then
// opened as it is as the crossing search opens it and walked as links
// (`NextLinkRecord`). A refused table is left exactly as it was and the
// refusal names the file; an accepted one was either left as it was or
// upgraded with its old bytes kept beside it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/network/link_records.h"
#include "database/network/pipe_db.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace {

bool NamedInABox(const char* file) {
    for (const ModalRecord& record : uiModalRecords())
        if (record.text.find(file) != std::string::npos)
            return true;
    return false;
}

void ReadWhole(CPipeDbTable& table) {
    const long count = dfile4recCount(table.Table());
    long seen = 0;
    for (int at = d4top(table.Table()); at == r4success; at = d4skip(table.Table(), 1)) {
        PipeDbRecord pipe;
        if (table.Read(pipe) != 1 || std::strlen(pipe.name) > 24 || std::strlen(pipe.type) > 24 ||
            ++seen > count)
            std::abort();
        // Ends read as numbers are places a crossing can be found at.
        if (table.EndsReadable() && !(std::isfinite(pipe.y1) && std::isfinite(pipe.x1) &&
                                      std::isfinite(pipe.y2) && std::isfinite(pipe.x2)))
            std::abort();
    }
}

void WalkLinks(CPipeDbTable& table) {
    const long count = dfile4recCount(table.Table());
    long seen = 0;
    LinkRecord link;
    for (bool more = table.NextLinkRecord(link, true); more; more = table.NextLinkRecord(link, false)) {
        if (++seen > count || link.number < 1 || (std::isfinite(link.length) && link.length < 0))
            std::abort();
        // A pipe without length has no slope.
        if (link.length == 0 && link.slope != 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("input.dbf", data, size);
    for (const char* other : {"input.mdx", "input.DBB", "input~new.dbf", "input~new.mdx"})
        std::remove(tvfuzz::PathOf(other).c_str());
    uiClearAnswers();
    {
        CPipeDbTable table(path.c_str(), "Fuzz");
        if (table.Open(1) == 1) {
            ReadWhole(table);
            table.Close();
            if (!tvfuzz::FileHolds(path, data, size) &&
                !tvfuzz::FileHolds(tvfuzz::PathOf("input.DBB"), data, size))
                std::abort();
        } else if (!tvfuzz::FileHolds(path, data, size) ||
                   (table.LastError().find("input") == std::string::npos && !NamedInABox("input"))) {
            std::abort();
        }
    }
    {
        CPipeDbTable table(path.c_str(), "Fuzz");
        if (table.Open(0) == 1)
            WalkLinks(table);
    }
    uiClearAnswers();
    return 0;
}
