#pragma once
// A project database file reached both ways: through unixODBC and the SQLite
// driver (the record sets under test, over m_database) and through the
// sqlite3 program (what the same file holds, read independently).

#include <sstream>
#include <string>
#include <vector>

#include "odbc_fixture.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/modal_answers.h"

class RecordsetFixture : public OdbcFixture {
protected:
    RecordsetFixture() {
        AddSource("recsets", "project.db");
        Sql("PRAGMA user_version = 1;");  // the file exists before the driver opens it
        m_database.OpenEx("DSN=recsets");
        uiClearAnswers();
    }

    // What sqlite3 prints for the statements on the project file.
    std::string Sql(const std::string& statements) const { return Sqlite("project.db", statements); }

    // sqlite3's rows of a query, each split at "|" (a value holding "|" is
    // not used in these tests).
    std::vector<std::vector<std::string>> SqlRows(const std::string& query) const {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(Sql(query));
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

    // The texts of the message boxes shown since the fixture began.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords()) {
            texts.push_back(record.text);
        }
        return texts;
    }

    CDatabase m_database;
};
