/*
 * Reads values out of connect strings made of key=value pieces separated by semicolons.
 * mapConnectValue and mapConnectDatabaseFile look for a key in its exact case and accept a last
 * piece without a semicolon; mapParseConnectString walks the pieces, ignores the case of keys and
 * writes only the outputs whose keys it meets.
 */
#include "map/database/map_connect_string.h"

#include <algorithm>
#include <cstdlib>

#include <strings.h>

namespace {

bool KeyIs(const std::string& key, const char* name) {
    return strcasecmp(key.c_str(), name) == 0;
}

// The first place the key begins a piece (the text's start or after a ";"),
// so that a value holding the key's text ("Database=/data/DBQ=1/x") is not
// taken for it.
std::size_t KeyAt(const std::string& connect, const char* key) {
    for (std::size_t at = connect.find(key); at != std::string::npos; at = connect.find(key, at + 1))
        if (at == 0 || connect[at - 1] == ';')
            return at;
    return std::string::npos;
}

}  // namespace

// The key brings its own "=". An absent key and an empty value both give an empty text.
std::string mapConnectValue(const std::string& connect, const char* key, std::size_t most) {
    const std::size_t at = KeyAt(connect, key);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + std::char_traits<char>::length(key);
    const std::size_t end = connect.find(';', start);
    // For "DSN=a;DBQ=/m/x" and "DBQ=", start is 10 and no semicolon follows, so 14 - 10 = 4
    // characters are taken, unless most is smaller.
    return connect.substr(start, std::min(end == std::string::npos ? connect.size() - start : end - start, most));
}

std::string mapConnectDatabaseFile(const std::string& connect) {
    constexpr std::size_t kMost = 259;
    // A DBQ piece wins even when its value is empty.
    return KeyAt(connect, "DBQ=") != std::string::npos ? mapConnectValue(connect, "DBQ=", kMost)
                                                     : mapConnectValue(connect, "Database=", kMost);
}

void mapParseConnectString(const std::string& connect, std::string& dsn, std::string& dbq, int* maxBufferSize) {
    std::size_t start = 0;
    // A last piece without its ";" is not looked at.
    for (std::size_t end = connect.find(';'); end != std::string::npos;
         start = end + 1, end = connect.find(';', start)) {
        const std::string piece = connect.substr(start, end - start);
        // Split at the first "=", so that a value may hold others.
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = piece.substr(0, equals);
        const std::string value = piece.substr(equals + 1);
        // Later pieces overwrite earlier ones: "DBQ=a;Database=b;" leaves b in dbq.
        if (KeyIs(key, "DSN"))
            dsn = value;
        else if (KeyIs(key, "DBQ") || KeyIs(key, "Database"))
            dbq = value;
        else if (KeyIs(key, "MaxBufferSize") && maxBufferSize != nullptr)
            *maxBufferSize = std::atoi(value.c_str());
    }
}
