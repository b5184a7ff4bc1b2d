// Field access of the network record functions, and the seek and go that
// the editors position with.

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ini_file.h"
#include "database/network/net_records.h"
#include "net_record_field.h"
#include "platform/xbase/xbase.h"

namespace {

// The link order fields hold their integers as zero-padded text.
bool IsPaddedInt(const char* name) {
    for (const char* padded : {"SUBNET", "BRANCH", "LINKNO"})
        if (::strcasecmp(name, padded) == 0)
            return true;
    return false;
}

}  // namespace

namespace netrecords {

FIELD4St* Field(DATA4St* table, const char* name) {
    const int count = d4numFields(table);
    for (int j = 1; j <= count; ++j) {
        FIELD4St* field = d4fieldJ(table, j);
        if (::strcasecmp(f4name(field), name) == 0)
            return field;
    }
    return nullptr;
}

std::string TrimmedText(DATA4St* table, const char* name) {
    FIELD4St* field = Field(table, name);
    if (field == nullptr)
        return "";
    std::string text = f4str(field);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string InflowMethod(TINIFile* settings) {
    return std::string(settings->ReadString("Design Parameters", "Inflow Method", "")).substr(0, 20);
}

KeptPosition::KeptPosition(DATA4St* table)
    : m_table(table), m_tag(d4tagSelected(table)), m_record(d4recNo(table)) {}

KeptPosition::~KeptPosition() {
    d4tagSelect(m_table, m_tag);
    netGoRecord(m_table, m_record);
}

}  // namespace netrecords

using netrecords::Field;

int netSeek(DATA4St* table, const char* key, BYTE keepDeleted) {
    const int result = d4seek(table, key);
    if (result == r4success && keepDeleted == 0 && d4deleted(table))
        return d4seekNext(table, key);
    return result;
}

void netGetString(DATA4St* table, const char* field, char* destination, BYTE trim) {
    FIELD4St* f = Field(table, field);
    if (f == nullptr)
        return;
    const char* text = f4str(f);
    std::size_t length = std::strlen(text);
    std::memcpy(destination, text, length + 1);
    if (trim == 1) {
        while (length > 0 && destination[length - 1] == ' ')
            destination[--length] = '\0';
    }
}

bool netGetBool(DATA4St* table, const char* field) {
    FIELD4St* f = Field(table, field);
    return f != nullptr && f4char(f) == 'T';
}

int netGetInt(DATA4St* table, const char* field) {
    if (IsPaddedInt(field))
        return netGetPaddedInt(table, field);
    FIELD4St* f = Field(table, field);
    return f != nullptr ? f4int(f) : 0;
}

long netGetLong(DATA4St* table, const char* field) {
    FIELD4St* f = Field(table, field);
    return f != nullptr ? f4long(f) : 0;
}

double netGetDouble(DATA4St* table, const char* field) {
    FIELD4St* f = Field(table, field);
    return f != nullptr ? f4double(f) : 0.0;
}

int netGetPaddedInt(DATA4St* table, const char* field) {
    FIELD4St* f = Field(table, field);
    return f != nullptr ? netPaddedIntOfText(f4str(f)) : 0;
}

int netPaddedIntOfText(const char* fieldText) {
    std::string text = std::string(fieldText).substr(0, 255);
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(0, text.find_first_not_of('0'));
    return std::atoi(text.c_str());
}

void netPutString(DATA4St* table, const char* field, const char* text) {
    if (FIELD4St* f = Field(table, field))
        f4assign(f, text);
}

void netPutBool(DATA4St* table, const char* field, BYTE flag) {
    netPutString(table, field, flag != 0 ? "T" : "F");
}

void netPutInt(DATA4St* table, const char* field, int value) {
    if (IsPaddedInt(field)) {
        netPutPaddedInt(table, field, value);
    } else if (FIELD4St* f = Field(table, field)) {
        f4assignInt(f, value);
    }
}

void netPutLong(DATA4St* table, const char* field, long value) {
    if (FIELD4St* f = Field(table, field))
        f4assignLong(f, value);
}

void netPutDouble(DATA4St* table, const char* field, double value) {
    if (FIELD4St* f = Field(table, field))
        f4assignDouble(f, value);
}

void netPutPaddedInt(DATA4St* table, const char* field, int value) {
    FIELD4St* f = Field(table, field);
    if (f == nullptr)
        return;
    char text[256];
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(f4len(f)), value);
    f4assign(f, text);
}

void netGoRecord(DATA4St* table, long recordNumber) {
    if (recordNumber > 0 && recordNumber <= dfile4recCount(table))
        d4go(table, recordNumber);
}

void netrecords::CopyText(char* destination, const std::string& text) {
    const std::size_t length = std::min(text.size(), kTextBytes - 1);
    std::memcpy(destination, text.data(), length);
    destination[length] = '\0';
}
