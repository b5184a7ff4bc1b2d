#pragma once
// A project's network table (sewer, storm links or a pipe database) written
// through the table layer from rows of field values, for the road tests that
// look for the pipes crossing a road.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "platform/xbase/xbase.h"

using tNetworkRow = std::map<std::string, std::string>;

// The table at path made afresh with the fields of list (ended by a null
// name) and the rows, each naming the fields it sets.
inline void roadWriteNetworkTable(const std::string& path, const FIELD4INFO* list, const std::vector<tNetworkRow>& rows) {
    std::vector<FIELD4INFO> fields;
    for (int i = 0; list[i].name; ++i)
        fields.push_back(list[i]);
    fields.push_back({nullptr, 0, 0, 0});
    std::filesystem::remove(path);
    DATA4St* table = d4create(dbfCodeBase(), path.c_str(), fields.data(), nullptr);
    ASSERT_NE(table, nullptr) << dbfCodeBase()->errorMessage;
    for (const tNetworkRow& row : rows) {
        ASSERT_EQ(d4appendBlank(table), r4success);
        for (const auto& [name, value] : row)
            f4assign(d4field(table, name.c_str()), value.c_str());
    }
    ASSERT_EQ(d4close(table), r4success);
}
