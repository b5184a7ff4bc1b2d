#pragma once
// The automatic update's writes: one statement of each kind prepared once
// and run for every object with its values bound, so that no record set is
// filtered and read again per object. The row is found by the object's ID
// in the statement itself, so no row of another object can be written.

#include <string>
#include <vector>

#include "map/database/odbc_statement.h"

class tObjectRowWrite {
public:
    // "UPDATE table SET a = ?, b = ? WHERE key = ? condition": the markers
    // take the texts, then the numbers, then the object's ID.
    tObjectRowWrite(const CDatabase& connection, const std::string& table, const std::vector<std::string>& fields,
                    const std::string& keyField, const std::string& condition = {});

    // False when the table or one of the columns cannot be read.
    bool Prepared() const { return m_prepared; }
    // Throws CDBException when the database refuses the values; the row
    // keeps its old ones.
    void Run(const std::vector<std::string>& texts, const std::vector<double>& numbers, int id);

private:
    TableStatement m_statement;
    bool m_prepared = false;
};
