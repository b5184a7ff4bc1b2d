#pragma once
// The recompute benchmark's reference: the work of recomputing AREA and
// PERIM with nothing around it. One forward read of the theme's coordinate
// rows in ID and SEQUENCE order through the ODBC layer's record set, each
// ring's vertices turned into map units and measured by the shoelace rule,
// then one prepared UPDATE of each attribute row with the same "%.3f" texts,
// all in one transaction of the same connection.

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "map/database/vl_database.h"
#include "platform/odbc/recordset.h"

// An object's area and perimeter as written, in map units.
struct tParcelMeasure {
    int id = 0;
    double area = 0, perimeter = 0;
};

class tCoordRows : public CRecordset {
public:
    explicit tCoordRows(CDatabase* database) : CRecordset(database) { m_nFields = 4; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        RFX_Long(pFX, "ID", m_id);
        RFX_Long(pFX, "SEQUENCE", m_sequence);
        RFX_Double(pFX, "LONGITUDE", m_lon);
        RFX_Double(pFX, "LATITUDE", m_lat);
    }
    LONG m_id = 0, m_sequence = 0;
    double m_lon = 0, m_lat = 0;
};

// The ring's absolute area and its perimeter, the first vertex closing it.
// The products are taken from the first vertex: map units run to millions,
// and their products would leave a parcel's area a thousandth off.
inline void MeasureRing(const std::vector<double>& xy, tParcelMeasure& measure) {
    const std::size_t n = xy.size() / 2;
    double twice = 0, perimeter = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        const double x0 = xy[2 * k] - xy[0], y0 = xy[2 * k + 1] - xy[1];
        const double x1 = xy[2 * next] - xy[0], y1 = xy[2 * next + 1] - xy[1];
        twice += x0 * y1 - x1 * y0;
        perimeter += std::hypot(xy[2 * next] - xy[2 * k], xy[2 * next + 1] - xy[2 * k + 1]);
    }
    measure.area = std::fabs(twice) / 2;
    measure.perimeter = perimeter;
}

// Every object's measure, read and measured from the coordinate table.
inline std::vector<tParcelMeasure> ReadAndMeasure(CVLDatabase& database, const std::string& coords) {
    std::vector<tParcelMeasure> measures;
    tCoordRows rows(&database.Connection());
    rows.Open(CRecordset::forwardOnly,
              "SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM [" + coords + "] ORDER BY ID, SEQUENCE",
              CRecordset::readOnly);
    std::vector<double> ring;
    auto close = [&] {
        if (ring.size() >= 6)
            MeasureRing(ring, measures.back());
        ring.clear();
    };
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (measures.empty() || measures.back().id != rows.m_id) {
            close();
            measures.push_back({static_cast<int>(rows.m_id), 0, 0});
        }
        if (rows.m_sequence < 1)
            continue;
        double x = 0, y = 0;
        database.MapFromLonLat(rows.m_lon, rows.m_lat, x, y);
        ring.push_back(x);
        ring.push_back(y);
    }
    close();
    return measures;
}

// The measures written into AREA and PERIM as "%.3f" texts by one prepared
// statement in one transaction; empty when that worked, else what failed.
inline std::string UpdateMeasures(CDatabase& connection, const std::string& attributes,
                                  const std::vector<tParcelMeasure>& measures) {
    SQLHDBC dbc = connection.m_hdbc;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement)))
        return "no statement";
    const std::string sql = "UPDATE [" + attributes + "] SET AREA = ?, PERIM = ? WHERE GG_ID = ?";
    char area[64] = {}, perimeter[64] = {};
    SQLLEN areaLength = SQL_NTS, perimeterLength = SQL_NTS;
    SQLINTEGER id = 0;
    bool good =
        SQL_SUCCEEDED(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)) &&
        SQL_SUCCEEDED(
            SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, sizeof area, 0,
                                       area, sizeof area, &areaLength)) &&
        SQL_SUCCEEDED(SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                       sizeof perimeter, 0, perimeter, sizeof perimeter, &perimeterLength)) &&
        SQL_SUCCEEDED(
            SQLBindParameter(statement, 3, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &id, 0, nullptr));
    for (std::size_t k = 0; good && k < measures.size(); ++k) {
        std::snprintf(area, sizeof area, "%.3f", measures[k].area);
        std::snprintf(perimeter, sizeof perimeter, "%.3f", measures[k].perimeter);
        id = measures[k].id;
        good = SQL_SUCCEEDED(SQLExecute(statement));
    }
    good = SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc, good ? SQL_COMMIT : SQL_ROLLBACK)) && good;
    SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return good ? std::string() : "the reference's update failed";
}

// AREA and PERIM of every attribute row in GG_ID order, as SQLite itself
// reads them.
inline std::vector<tParcelMeasure> StoredMeasures(const std::string& file, const std::string& attributes) {
    std::vector<tParcelMeasure> stored;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    const std::string sql = "SELECT GG_ID, AREA, PERIM FROM [" + attributes + "] ORDER BY GG_ID";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW)
            stored.push_back({sqlite3_column_int(rows, 0), sqlite3_column_double(rows, 1),
                              sqlite3_column_double(rows, 2)});
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return stored;
}
