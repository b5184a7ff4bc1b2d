#pragma once
// The parts of an ODBC connect string ("ODBC;DSN=x;Database=y;...").

#include <cstddef>
#include <string>

// The text after the first key ("DSN=") that begins a piece, up to the next
// ";" or the end, at most most characters; empty when the key does not occur.
std::string mapConnectValue(const std::string& connect, const char* key, std::size_t most);
// The database file: "DBQ=" as Access's driver names it, else "Database="
// as the SQLite driver does; at most 259 characters.
std::string mapConnectDatabaseFile(const std::string& connect);
// Looks at each piece that a ";" ends and that holds "=": the keys DSN,
// DBQ or Database, and MaxBufferSize (any case) set their output; outputs of
// keys not found keep their values.
void mapParseConnectString(const std::string& connect, std::string& dsn, std::string& dbq, int* maxBufferSize);
