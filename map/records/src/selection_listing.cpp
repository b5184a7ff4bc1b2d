// The listings: one line per record (the selected ones, or every record of
// the set), the shown fields in columns as wide as their declared types.

#include <functional>
#include <string>
#include <vector>

#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/records/report_columns.h"
#include "map/records/report_text.h"
#include "map/records/selected_objects.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"
#include "report_walk.h"
#include "map/records/selection_reports.h"

namespace {

// One shown column: field is its index in both the record set and the catalogue, width its size in
// characters.
struct ListedField {
    int field;
    int width;
    bool rightAligned;
};

// Catalogue columns and record set fields are paired by position, so both must come in the same
// order. The loop ends with the shorter of the two; when the catalogue cannot be read, no column
// is listed and the heading lines come out blank.
std::vector<ListedField> ListedFields(const CTheme& theme, const CVLTableGeneric& records) {
    std::vector<ListedField> listed;
    const std::vector<ReportColumn> columns = mapReportColumns(*records.m_pDatabase, records.m_strTableName);
    for (int c = 0; c < static_cast<int>(columns.size()) && c < records.GetFieldCount(); ++c)
        if (theme.IsFieldWanted(c))
            listed.push_back({c, mapListingWidth(columns[static_cast<std::size_t>(c)]),
                              mapListingRightAligned(columns[static_cast<std::size_t>(c)].type)});
    return listed;
}

void AddHeading(COutputWnd& output, const CVLTableGeneric& records, const std::vector<ListedField>& listed) {
    std::string header, rule;
    for (const ListedField& field : listed) {
        // Names are cut to the column like any value: a SMALLINT column is 6 wide, so "Population"
        // shows as "Popula". They stay left-aligned even above right-aligned numbers.
        header += mapFittedText(mapRightTrimmed(mapDisplayFieldName(records.GetFieldName(field.field))),
                                field.width, false) + " ";
        rule += std::string(static_cast<std::size_t>(field.width), '-') + " ";
    }
    mapAddReportLine(output, header);
    mapAddReportLine(output, rule);
}

// Reads whichever record the set stands on. Widths and the single blank between columns must match
// AddHeading, or values drift from their headings: in a 6 wide number column, "42" gets four
// blanks before it.
void AddRecord(COutputWnd& output, const CVLTableGeneric& records, const std::vector<ListedField>& listed) {
    std::string line;
    for (const ListedField& field : listed)
        line += mapFittedText(mapRightTrimmed(records.GetFieldValue(field.field)), field.width,
                              field.rightAligned) + " ";
    mapAddReportLine(output, line);
}

void ListRecords(const CTheme& theme, CVLTableGeneric& records, COutputWnd& output,
                 const std::function<bool(int)>& wanted) {
    output.Setup(1);
    mapAddReportTitle(output, "  Table data for theme " + theme.Name);
    const std::vector<ListedField> listed = ListedFields(theme, records);
    AddHeading(output, records, listed);
    // The walk moves the same set that AddRecord reads, so capturing it by reference is enough to
    // get each record in turn.
    mapVisitRecords(records, wanted, [&] { AddRecord(output, records, listed); });
    output.NewLine();
}

}  // namespace

void mapListSelectedRecords(const CTheme& theme, CVLTableGeneric& records, const std::string& sortField,
                            COutputWnd& output) {
    // The requery drops any filter, so selected objects are listed even if the set was narrowed
    // before.
    mapRequerySorted(records, sortField);
    ListRecords(theme, records, output, [&theme](int id) { return mapObjectSelected(theme, id); });
}

// No requery here: the listing keeps the filter and order the set already has.
void mapListRecords(const CTheme& theme, CVLTableGeneric& records, COutputWnd& output) {
    ListRecords(theme, records, output, [](int) { return true; });
}
