// The rows are read a block at a time in rowid order and written back by
// rowid, so that neither a table of millions of rows nor a cursor over rows
// being changed is held.

#include "datum_fix_convert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "map/database/map_field_names.h"
#include "map/database/odbc_statement.h"

namespace {

// Serves both as the LIMIT of the query and as the measure of a full block in Next; the two must
// stay equal or the end of the table is misjudged.
constexpr SQLLEN kBlockRows = 65536;

// One row as fetched, converted in place and bound again for writing.
struct Point {
    std::int64_t rowid = 0;
    double latitude = 0, longitude = 0;
};

// ODBC takes the text through a non-const pointer but only reads it, hence the cast. An
// unallocated handle gives false, so callers need no separate test.
bool Prepare(TableStatement& statement, const std::string& sql) {
    return statement.IsAllocated() &&
           Succeeded(SQLPrepare(statement.Handle(),
                                reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS));
}

// Pages through the table by rowid: each execution asks for the rows after the last one seen.
// Updating latitude and longitude leaves rowids alone, so writing between blocks neither repeats
// nor skips rows.
class BlockReader {
public:
    BlockReader(CDatabase& connection, const std::string& table) : m_statement(connection) {
        // The parameter and columns are bound once, by the addresses of members, so the reader
        // must stay where it was built. Each execution then picks up the current m_after by
        // itself.
        m_ready =
            Prepare(m_statement, "SELECT rowid, LATITUDE, LONGITUDE FROM " + table +
                                     " WHERE rowid > ? ORDER BY rowid LIMIT " + std::to_string(kBlockRows)) &&
            Succeeded(SQLBindParameter(m_statement.Handle(), 1, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0,
                                       0, &m_after, 0, nullptr)) &&
            Succeeded(SQLBindCol(m_statement.Handle(), 1, SQL_C_SBIGINT, &m_row.rowid, 0, nullptr)) &&
            Succeeded(SQLBindCol(m_statement.Handle(), 2, SQL_C_DOUBLE, &m_row.latitude, 0, &m_latitude)) &&
            Succeeded(SQLBindCol(m_statement.Handle(), 3, SQL_C_DOUBLE, &m_row.longitude, 0, &m_longitude));
    }
    bool Ready() const { return m_ready; }
    // The rows after the last block with both values set; false when they
    // cannot be read. An empty block ends the table.
    bool Next(std::vector<Point>& points, bool& ended) {
        points.clear();
        if (!Succeeded(SQLExecute(m_statement.Handle()))) {
            return false;
        }
        SQLRETURN fetched;
        SQLLEN rows = 0;
        while (Succeeded(fetched = SQLFetch(m_statement.Handle()))) {
            ++rows;
            // Advanced for rows with a null value too; otherwise a full block of such rows would
            // be read again without end.
            m_after = m_row.rowid;
            if (m_latitude != SQL_NULL_DATA && m_longitude != SQL_NULL_DATA) {
                points.push_back(m_row);
            }
        }
        // Frees the statement for its next execution and leaves no cursor open while the writer
        // updates the table.
        SQLFreeStmt(m_statement.Handle(), SQL_CLOSE);
        // Null rows count here although they are not returned. A table of 70000 rows ends with a
        // second block of 4464; one of exactly 65536 needs a second, empty block to show its end.
        ended = rows < kBlockRows;
        // The loop also stops on a fetch error, and only running out of rows counts as success.
        return fetched == SQL_NO_DATA;
    }

private:
    TableStatement m_statement;
    bool m_ready = false;
    // SQLite rowids can be negative, so the start is the lowest value and not 0.
    std::int64_t m_after = INT64_MIN;
    Point m_row;
    SQLLEN m_latitude = 0, m_longitude = 0;
};

// The points written back a batch at a time: the driver compiles a
// statement at every execution, which, a row at a time, cost more than the
// writing itself.
class PointWriter {
public:
    static constexpr std::size_t kBatch = 256;

