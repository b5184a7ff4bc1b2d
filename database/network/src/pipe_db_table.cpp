// A pipe database's table in its own engine context: made, checked, read
// and appended to.

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/string_functions.h"
#include "database/network/link_records.h"
#include "database/network/pipe_db.h"
#include "platform/win/field_blanks.h"
#include "platform/win/fixed_digits.h"
#include "platform/win/paths.h"
#include "table_upgrade.h"
#include "whole_millimetres.h"

namespace {

constexpr long kEngineVersion = 6401;
constexpr long kEngineStructSize = 1300;

bool IsFile(const std::string& local) {
    std::error_code error;
    return !local.empty() && std::filesystem::is_regular_file(local, error);
}

// The engine reads a table named without an extension as "<name>.dbf":
// the path names that file, so the checks, the files made beside it and
// the project's list find the table the engine opens.
void NameTableFile(char (&path)[260]) {
    if (path[0] == '\0' || !std::filesystem::path(winLocalPath(path)).extension().empty())
        return;
    const std::string file = std::string(path) + ".dbf";
    if (file.size() < sizeof path)
        coreStrncpy(path, file.c_str(), sizeof path);
}

// The magnitude below which a number surely fits the field, found once per
// table: 0 when none does without writing it out, -1 for a field that is
// missing or holds no number, where every value is taken.
double WellInside(FIELD4St* field) {
    if (field == nullptr || (f4type(field) != 'N' && f4type(field) != 'F'))
        return -1;
    using winFixedDigits::kTens;
    const int decimals = f4decimals(field);
    const int digits = static_cast<int>(f4len(field)) - (decimals > 0 ? decimals + 1 : 0) - 1;  // less a sign
    return digits >= 1 && digits <= static_cast<int>(std::size(kTens)) ? kTens[digits - 1] : 0;
}

// Whether a number fits its field: a wider one would be stored as
// asterisks, which read back as 0. One well inside the field's digits is
// not written out to tell.
bool Holds(FIELD4St* field, double wellInside, double value) {
    if (wellInside < 0)
        return true;
    if (!std::isfinite(value))
        return false;
    if (std::fabs(value) < wellInside)
        return true;
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.*f", f4decimals(field), value);
    return length > 0 && length <= static_cast<int>(f4len(field));
}

// A field's place in kPipeDbFields.
enum PipeField { kName, kY1, kX1, kY2, kX2, kInvert1, kInvert2, kType, kInsize1, kInsize2, kOutsize1, kOutsize2, kNo };

// A text keeps at most the field's width less one character, and what the
// buffer holds; trimmed of trailing blanks when asked.
void CopyFieldText(FIELD4St* field, char* buffer, int bufferSize, bool trim) {
    buffer[0] = '\0';
    if (field == nullptr)
        return;
    const unsigned width = f4len(field);
    const char* text = f4str(field);
    const std::size_t most = std::min<std::size_t>(width > 0 ? width - 1 : 0, static_cast<std::size_t>(bufferSize - 1));
    std::size_t length = ::strnlen(text, most);
    std::memcpy(buffer, text, length);
    // A name or type fills a few of its field's bytes.
    if (trim)
        length = static_cast<std::size_t>(winBeforeTrailingBlanks(buffer, buffer + length) - buffer);
    buffer[length] = '\0';
}

double FieldNumber(FIELD4St* field) {
    return field != nullptr ? f4double(field) : 0.0;
}

}  // namespace

const FIELD4INFO kPipeDbFields[] = {
    {"NAME", 'C', 25, 0},    {"Y1", 'N', 20, 3},      {"X1", 'N', 20, 3},       {"Y2", 'N', 20, 3},
    {"X2", 'N', 20, 3},      {"INVERT1", 'N', 10, 3}, {"INVERT2", 'N', 10, 3},  {"TYPE", 'C', 25, 0},
    {"INSIZE1", 'N', 10, 3}, {"INSIZE2", 'N', 10, 3}, {"OUTSIZE1", 'N', 10, 3}, {"OUTSIZE2", 'N', 10, 3},
    {"NO", 'N', 5, 0},       {nullptr, 0, 0, 0}};

static_assert(std::size(kPipeDbFields) == kPipeDbFieldCount + 1);

const TAG4INFO kPipeDbTags[] = {{"NAME", "NAME", nullptr, r4uniqueContinue, 0}, {nullptr, nullptr}};

