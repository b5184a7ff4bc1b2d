#pragma once
// What the value entry dialogs make of a typed value. A string or LIKE value
// becomes an SQL literal: quotes the user put round it are the literal's own,
// every quote inside is doubled (O'Brien stays one value). A LIKE pattern
// with a range ("[a-c]") or "^", which SQLite's LIKE takes as plain
// characters, is rewritten as the GLOB pattern matching the same texts.

#include <string>

// "abc", "'abc" and "'abc'" give 'abc'; nothing typed gives ''.
std::string mapSqlStringValue(const std::string& typed);
// Quoted as a string, a "%" put last unless it ends in one; nothing typed
// gives ''.
std::string mapSqlLikeValue(const std::string& typed);
// Whether a LIKE literal holds a range or "^".
bool mapLikeNeedsGlob(const std::string& likeLiteral);
// The GLOB literal of a LIKE literal: "%" as "*", "_" as "?", letters in
// either case (LIKE ignores the case of ASCII letters, GLOB does not),
// ranges kept with their letters' other case, GLOB's own "*", "?" and a "["
// that opens no range as plain characters.
std::string mapLikeAsGlob(const std::string& likeLiteral);
