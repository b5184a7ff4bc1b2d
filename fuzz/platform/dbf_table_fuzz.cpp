// A dBASE table opened as the names table is: every record read field by
// field in record order, every field's tag built and walked, and a seek on
// each. A refused file and a table only read must stay as they were.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "platform/xbase/xbase.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the whole table in the selected order; a bounded number of steps.
void Walk(DATA4St* data, FIELD4St* const* fields, int count) {
    long steps = 0;
    for (int at = d4top(data); at == r4success && !d4eof(data) && steps < 4096;
         at = d4skip(data, 1), ++steps) {
        d4deleted(data);
        d4recNo(data);
        for (int i = 0; i < count; ++i) {
            if (std::strlen(f4str(fields[i])) > f4len(fields[i]))
                std::abort();  // a field runs past its width
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static CODE4 code;
    static bool started = code4initLow(&code, 6401, 1300) == r4success;
    if (!started)
        std::abort();
    const std::string path = tvfuzz::WriteInput("table.dbf", bytes, size);
    const std::string before = Bytes(path);
    DATA4St* data = d4open(&code, path.c_str());
    if (!data) {
        if (Bytes(path) != before)
            std::abort();  // a refused file was changed
        return 0;
    }
    // The names the seeds' tables use; a field is found by name only.
    const char* const names[] = {"NAME", "CODE", "TITLE", "AGE", "MEMBER"};
    FIELD4St* fields[std::size(names)];
    const char* found[std::size(names)];
    int count = 0;
    for (const char* name : names) {
        if (FIELD4St* field = d4field(data, name)) {
            found[count] = name;
            fields[count++] = field;
        }
    }
    Walk(data, fields, count);
    for (int i = 0; i < count; ++i) {
        d4tagSelect(data, d4tag(data, found[i]));
        Walk(data, fields, count);
        d4seek(data, "P1");
        d4skip(data, -1);
    }
    if (d4close(data) != r4success || Bytes(path) != before)
        std::abort();  // a table only read was changed
    return 0;
}
