#pragma once
// What a whole site DXF writer puts in its file, written into memory.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/site/site_dxf_writer.h"

template <class Write>
std::string WrittenBy(Write write, int sign = 0) {
    char* data = nullptr;
    std::size_t size = 0;
    FILE* file = ::open_memstream(&data, &size);
    {
        tSiteDxfWriter out(file, sign);
        write(out);
    }
    std::fclose(file);
    std::string text(data, size);
    std::free(data);
    return text;
}