    PointWriter(CDatabase& connection, const std::string& table)
        : m_connection(connection), m_table(table), m_full(connection) {
        // The statement for full batches is prepared once and reused; only a shorter last batch
        // needs its own.
        m_ready = Prepare(m_full, Statement(kBatch));
    }
    bool Ready() const { return m_ready; }
    bool Write(const std::vector<Point>& points) {
        for (std::size_t first = 0; first < points.size(); first += kBatch) {
            // 600 points go out as 256, 256 and 88, the last through a statement prepared for 88
            // rows.
            const std::size_t rows = std::min(kBatch, points.size() - first);
            TableStatement tail(m_connection);
            if (rows < kBatch && !Prepare(tail, Statement(rows))) {
                return false;
            }
            const SQLHSTMT statement = rows == kBatch ? m_full.Handle() : tail.Handle();
            if (!Bind(statement, &points[first], rows) || !Succeeded(SQLExecute(statement))) {
                return false;
            }
        }
        return true;
    }

private:
    // SQLite's update of many rows from a list of values.
    std::string Statement(std::size_t rows) const {
        std::string values;
        for (std::size_t i = 0; i < rows; ++i) {
            values += i == 0 ? "(?, ?, ?)" : ", (?, ?, ?)";
        }
        // The columns rid, lat and lon take the values in the order in which Bind numbers them, so
        // the two must change together.
        return "WITH moved(rid, lat, lon) AS (VALUES " + values + ") UPDATE " + m_table +
               " SET LATITUDE = moved.lat, LONGITUDE = moved.lon FROM moved WHERE " + m_table +
               ".rowid = moved.rid";
    }
    // Parameters count from 1, three to a row: the third row takes 7, 8 and 9. The driver reads
    // the values only at SQLExecute, so the points must not move before then.
    static bool Bind(SQLHSTMT statement, const Point* points, std::size_t rows) {
        SQLUSMALLINT parameter = 1;
        for (std::size_t i = 0; i < rows; ++i) {
            // The cast only satisfies the ODBC signature; input parameters are not written to.
            Point& point = const_cast<Point&>(points[i]);
            if (!Succeeded(SQLBindParameter(statement, parameter++, SQL_PARAM_INPUT, SQL_C_SBIGINT,
                                            SQL_BIGINT, 0, 0, &point.rowid, 0, nullptr)) ||
                !Succeeded(SQLBindParameter(statement, parameter++, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE,
                                            0, 0, &point.latitude, 0, nullptr)) ||
                !Succeeded(SQLBindParameter(statement, parameter++, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE,
                                            0, 0, &point.longitude, 0, nullptr))) {
                return false;
            }
        }
        return true;
    }

    CDatabase& m_connection;
    std::string m_table;
    TableStatement m_full;
    bool m_ready = false;
};

// The point's Lo coordinates now, read back under the new datum and meridian.
bool Convert(const DatumFixTarget& target, Point& point) {
    double y = 0, x = 0;
    projLatLongToLO(point.latitude, point.longitude, target.fromMeridian, y, x, nullptr);
    // The call wants a pointer it may write through and the target is const, so each point gets
    // its own copy.
    LOLATCONST constants = target.toConstants;
    projLOToLatLong(y, x, target.toMeridian, point.latitude, point.longitude, &constants);
    // A point that turns into infinity or NaN fails the table instead of being stored.
    return std::isfinite(point.latitude) && std::isfinite(point.longitude);
}

}  // namespace

DatumFixResult mapConvertCoordinateTable(CDatabase& connection, const std::string& table,
                                         const DatumFixTarget& target) {
    const std::string quoted = mapQuotedName(table);
    BlockReader reader(connection, quoted);
    PointWriter writer(connection, quoted);
    // Both statements are prepared before any row changes, so a table that cannot be updated is
    // found out early.
    if (!reader.Ready() || !writer.Ready()) {
        return DatumFixResult::NotOpened;
    }
    std::vector<Point> points;
    for (bool ended = false; !ended;) {
        if (!reader.Next(points, ended)) {
            return DatumFixResult::NotOpened;
        }
        for (Point& point : points) {
            if (!Convert(target, point)) {
                // Earlier blocks are already written by now; undoing them is left to the caller's
                // transaction.
                return DatumFixResult::RowFailed;
            }
        }
        if (!writer.Write(points)) {
            return DatumFixResult::RowFailed;
        }
    }
    return DatumFixResult::Converted;
}
