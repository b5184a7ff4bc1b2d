/*
 * Carries the state and services that the separate checks share during one run. The object holds
 * references to the theme, database and report window, so these must outlive it, while the drawing
 * window may be null and is tested before each use. A check opens a record set with OpenRecords,
 * hands it to ScanAttributes, and receives each row through a callback as a tAttributeRow.
 * Failures to open come back as null, and the check then reports them through Fail or FailTable.
 */
#include "theme_check_run.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "map/database/map_pump_messages.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/report_text.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"
#include "platform/odbc/db_exception.h"

namespace {

// The record set's column of the field, however either name is quoted or
// cased (THEMES may spell the key otherwise than the table); -1 when none.
int Column(const CVLTableGeneric& records, const std::string& field) {
    // Both names go through the same conversion before they are compared without regard to case;
    // the first matching column wins.
    const std::string wanted = mapDisplayFieldName(field);
    for (int i = 0; i < records.GetFieldCount(); ++i)
        if (::strcasecmp(mapDisplayFieldName(records.GetFieldName(i)).c_str(), wanted.c_str()) == 0)
            return i;
    return -1;
}

// A missing column reads as empty text, so a row without the key column gets an empty key and the
// id 0.
std::string Value(const CVLTableGeneric& records, int column) {
    return column < 0 ? std::string() : records.GetFieldValue(column);
}

}  // namespace

tThemeCheck::tThemeCheck(CTheme& theme, CVLDatabase& database, COutputWnd& output, CCadWindow* cad,
                         const std::string& reportField, bool deleteOrphans)
    : m_theme(theme),
      m_database(database),
      m_output(output),
      m_cad(cad),
      m_reportField(reportField),
      m_deleteOrphans(deleteOrphans) {
    if (m_cad != nullptr)
        m_cad->gsCursorWait(true);
}

tThemeCheck::~tThemeCheck() {
    // Fail may have hidden the cursor already; this call covers the runs that end without a
    // failure.
    if (m_cad != nullptr)
        m_cad->gsCursorWait(false);
}

const std::string& tThemeCheck::KeyName() const {
    return m_theme.KeyName;
}

std::string tThemeCheck::QuotedKey() const {
    // The name is reduced to its display form before quoting, so that a key already stored with
    // quotes is not quoted twice.
    return mapQuotedName(mapDisplayFieldName(m_theme.KeyName));
}

void tThemeCheck::Add(const std::string& line) {
    m_output.Add(line.c_str());
}

void tThemeCheck::NewLine() {
    m_output.NewLine();
}

void tThemeCheck::AddFinding(const tAttributeRow& row, const std::string& finding) {
    Add("  Attribute record " + row.report + " (" + KeyName() + " = " + std::to_string(row.id) +
        "): " + finding);
}

void tThemeCheck::Fail(const std::string& text) {
    // Hidden first, so that the wait cursor is not showing while the error box waits for the user.
    if (m_cad != nullptr)
        m_cad->gsCursorWait(false);
    ErrorMessage(text.c_str());
}

void tThemeCheck::FailTable(const std::string& table) {
    Fail("Unable to open table " + table + " for theme " + m_theme.Name);
}

std::unique_ptr<CVLTableGeneric> tThemeCheck::OpenRecords(const std::string& table,
                                                          const std::string& filter) const {
    // Open can fail by returning false or by throwing; both end in null, which is the one case
    // callers have to test.
    try {
        auto records =
            std::make_unique<CVLTableGeneric>(table, &m_database.Connection(), CRecordset::dynaset);
        // Set before Open, because the record set builds its SELECT from the filter at that point.
        records->m_strFilter = filter;
        if (records->Open())
            return records;
    } catch (const CDBException&) {
    }
    return nullptr;
}

tAttributeRow tThemeCheck::Row(const CVLTableGeneric& records) const {
    tAttributeRow row;
    row.key = Value(records, Column(records, m_theme.KeyName));
    // atoi stops at the first character that is not a digit, so "17 " gives 17 and "A5" gives 0.
    // Searches for the stored row therefore use the key text and not this number.
    row.id = std::atoi(row.key.c_str());
    row.report = mapRightTrimmed(Value(records, Column(records, m_reportField)));
    return row;
}

bool tThemeCheck::ScanAttributes(CVLTableGeneric& records, const char* progressFormat,
                                 const std::function<void(const tAttributeRow&)>& visit) {
    const int total = m_theme.GetNumAttribRows();
    char title[512];
    std::snprintf(title, sizeof title, progressFormat, total);
    // The bar goes however the scan ends, a refused statement included.
    struct tBar {
        CCadWindow* cad;
        ~tBar() {
            if (cad != nullptr)
                cad->gsSetProgress(0, 0, nullptr);
        }
    } const bar{m_cad};
    if (m_cad != nullptr)
        m_cad->gsSetProgress(0, 0, title);
    // The filter and sort take effect only with the Requery, which also puts the set on its first
    // row. Any filter the set was opened with is dropped, so the scan covers the whole table.
    records.m_strFilter.clear();
    records.m_strSort = QuotedKey();
    records.Requery();
    int done = 0, stopped = 0;
    for (; !records.IsEOF(); records.MoveNext()) {
        // The total only scales the bar; the loop itself ends at the end of the record set. The
        // row is counted before the Escape test, so the bar can include a row that is not visited.
        if (m_cad != nullptr)
            m_cad->gsSetProgress(++done, total, title);
        if (mapCheckEscape(stopped, 0) != 0)
            break;
        visit(Row(records));
    }
    // An empty table visits nothing and still counts as finished.
    return stopped == 0;
}
