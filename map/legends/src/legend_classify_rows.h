#pragma once
// The rows a classification reads: each object's ID and its value of the
// classified field, over the project connection, fetched a block of rows at
// a time into bound column arrays (one row a fetch where the driver offers
// no blocks).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "map/database/odbc_statement.h"

class ObjectValueRows {
public:
    // Runs the statement; numeric: the value bound as a double, else as
    // text of up to 254 characters.
    ObjectValueRows(const CDatabase& connection, const std::string& sql, bool numeric);
    ~ObjectValueRows();
    ObjectValueRows(const ObjectValueRows&) = delete;
    ObjectValueRows& operator=(const ObjectValueRows&) = delete;

    // Allocated, executed and bound.
    bool IsReady() const { return m_ready; }
    // visit(row) for every row with an ID and a value, block by block, to
    // the end of the rows or the first fetch error; the row's accessors
    // below hold until the next block.
    template <class Visit>
    void ForEachRow(Visit visit) {
        for (std::size_t fetched; (fetched = FetchBlock()) > 0;) {
            for (std::size_t row = 0; row < fetched; ++row) {
                if (HasRow(row)) {
                    visit(row);
                }
            }
        }
    }
    int Id(std::size_t row) const { return m_ids[row]; }
    double Number(std::size_t row) const { return m_numbers[row]; }
    // The text with its trailing blanks left off.
    std::string_view Text(std::size_t row) const;

private:
    bool Bind(bool numeric);
    // The next block's row count; 0 at the end of the rows or on a fetch
    // error.
    std::size_t FetchBlock();
    bool HasRow(std::size_t row) const;

    TableStatement m_statement;
    std::size_t m_blockRows = 1;
    SQLULEN m_fetched = 0;
    std::unique_ptr<SQLUSMALLINT[]> m_status;
    std::unique_ptr<SQLINTEGER[]> m_ids;
    std::unique_ptr<SQLLEN[]> m_idIndicators;
    std::unique_ptr<double[]> m_numbers;
    std::unique_ptr<char[]> m_texts;
    std::unique_ptr<SQLLEN[]> m_valueIndicators;
    bool m_ready = false;
};
