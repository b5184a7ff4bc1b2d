#include "cad/base/system_status.h"

#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The table's "Name: value kB" lines, in bytes.
std::map<std::string, std::uint64_t> ReadMemInfo(const char* file) {
    std::map<std::string, std::uint64_t> values;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::istringstream rest(line.substr(colon + 1));
        std::uint64_t value = 0;
        std::string unit;
        if (!(rest >> value))
            continue;
        rest >> unit;
        values[line.substr(0, colon)] = unit == "kB" ? value * 1024 : value;
    }
    return values;
}

}  // namespace

bool cadMemoryStatus(std::uint64_t& availableVirtual, std::uint64_t& totalPageFile, const char* memInfoFile) {
    availableVirtual = 0;
    totalPageFile = 0;
    if (memInfoFile == nullptr)
        return false;
    auto values = ReadMemInfo(memInfoFile);
    if (values.count("MemTotal") == 0)
        return false;
    // Kernels before 3.14 give no estimate of what is available.
    const std::uint64_t available = values.count("MemAvailable") != 0
                                        ? values["MemAvailable"]
                                        : values["MemFree"] + values["Buffers"] + values["Cached"];
    availableVirtual = available + values["SwapFree"];
    totalPageFile = values["MemTotal"] + values["SwapTotal"];
    return true;
}

int cadGetHostName(char* name, int size) {
    if (name == nullptr || size <= 0)
        return 0;
    name[0] = '\0';
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        return 0;
    const std::size_t length = std::strlen(host);
    if (length == 0 || length >= static_cast<std::size_t>(size))
        return 0;
    std::memcpy(name, host, length + 1);
    return 1;
}
