#pragma once
// The datum fix benchmark's reference: the same conversion with nothing
// around it. Every coordinate row read once through the ODBC layer's
// record set, the points taken by PROJ's proj_trans from the old datum's
// Lo system to geographic coordinates on the new datum's (one pipeline of
// the same transverse Mercator definitions the projection layer makes,
// their ellipsoids resolved by PROJ from the datums file's identifications),
// and one prepared UPDATE of each row by its rowid, all tables in one
// transaction of the same connection.

#include <proj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/odbc/recordset.h"

struct tDatumFixRow {
    LONG rowid = 0;
    double longitude = 0, latitude = 0;
};

class tDatumFixRows : public CRecordset {
public:
    explicit tDatumFixRows(CDatabase* database) : CRecordset(database) { m_nFields = 3; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        RFX_Long(pFX, "rowid", m_row.rowid);
        RFX_Double(pFX, "LONGITUDE", m_row.longitude);
        RFX_Double(pFX, "LATITUDE", m_row.latitude);
    }
    tDatumFixRow m_row;
};

inline std::vector<tDatumFixRow> DatumFixRead(CDatabase& connection, const std::string& coords) {
    std::vector<tDatumFixRow> rows;
    tDatumFixRows set(&connection);
    set.Open(CRecordset::forwardOnly, "SELECT rowid, LONGITUDE, LATITUDE FROM [" + coords + "]",
             CRecordset::readOnly);
    for (; !set.IsEOF(); set.MoveNext())
        rows.push_back(set.m_row);
    return rows;
}

// The datum's ellipsoid as a definition's "+a= +rf=", PROJ resolving the
// identification the datums file gives it; empty when PROJ cannot.
inline std::string DatumFixEllipsoid(PJ_CONTEXT* context, int datum) {
    char entry[64] = {};
    coreGetDatum("Datums", ("Datum" + std::to_string(datum)).c_str(), "", entry, 32);
    const std::string text = entry;
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return {};
    PJ* crs = proj_create(context, text.substr(comma + 1).c_str());
    PJ* ellipsoid = crs != nullptr ? proj_get_ellipsoid(context, crs) : nullptr;
    double a = 0, b = 0, rf = 0;
    int computed = 0;
    std::string shape;
    if (ellipsoid != nullptr && proj_ellipsoid_get_parameters(context, ellipsoid, &a, &b, &computed, &rf)) {
        char parameters[96];
        std::snprintf(parameters, sizeof parameters, "+a=%.17g +rf=%.17g", a, rf);
        shape = parameters;
    }
    proj_destroy(ellipsoid);
    proj_destroy(crs);
    return shape;
}

inline std::string DatumFixTmerc(int meridian, const std::string& ellipsoid) {
    return "+proj=tmerc +algo=poder_engsager +lat_0=0 +lon_0=" + std::to_string(meridian) +
           " +k=1 +x_0=0 +y_0=0 " + ellipsoid;
}

// The rows' points moved in place; empty when that worked, else what failed.
inline std::string DatumFixConvert(std::vector<tDatumFixRow>& rows, int fromDatum, int fromMeridian,
                                   int toDatum, int toMeridian) {
    PJ_CONTEXT* context = proj_context_create();
    const std::string from = DatumFixEllipsoid(context, fromDatum), to = DatumFixEllipsoid(context, toDatum);
    std::string error;
    if (from.empty() || to.empty()) {
        error = "PROJ did not resolve the datums";
    } else {
        const std::string pipeline = "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step " +
                                     DatumFixTmerc(fromMeridian, from) + " +step +inv " +
                                     DatumFixTmerc(toMeridian, to) +
                                     " +step +proj=unitconvert +xy_in=rad +xy_out=deg";
        PJ* operation = proj_create(context, pipeline.c_str());
        if (operation == nullptr) {
            error = "PROJ refused " + pipeline;
        } else if (!rows.empty()) {
            const std::size_t stride = sizeof(tDatumFixRow);
            proj_trans_generic(operation, PJ_FWD, &rows[0].longitude, stride, rows.size(), &rows[0].latitude,
                               stride, rows.size(), nullptr, 0, 0, nullptr, 0, 0);
            if (proj_errno(operation) != 0)
                error = "PROJ could not convert every point";
        }
        proj_destroy(operation);
    }
    proj_context_destroy(context);
    return error;
}

// Each table's rows written back by rowid, every table in one transaction;
// empty when that worked, else what failed.
inline std::string DatumFixUpdate(CDatabase& connection, const std::vector<std::string>& tables,
                                  const std::vector<std::vector<tDatumFixRow>>& rows) {
    SQLHDBC dbc = connection.m_hdbc;
    bool good = SQL_SUCCEEDED(
        SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0));
    for (std::size_t t = 0; good && t < tables.size(); ++t) {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement))) {
            good = false;
            break;
        }
        std::string sql = "UPDATE [" + tables[t] + "] SET LONGITUDE = ?, LATITUDE = ? WHERE rowid = ?";
        tDatumFixRow row;
        SQLINTEGER rowid = 0;
        good = SQL_SUCCEEDED(SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)) &&
               SQL_SUCCEEDED(SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                              &row.longitude, 0, nullptr)) &&
               SQL_SUCCEEDED(SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                              &row.latitude, 0, nullptr)) &&
               SQL_SUCCEEDED(SQLBindParameter(statement, 3, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                              &rowid, 0, nullptr));
        for (std::size_t k = 0; good && k < rows[t].size(); ++k) {
            row = rows[t][k];
            rowid = row.rowid;
            good = SQL_SUCCEEDED(SQLExecute(statement));
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    good = SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc, good ? SQL_COMMIT : SQL_ROLLBACK)) && good;
    SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return good ? std::string() : "the reference's update failed";
}