CPipeDbTable::CPipeDbTable(const char* path, const char* name) {
    coreStrncpy(m_path, path != nullptr ? path : "", sizeof m_path);
    NameTableFile(m_path);
    coreStrncpy(m_name, name != nullptr ? name : "", sizeof m_name);
    code4initLow(&m_code, kEngineVersion, kEngineStructSize);
    // The display opens these tables at every repaint: a table that cannot
    // be read or lacks a field is answered, never shown in a box by the
    // engine. The index is opened by the check only, which needs its tag.
    m_code.errOpen = 0;
    m_code.errCreate = 0;
    m_code.errFieldName = 0;
    m_code.autoOpen = 0;
}

CPipeDbTable::CPipeDbTable(const char* listValue, int doNotCreate) : CPipeDbTable("", "") {
    const char* value = listValue != nullptr ? listValue : "";
    coreGetField(value, "", m_name, sizeof m_name, 1, ',');
    coreGetField(value, "", m_path, sizeof m_path, 2, ',');
    NameTableFile(m_path);
    Init(doNotCreate);
}

CPipeDbTable::CPipeDbTable(const char* path, const char* name, int doNotCreate) : CPipeDbTable(path, name) {
    Init(doNotCreate);
}

CPipeDbTable::~CPipeDbTable() {
    code4initUndo(&m_code);
}

void CPipeDbTable::Init(int doNotCreate) {
    Close();
    const std::string local = winLocalPath(m_path);
    if (IsFile(local)) {
        m_table = pipeDbOpenChecked(&m_code, local.c_str());
    } else if (m_path[0] != '\0' && doNotCreate == 0) {
        // An index left by a table deleted since would be read as the new one's.
        std::error_code error;
        std::filesystem::remove(winLocalPath(std::filesystem::path(local).replace_extension(".mdx").string()),
                                error);
        m_table = d4create(&m_code, local.c_str(), kPipeDbFields, kPipeDbTags);
    }
    Close();
}

bool CPipeDbTable::CreateLike(DATA4St* like) {
    Close();
    // The merged list points at the names copied from like.
    const tableUpgrade::FieldList known = tableUpgrade::FileFields(like);
    const std::vector<FIELD4INFO> fields = tableUpgrade::MergedFields(known, kPipeDbFields);
    m_table = d4create(&m_code, winLocalPath(m_path).c_str(), fields.data(), kPipeDbTags);
    FindFields();
    return m_table != nullptr;
}

void CPipeDbTable::FindFields() {
    for (int i = 0; i < kPipeDbFieldCount; ++i) {
        m_fields[i] = nullptr;
        for (int j = 1; m_table != nullptr && j <= d4numFields(m_table); ++j) {
            FIELD4St* field = d4fieldJ(m_table, j);
            if (::strcasecmp(f4name(field), kPipeDbFields[i].name) == 0) {
                m_fields[i] = field;
                break;
            }
        }
        m_wellInside[i] = WellInside(m_fields[i]);
    }
}

int CPipeDbTable::Open(int checked) {
    if (m_table != nullptr)
        return 1;
    const std::string local = winLocalPath(m_path);
    if (!IsFile(local))
        return 0;
    if (checked == 0) {
        m_table = d4open(&m_code, local.c_str());
        FindFields();
        return m_table != nullptr ? 1 : 0;
    }
    m_table = pipeDbOpenChecked(&m_code, local.c_str());
    if (m_table == nullptr)
        return 0;
    FindFields();
    m_nameTag = d4tag(m_table, "NAME");
    d4tagSelect(m_table, m_nameTag);
    return 1;
}

bool CPipeDbTable::Close() {
    if (m_table == nullptr)
        return true;
    const bool closed = d4close(m_table) == r4success;
    m_table = nullptr;
    m_nameTag = nullptr;
    FindFields();
    return closed;
}

int CPipeDbTable::Append(const PipeDbRecord& record) {
    const std::pair<PipeField, double> numbers[] = {{kY1, record.y1},
                                                    {kX1, record.x1},
                                                    {kY2, record.y2},
                                                    {kX2, record.x2},
                                                    {kInvert1, record.invert1},
                                                    {kInvert2, record.invert2},
                                                    {kInsize1, 0},
                                                    {kInsize2, 0},
                                                    {kOutsize1, record.outsideSize1},
                                                    {kOutsize2, record.outsideSize2},
                                                    {kNo, record.count}};
    if (m_table == nullptr)
        return 0;
    for (const auto& [field, value] : numbers) {
        if (!Holds(m_fields[field], m_wellInside[field], value))
            return 0;
    }
    if (d4appendStart(m_table, 0) != r4success)
        return 0;
    d4blank(m_table);
    // f4assign passes over a missing field.
    f4assign(m_fields[kName], record.name);
    f4assign(m_fields[kType], record.type);
    for (const auto& [field, value] : numbers)
        f4assignDouble(m_fields[field], value);
    return d4append(m_table) == r4success ? 1 : 0;
}

