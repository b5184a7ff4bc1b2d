#include "map/database/map_connect_string.h"

#include <algorithm>
#include <cstdlib>

#include <strings.h>

namespace {

bool KeyIs(const std::string& key, const char* name) {
    return strcasecmp(key.c_str(), name) == 0;
}

}  // namespace

std::string mapConnectValue(const std::string& connect, const char* key, std::size_t most) {
    const std::size_t at = connect.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + std::char_traits<char>::length(key);
    const std::size_t end = connect.find(';', start);
    return connect.substr(start, std::min(end == std::string::npos ? connect.size() - start : end - start, most));
}

std::string mapConnectDatabaseFile(const std::string& connect) {
    constexpr std::size_t kMost = 259;
    return connect.find("DBQ=") != std::string::npos ? mapConnectValue(connect, "DBQ=", kMost)
                                                     : mapConnectValue(connect, "Database=", kMost);
}

void mapParseConnectString(const std::string& connect, std::string& dsn, std::string& dbq, int* maxBufferSize) {
    std::size_t start = 0;
    // A last piece without its ";" is not looked at.
    for (std::size_t end = connect.find(';'); end != std::string::npos;
         start = end + 1, end = connect.find(';', start)) {
        const std::string piece = connect.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = piece.substr(0, equals);
        const std::string value = piece.substr(equals + 1);
        if (KeyIs(key, "DSN"))
            dsn = value;
        else if (KeyIs(key, "DBQ") || KeyIs(key, "Database"))
            dbq = value;
        else if (KeyIs(key, "MaxBufferSize") && maxBufferSize != nullptr)
            *maxBufferSize = std::atoi(value.c_str());
    }
}
