#pragma once
// The started library of a temporary project (DatabaseTest) with helpers for
// network tables: tables written with chosen fields, rows and deletion marks,
// read back field by field, and the messages shown since the last clear.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "database/points/database_app.h"
#include "database_fixture.h"
#include "message_boxes.h"
#include "platform/ui/modal_answers.h"
#include "platform/xbase/xbase.h"

using Row = std::map<std::string, std::string>;

struct TableContents {
    std::vector<FIELD4INFO> fields;  // names valid while the contents live
    std::vector<std::string> names;
    std::vector<Row> rows;  // trailing blanks cut
    std::vector<int> deleted;
};

class NetworkTest : public DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        std::filesystem::create_directories(m_folder / "Swap");
        coreSetVirtualPath((m_folder / "Swap").c_str());
    }
    void TearDown() override {
        DatabaseTest::TearDown();
        coreSetVirtualPath(nullptr);
    }

protected:
    // The swap folder, where the work copies lie.
    std::string Swap() const { return (m_folder / "Swap").string(); }

    static std::vector<FIELD4INFO> FieldsOf(const FIELD4INFO* list) {
        std::vector<FIELD4INFO> fields;
        for (int i = 0; list[i].name; ++i)
            fields.push_back(list[i]);
        return fields;
    }

    // A table of the fields given (no index), rows set by name; the rows
    // listed in deleted carry the deletion mark.
    static void WriteTable(const std::string& path, std::vector<FIELD4INFO> fields,
                           const std::vector<Row>& rows, const std::vector<int>& deleted = {}) {
        fields.push_back({nullptr, 0, 0, 0});
        DATA4St* table = d4create(dbfCodeBase(), path.c_str(), fields.data(), nullptr);
        ASSERT_NE(table, nullptr) << dbfCodeBase()->errorMessage;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(d4appendBlank(table), r4success);
            for (const auto& [name, value] : rows[i])
                f4assign(d4field(table, name.c_str()), value.c_str());
            for (int row : deleted)
                if (row == static_cast<int>(i))
                    d4delete(table);
        }
        ASSERT_EQ(d4close(table), r4success);
    }

    static TableContents Contents(DATA4St* table) {
        TableContents contents;
        FIELD4INFO* info = d4fieldInfo(table);
        for (int i = 0; info[i].name; ++i) {
            contents.names.emplace_back(info[i].name);
            contents.fields.push_back(info[i]);
        }
        u4freeDefault(info);
        for (std::size_t i = 0; i < contents.names.size(); ++i)
            contents.fields[i].name = contents.names[i].c_str();
        for (long n = 1; n <= dfile4recCount(table); ++n) {
            d4go(table, n);
            Row row;
            for (const std::string& name : contents.names) {
                std::string text = f4str(d4field(table, name.c_str()));
                text.erase(text.find_last_not_of(' ') + 1);
                if (!text.empty())
                    row[name] = text;
            }
            contents.rows.push_back(row);
            contents.deleted.push_back(d4deleted(table));
        }
        return contents;
    }

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs what with no file allowed to grow beyond size bytes.
    template <class What>
    static void WithFileSizeLimit(rlim_t size, What what) {
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = old;
        tight.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &tight);
        what();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

    static std::vector<std::string> Messages() { return ShownMessageBoxes(); }
};
