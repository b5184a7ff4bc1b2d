#pragma once
// A field's value apart from its member: read from a result column, held in
// a record set's rows, put into the member, bound as a parameter.

#include <cstdint>
#include <string>

#include "platform/odbc/recordset.h"

namespace tvodbc {

struct Cell {
    bool null = true;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
};

// The column of the fetched row in the field's kind; text cut to the
// field's length (whole UTF-8 characters). Throws CDBException when the
// driver cannot give it or a 32-bit field cannot hold it ("22003").
Cell ReadCell(SQLHSTMT statement, SQLUSMALLINT column, const ExchangedField& field);
// The 64-bit integer of a column (the rowid); throws as ReadCell.
std::int64_t ReadInteger(SQLHSTMT statement, SQLUSMALLINT column);

// The member's value, and the member set from a cell (a null as empty
// text or 0).
Cell TakeCell(const ExchangedField& field);
void StoreCell(const ExchangedField& field, const Cell& cell);
bool SameValue(const Cell& a, const Cell& b);

// The values the class library puts in a new row's members, so that a value
// the caller sets, even 0, shows as a change.
void SetPseudoNull(const ExchangedField& field);

// Binds the cell as input parameter number; the cell and the indicator must
// live until the statement ran.
SQLRETURN BindCell(SQLHSTMT statement, SQLUSMALLINT number, const ExchangedField& field, Cell& cell,
                   SQLLEN& indicator);

}  // namespace tvodbc
