/*
 * Reads a table or SQL result whose columns are not known beforehand, with every value as text.
 * BindToTable takes the columns from the catalogue before the set is opened, while PreBindFields
 * takes them from the result when none are bound yet. Both add them through AddTextField, which
 * keeps parallel vectors and a map from name to position. DoFieldExchange walks those vectors and
 * binds either the values or, in count mode, a Count of each field.
 */
#include "map/database/recordset_generic.h"

#include <strings.h>
#include <algorithm>
#include <limits>

#include "map/database/map_field_names.h"
#include "map/database/recordset_columns.h"
#include "map/database/vl_field_type.h"
#include "map/database/vl_table.h"
#include "map_text.h"
#include "recordset_generic_names.h"
#include "text_field_width.h"

namespace {

// Placeholder field for a set without columns, so that the field vectors are not left empty.
const char* const kNoFields = "[None Found]";
constexpr LONG kNoFieldsWidth = 10;

// The bytes a value of so many characters may take: a width counts
// characters, and a character of UTF-8 takes up to four bytes.
int TextBytes(int width) {
    constexpr int kCharacterBytes = 4;
    // A width of 50 gives 200 bytes. A width above a quarter of the int range, such as the one
    // WidenLongTexts sets, gives the largest int instead of overflowing.
    return width > std::numeric_limits<int>::max() / kCharacterBytes ? std::numeric_limits<int>::max()
                                                                      : width * kCharacterBytes;
}

}  // namespace

CVLTableGeneric::CVLTableGeneric() : CVLTableGeneric(nullptr) {}

CVLTableGeneric::CVLTableGeneric(CDatabase* database) : CRecordset(database) {
    m_nDefaultType = dynaset;
}

CVLTableGeneric::CVLTableGeneric(const std::string& tableName, CDatabase* database, int defaultType)
    : CRecordset(database) {
    m_nDefaultType = static_cast<UINT>(defaultType);
    BindToTable(tableName);
}

CVLTableGeneric::~CVLTableGeneric() = default;

std::string CVLTableGeneric::GetDefaultConnect() {
    return "ODBC;";
}

std::string CVLTableGeneric::GetDefaultSQL() {
    return m_strDefaultSQL;
}

void CVLTableGeneric::DoFieldExchange(CFieldExchange* pFX) {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    for (std::size_t i = 0; i < m_FieldNames.size(); ++i) {
        const std::string name = mapRecordsetFieldSql(m_FieldNames[i]);
        // In count mode the column is an expression whose number lands in m_FieldCounts, and the
        // text values are not bound.
        if (m_nCountMode) {
            RFX_Long(pFX, "Count(" + name + ")", m_FieldCounts[i]);
        } else {
            RFX_Text(pFX, name, m_FieldValues[i], TextBytes(m_FieldWidths[i]), SQL_VARCHAR);
        }
    }
}

void CVLTableGeneric::PreBindFields() {
    // Fields bound earlier are kept. ClearAll sets m_nFields to 0, which is what lets the columns
    // of a new statement be read here.
    if (m_nFields != 0) {
        return;
    }
    const short columns = GetODBCFieldCount();
    if (columns == 0) {
        AddTextField(kNoFields, kNoFieldsWidth);
    }
    for (short i = 0; i < columns; ++i) {
        CODBCFieldInfo info;
        GetODBCFieldInfo(i, info);
        // The SQLite driver describes a column by its declared word only in
        // part (a DECIMAL as VARCHAR of its digits): the word gives the code.
        const int type = mapResultColumnType(*this, i);
        AddTextField(info.m_strName, mapTextFieldWidth(type, static_cast<long>(info.m_nPrecision), 0));
    }
    if (columns > 0) {
        m_nFields = static_cast<UINT>(columns);
    }
    m_nFieldCount = static_cast<int>(m_FieldNames.size());
}

// Returns 0 when the catalogue query throws, yet the table name, the default SQL and at least the
// placeholder field are set either way. Fields are appended, so a set that already has some needs
// ClearAll first.
int CVLTableGeneric::BindToTable(const std::string& tableName) {
    // A view whose table has gone cannot even be described: it is bound as a
    // missing table is, with no fields, and its opening fails where each
    // caller reports it.
    bool described = true;
    try {
        CColumns columns(m_pDatabase);
        columns.m_strTableNameParam = tableName;
        columns.Open(forwardOnly, std::string(), readOnly);
        for (; !columns.IsEOF(); columns.MoveNext()) {
            std::string name = columns.m_strColumnName;
            // The reserved names are one text searched for the name, so a name that is just part
            // of a listed word gets back quotes too.
            if (CVLTable::m_ReservedFieldNames.find(mapUpperText(name)) != std::string::npos) {
                name = "`" + name + "`";
            }
            mapCheckFieldName(name);
            const int type = mapTypeCodeFromDeclared(columns.m_strTypeName, columns.m_nDataType);
            AddTextField(name, mapTextFieldWidth(type, columns.m_lPrecision, columns.m_lLength));
        }
        columns.Close();
    } catch (const CDBException&) {
        described = false;
    }
    m_strTableName = tableName;
    // A set bound to a table reads that table until told otherwise.
    m_strDefaultSQL = mapQuotedName(tableName);
    if (m_FieldNames.empty()) {
        AddTextField(kNoFields, kNoFieldsWidth);
    }
    m_nFieldCount = static_cast<int>(m_FieldNames.size());
    return described ? 1 : 0;
}

