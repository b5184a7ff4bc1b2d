#pragma once
// CVLTableCoords: the rows of a theme's coordinate table, one vertex a row
// (SEQUENCE 0 the object's reference point), with the spatial index's masks.

#include <cstdint>
#include <string>

#include "platform/odbc/recordset.h"

class CVLTableCoords : public CRecordset {
public:
    // Over no database: Open connects with the default connect string.
    CVLTableCoords();
    explicit CVLTableCoords(CDatabase* database);
    CVLTableCoords(const std::string& tableName, CDatabase* database, int defaultType);
    ~CVLTableCoords() override;

    std::string GetDefaultConnect() override;
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;

    // Creates a coordinate table of that name on the set's connection and
    // binds the set to it; 1 on success, 0 (nothing said) otherwise. The
    // project database's table list does not learn of it.
    int CreateTable(const std::string& tableName);
    // The six values of another set's current row, as a copy writes them.
    void TakeRow(const CVLTableCoords& from);
    // A new row of an object, stored at once, the index mask's upper 16 bits
    // its STARTMASK and its lower 16 its ENDMASK. Throws CDBException when
    // the database refuses it.
    void AddRow(int id, int sequence, double longitude, double latitude, std::uint32_t mask);

    std::string m_strTableName;
    LONG m_ID = 0;
    LONG m_SEQUENCE = 0;
    double m_LONGITUDE = 0.0;
    double m_LATITUDE = 0.0;
    int m_STARTMASK = 0;
    int m_ENDMASK = 0;
};
