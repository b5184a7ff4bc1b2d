#pragma once
// CVLFieldType: one entry of the project database's type table, the column
// type word CreateTable writes for an ODBC SQL type code.

#include <cstring>
#include <string>

#include "core/ui_list.h"

class CRecordset;

class CVLFieldType : public UI_ELEMENT {
public:
    CVLFieldType() = default;
    // The word is cut to the 31 characters its text holds.
    CVLFieldType(int sqlType, const char* typeWord) : m_sqlType(sqlType) {
        std::strncpy(m_typeWord, typeWord, sizeof m_typeWord - 1);
    }
    ~CVLFieldType() override = default;

    int m_sqlType = 0;
    char m_typeWord[32] = {};
};

// The type code of a catalogue column from its declared type word and the
// code the driver reports: the project's column type words (which SQLite
// keeps as declared) give the code CreateTable wrote them for, as a driver
// over an Access file reports it; any other column keeps the driver's code,
// with ODBC 3's date and time codes given as the 9, 10 and 11 the library
// works in.
int mapTypeCodeFromDeclared(const std::string& typeName, int reportedType);
// The same for result column index (from 0) of an open record set, from the
// word the driver declares for it and the code it reports.
int mapResultColumnType(const CRecordset& set, short index);
