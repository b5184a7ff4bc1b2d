#pragma once
// The record sets' project database: the table tests' SQLite file reached
// through unixODBC (the record sets under test, over its connection) and
// through the sqlite3 program (what the same file holds, read independently).

#include <sstream>
#include <string>
#include <vector>

#include "table_fixture.h"

class RecordsetFixture : public TableFixture {
protected:
    // The connection the record sets are made over.
    CDatabase* Connection() { return &m_database.Connection(); }

    // sqlite3's rows of a query, each split at "|" (a value holding "|" is
    // not used in these tests); NULL as "NULL".
    std::vector<std::vector<std::string>> SqlRows(const std::string& query) const {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(Sqlite3(query));
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> values;
            std::size_t start = 0;
            for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
                values.push_back(line.substr(start, bar - start));
            }
            values.push_back(line.substr(start));
            rows.push_back(values);
        }
        return rows;
    }
};
