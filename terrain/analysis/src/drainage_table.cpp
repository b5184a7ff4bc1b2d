// The network's height table.

#include "drainage_table.h"

#include <filesystem>
#include <system_error>

#include "database/points/database_utilities.h"

namespace {

constexpr long kEngineVersion = 6401;
constexpr long kEngineStructSize = 1300;

}  // namespace

std::string terrainDrainageTablePath() {
    char work[MAX_PATH] = {};
    dbfWorkFileName(work, kWorkPointDatabase);
    return (std::filesystem::path(work).parent_path() / "drainage.dra").string();
}

bool DrainageHeightTable::Write(const std::string& path, const DrainageGrid& grid) {
    // A table still open from an earlier write is closed first, because the engine structure is
    // initialised again below.
    Close();
    code4initLow(&m_code, kEngineVersion, kEngineStructSize);
    m_code.safety = 0;  // the table of the previous run is replaced
    m_path = path;
    std::error_code error;
    // The overload with an error code is used so that a failed removal does not throw.
    std::filesystem::remove(path, error);
    static const FIELD4INFO kFields[] = {
        {"R_IDX", 'N', 10, 0}, {"C_IDX", 'N', 10, 0}, {"HGT", 'F', 20, 3}, {nullptr, 0, 0, 0}};
    static const TAG4INFO kTags[] = {{"HGT", "HGT", nullptr, 0, r4descending}, {nullptr, nullptr}};
    m_data = d4create(&m_code, path.c_str(), kFields, kTags);
    // The engine is already initialised at this point; Close undoes that even though there is no
    // table.
    if (m_data == nullptr)
        return false;
    FIELD4St* row = d4field(m_data, "R_IDX");
    FIELD4St* column = d4field(m_data, "C_IDX");
    FIELD4St* height = d4field(m_data, "HGT");
    const int total = grid.rows * grid.cols;
    // One lock covers the whole fill.
    d4lockAll(m_data);
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            d4appendStart(m_data, 0);
            d4blank(m_data);
            f4assignInt(row, r);
            f4assignInt(column, c);
            // The grid holds thousandths: a height of 12345 is stored as 12.345, and the field's
            // three decimals keep it exactly.
            f4assignDouble(height, grid.Height(r, c) / 1000.0);
            d4append(m_data);
        }
        // Once a row: a bar moved for every record would cost more than the record.
        dbfDispGraph((r + 1) * grid.cols, total, "Sorting heights (Esc to cancel)");
    }
    d4unlock(m_data);
    return true;
}

// Visits nothing when the table was not made. The field handles are fetched once and give the
// values of whichever record is current.
void DrainageHeightTable::VisitHighestFirst(const std::function<void(int, int)>& visit) {
    if (m_data == nullptr)
        return;
    FIELD4St* row = d4field(m_data, "R_IDX");
    FIELD4St* column = d4field(m_data, "C_IDX");
    // Without the tag selected the records would come in the order they were appended, row by row.
    d4tagSelect(m_data, d4tag(m_data, "HGT"));
    for (int rc = d4top(m_data); rc == r4success && d4eof(m_data) == 0; rc = d4skip(m_data, 1))
        visit(f4int(row), f4int(column));
}

// Can be called repeatedly: the destructor, Write and the command's end all come here, and it
// returns at once when the engine is not started.
void DrainageHeightTable::Close() {
    if (!m_code.started)
        return;
    if (m_data != nullptr)
        d4close(m_data);
    m_data = nullptr;
    code4initUndo(&m_code);
    std::error_code error;
    // The index can be deleted only after the table is closed. Its name is the table's with
    // another extension, drainage.mdx for drainage.dra.
    std::filesystem::remove(std::filesystem::path(m_path).replace_extension("mdx"), error);
}
