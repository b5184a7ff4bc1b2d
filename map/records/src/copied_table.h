#pragma once
// The attribute table of a theme copied from a selection, made empty with
// the columns of the source it takes. SQLite has no make-table query, so
// the table is declared from the catalogue: each column keeps the type and
// size the source declares for it.

#include <cstdint>
#include <string>
#include <vector>

class CDatabase;

struct CopiedColumns {
    // "CREATE TABLE": first "GG_ID", which receives the object ID, declared
    // as the source's first column, then each column i from 1 whose flag
    // is set, in table order.
    std::string create;
    // The same columns as the copy names them and as the source does.
    std::string copyNames;
    std::string sourceNames;
    std::string sourceKey;  // the source's first column, which holds the ID
};

// Empty texts (the refusal said) when the catalogue cannot be read.
CopiedColumns mapCopiedColumns(CDatabase& database, const std::string& source, const std::string& copy,
                               const std::vector<std::uint32_t>& flags);
