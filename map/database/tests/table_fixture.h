#pragma once
// A project database of the table tests: a SQLite file reached through
// unixODBC under the test's own data sources, the sqlite3 program beside it,
// and tables described from the catalogue as the database lists them.

#include <memory>
#include <string>

#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "odbc_fixture.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/modal_answers.h"

class TableFixture : public OdbcFixture {
protected:
    static constexpr const char* kFile = "project.db";

    // The source's name is the fixture's own: the driver manager keeps what
    // it read of a source for a while, and the next fixture's file is another.
    TableFixture() : m_dsn(AddSource("Project" + std::to_string(++s_sources), kFile)) {
        m_database.Connection().OpenEx("DSN=" + m_dsn);
        uiClearAnswers();
    }

    // What sqlite3 prints for the statements on the project file.
    std::string Sqlite3(const std::string& sql) const { return Sqlite(kFile, sql); }

    // A table of this database, of the catalogue type given, with its fields
    // and indexes read.
    std::unique_ptr<CVLTable> Table(const std::string& name, const std::string& type = "TABLE") {
        auto table = std::make_unique<CVLTable>();
        table->m_name = name;
        table->m_type = type;
        table->SetDB(&m_database);
        table->FindFields();
        table->FindIndexes();
        return table;
    }

    // The texts of the message boxes shown since the fixture began, one a line.
    static std::string Messages() {
        std::string texts;
        for (const ModalRecord& record : uiModalRecords()) {
            texts += record.text + "\n";
        }
        return texts;
    }

    const std::string m_dsn;
    CVLDatabase m_database;

private:
    static inline int s_sources = 0;
};
