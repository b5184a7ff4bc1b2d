#pragma once
// The record sets the tests open: columns exchanged in order as the MAP
// library's sets do, over a table "Lots" made by the sqlite3 program.

#include <string>
#include <vector>

#include "odbc_fixture.h"
#include "platform/odbc/recordset.h"

class LotSet : public CRecordset {
public:
    explicit LotSet(CDatabase* database) : CRecordset(database) { m_nFields = 5; }
    std::string GetDefaultSQL() override { return m_defaultSql; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "[ID]", m_id);
        RFX_Text(pFX, "[Owner]", m_owner, m_ownerLength);
        RFX_Double(pFX, "[Area]", m_area);
        RFX_Int(pFX, "[Zone]", m_zone);
        RFX_Text(pFX, "[Notes]", m_notes, 200000);
    }
    long CurrentRecord() const { return m_lCurrentRecord; }
    void ForgetLastRun() { m_strRequeryFilter = m_strRequerySort = "\x01"; }

    LONG m_id = 0;
    std::string m_owner;
    double m_area = 0;
    int m_zone = 0;
    std::string m_notes;
    int m_ownerLength = 255;
    std::string m_defaultSql = "[Lots]";
};

// Every column as text, the fields made from the result, as the generic
// set of the MAP library does.
class TextSet : public CRecordset {
public:
    explicit TextSet(CDatabase* database) : CRecordset(database) {}
    std::string GetDefaultSQL() override { return m_defaultSql; }
    void PreBindFields() override {
        if (!m_names.empty())
            return;
        for (short i = 0; i < GetODBCFieldCount(); ++i) {
            CODBCFieldInfo info;
            GetODBCFieldInfo(i, info);
            m_names.push_back(info.m_strName);
        }
        m_values.resize(m_names.size());
        m_nFields = static_cast<UINT>(m_names.size());
    }
    void DoFieldExchange(CFieldExchange* pFX) override {
        for (std::size_t i = 0; i < m_names.size(); ++i)
            RFX_Text(pFX, "[" + m_names[i] + "]", m_values[i], 1024);
    }
    std::string m_defaultSql = "[Lots]";
    std::vector<std::string> m_names;
    std::vector<std::string> m_values;
};

// A source "Parcels" over parcels.db with three lots, opened.
class LotsTest : public OdbcFixture {
protected:
    LotsTest() {
        AddSource("Parcels", "parcels.db");
        Sqlite("parcels.db",
               "CREATE TABLE Lots (ID LONG, Owner CHAR(254), Area DOUBLE, Zone SHORT, Notes LONGTEXT);"
               "INSERT INTO Lots VALUES (3, 'Smith', -0.1, 2, 'corner');"
               "INSERT INTO Lots VALUES (1, 'O''Brien', 1234567.875, -4, NULL);"
               "INSERT INTO Lots VALUES (2, NULL, NULL, NULL, '');");
        m_database.OpenEx("Parcels");
    }
    CDatabase m_database;
};