// The vectors must grow together, because one position indexes them all. The count of -1 stands
// until a counting query fills it. If a name comes twice, as a join may give, the map keeps the
// later position and the earlier field is reached by position.
void CVLTableGeneric::AddTextField(const std::string& name, LONG width) {
    m_FieldValues.emplace_back();
    m_QBEValues.emplace_back();
    m_FieldNames.push_back(name);
    m_FieldWidths.push_back(static_cast<int>(width));
    m_FieldCounts.push_back(-1);
    m_NameMap[name] = static_cast<int>(m_FieldNames.size()) - 1;
    ++m_nFields;
}

// Drops the fields and the known record count, but leaves the table name, default SQL, filter and
// sort as they are.
void CVLTableGeneric::ClearAll() {
    m_FieldNames.clear();
    m_FieldValues.clear();
    m_QBEValues.clear();
    m_FieldWidths.clear();
    m_FieldCounts.clear();
    m_NameMap.clear();
    m_nFields = 0;
    m_nFieldCount = 0;
    m_nRecordCount = 0;
    m_bRecordCountKnown = 0;
}

void CVLTableGeneric::ResetDefaultSQLStatements() {
    m_strDefaultSQL = mapQuotedName(m_strTableName);
    m_strFilter.clear();
    m_strSort.clear();
}

void CVLTableGeneric::SetDefaultSQL(const std::string& statement) {
    m_strDefaultSQL = statement;
}

LONG CVLTableGeneric::GetCurrentRecord() const {
    // The base class numbers records from 0, callers of this method from 1.
    return static_cast<LONG>(m_lCurrentRecord + 1);
}

int CVLTableGeneric::GetFieldCount() const {
    return m_nFieldCount;
}

std::string CVLTableGeneric::GetFieldValue(int position) const {
    // A position outside the fields, a negative one included, makes at() throw std::out_of_range.
    return m_FieldValues.at(static_cast<std::size_t>(position));
}

std::string CVLTableGeneric::GetFieldName(int position) const {
    return m_FieldNames.at(static_cast<std::size_t>(position));
}

// Looks up the name just as given, without the looser second search of FindFieldPosition. On 0 the
// caller's value is left unchanged.
int CVLTableGeneric::GetFieldValueByName(const std::string& name, std::string& value) const {
    const auto found = m_NameMap.find(name);
    if (found == m_NameMap.end()) {
        return 0;
    }
    value = m_FieldValues[static_cast<std::size_t>(found->second)];
    return 1;
}

int CVLTableGeneric::FindFieldPosition(const std::string& name) const {
    // A direct hit in the map wins. Otherwise the first field whose display name matches without
    // regard to case is taken, and -1 means there is none.
    if (const auto found = m_NameMap.find(name); found != m_NameMap.end())
        return found->second;
    const std::string bare = mapDisplayFieldName(name);
    for (std::size_t i = 0; i < m_FieldNames.size(); ++i)
        if (strcasecmp(mapDisplayFieldName(m_FieldNames[i]).c_str(), bare.c_str()) == 0)
            return static_cast<int>(i);
    return -1;
}

// Requery compares the remembered filter and sort with the current ones to see whether its
// statement has changed. A change of the default SQL alone would go unnoticed, so both are set to
// a value that cannot match.
void CVLTableGeneric::ForgetLastStatement() {
    // No filter or sort of a real statement holds a zero byte.
    const std::string marker(1, '\0');
    m_strRequeryFilter = marker;
    m_strRequerySort = marker;
}

// Needs an open result, whose column types it reads. DoFieldExchange uses the widths when it
// binds, so after a true result the set has to be bound again before the longer texts can arrive.
bool CVLTableGeneric::WidenLongTexts() {
    bool widened = false;
    for (short i = 0; i < GetODBCFieldCount() && static_cast<std::size_t>(i) < m_FieldWidths.size(); ++i)
        if (mapResultColumnType(*this, i) == SQL_LONGVARCHAR) {
            m_FieldWidths[static_cast<std::size_t>(i)] = std::numeric_limits<int>::max();
            widened = true;
        }
    return widened;
}