int CPipeDbTable::Read(PipeDbRecord& record) {
    if (m_table == nullptr)
        return 0;
    CopyFieldText(m_fields[kName], record.name, sizeof record.name, true);
    CopyFieldText(m_fields[kType], record.type, sizeof record.type, true);
    record.y1 = FieldNumber(m_fields[kY1]);
    record.x1 = FieldNumber(m_fields[kX1]);
    record.y2 = FieldNumber(m_fields[kY2]);
    record.x2 = FieldNumber(m_fields[kX2]);
    record.invert1 = FieldNumber(m_fields[kInvert1]);
    record.invert2 = FieldNumber(m_fields[kInvert2]);
    record.insideSize1 = FieldNumber(m_fields[kInsize1]);
    record.insideSize2 = FieldNumber(m_fields[kInsize2]);
    record.outsideSize1 = FieldNumber(m_fields[kOutsize1]);
    record.outsideSize2 = FieldNumber(m_fields[kOutsize2]);
    record.count = m_fields[kNo] != nullptr ? f4int(m_fields[kNo]) : 0;
    return 1;
}

bool CPipeDbTable::EndsReadable() const {
    if (m_table == nullptr)
        return false;
    for (const PipeField end : {kY1, kX1, kY2, kX2}) {
        FIELD4St* field = m_fields[end];
        if (field == nullptr)
            return false;
        // The whole field: a number fills it to its last byte.
        const std::string text(f4str(field), ::strnlen(f4str(field), f4len(field)));
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return false;
        const std::size_t last = text.find_last_not_of(' ');
        const std::string number = text.substr(first, last - first + 1);
        char* stop = nullptr;
        const double value = std::strtod(number.c_str(), &stop);
        if (*stop != '\0' || !std::isfinite(value))
            return false;
    }
    return true;
}

bool CPipeDbTable::NextLinkRecord(LinkRecord& link, bool first) {
    if (m_table == nullptr)
        return false;
    if (first) {
        if (d4top(m_table) != r4success)
            return false;
    } else if (d4skip(m_table, 1) != r4success) {
        d4bottom(m_table);
        return false;
    }
    PipeDbRecord pipe;
    Read(pipe);
    link = pipeDbLinkRecord(pipe);
    return true;
}

LinkRecord pipeDbLinkRecord(const PipeDbRecord& pipe) {
    LinkRecord link;
    coreStrncpy(link.node, pipe.name, sizeof link.node);
    coreStrncpy(link.nextNode, "__", sizeof link.nextNode);
    link.size1 = link.size3 = netsizes::WholeMillimetres(pipe.outsideSize1);
    link.size2 = link.outerSize = netsizes::WholeMillimetres(pipe.outsideSize2);
    link.startY = pipe.y1, link.startX = pipe.x1;
    link.endY = pipe.y2, link.endX = pipe.x2;
    link.inletLevel = pipe.invert1;
    link.outletLevel = pipe.invert2;
    link.number = pipe.count < 2 ? 1 : pipe.count;
    coreStrncpy(link.linkType, pipe.type, sizeof link.linkType);
    link.length = std::hypot(pipe.x2 - pipe.x1, pipe.y2 - pipe.y1);
    link.slope = link.length > 0 ? (pipe.invert1 - pipe.invert2) / link.length * 100 : 0;
    return link;
}

FIELD4St* CPipeDbTable::Field(const char* name) const {
    return m_table != nullptr ? d4field(m_table, name) : nullptr;
}

void CPipeDbTable::SetString(const char* field, const char* text) {
    if (FIELD4St* f = Field(field))
        f4assign(f, text != nullptr ? text : "");
}

void CPipeDbTable::SetDouble(const char* field, double value) {
    if (FIELD4St* f = Field(field))
        f4assignDouble(f, value);
}

void CPipeDbTable::SetInt(const char* field, int value) {
    if (FIELD4St* f = Field(field))
        f4assignInt(f, value);
}

double CPipeDbTable::GetDouble(const char* field) {
    FIELD4St* f = Field(field);
    return f != nullptr ? f4double(f) : 0.0;
}

int CPipeDbTable::GetInt(const char* field) {
    FIELD4St* f = Field(field);
    return f != nullptr ? f4int(f) : 0;
}

void CPipeDbTable::GetString(const char* field, char* buffer, int bufferSize, int trim) {
    if (bufferSize > 0)
        CopyFieldText(Field(field), buffer, bufferSize, trim == 1);
}
