// The summary: per shown numeric field, sum, average, sample standard
// deviation, minimum and maximum over the selected records.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/recordset_generic.h"
#include "map/records/report_columns.h"
#include "map/records/report_text.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"
#include "report_walk.h"
#include "map/records/selection_reports.h"

namespace {

// The mean and the squared deviations are kept as they grow (Welford): the
// textbook sum of squares loses every digit of a small spread about a large
// value.
struct FieldSummary {
    int field = 0;
    double sum = 0;
    double mean = 0;
    double squaredDeviations = 0;
    // Any value read replaces these, however large.
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();

    void Add(double x, long n) {
        sum += x;
        const double before = mean;
        mean += (x - before) / static_cast<double>(n);
        squaredDeviations += (x - before) * (x - mean);
        minimum = std::min(minimum, x);
        maximum = std::max(maximum, x);
    }
};

std::vector<FieldSummary> SummarisedFields(const CTheme& theme, const CVLTableGeneric& records) {
    std::vector<FieldSummary> fields;
    const std::vector<ReportColumn> columns = mapReportColumns(*records.m_pDatabase, records.m_strTableName);
    // Column 0 is the object ID: a number, but no quantity.
    for (int c = 1; c < static_cast<int>(columns.size()) && c < records.GetFieldCount(); ++c)
        if (theme.IsFieldWanted(c) && mapSummarisedType(columns[static_cast<std::size_t>(c)].type))
            fields.push_back({.field = c});
    return fields;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal number the text starts with, as the database casts a text; an
// empty or other text counts as 0. strtod alone would read words as numbers
// ("Nancy" as nan, "Info" as inf) and "0x10" as 16.
double LeadingNumber(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return 0;
    std::size_t end = start;
    if (text[end] == '+' || text[end] == '-')
        ++end;
    int digits = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end)
        ++digits;
    if (end < text.size() && text[end] == '.')
        for (++end; end < text.size() && IsDigit(text[end]); ++end)
            ++digits;
    if (digits == 0)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            end = exponent;
            while (end < text.size() && IsDigit(text[end]))
                ++end;
        }
    }
    return std::strtod(text.substr(start, end - start).c_str(), nullptr);
}

// The name fills the first 15 characters, cut or filled up.
std::string SummaryLine(const std::string& name, const FieldSummary& field, long n) {
    const std::string shown = mapFittedText(name, 15, false);
    char line[1024];
    if (n == 0)
        std::snprintf(line, sizeof line, "%s No records found", shown.c_str());
    else if (n == 1)  // one value has no spread to estimate
        std::snprintf(line, sizeof line, "%s %19.3lf %19.3lf             Unknown %19.3lf %19.3lf",
                      shown.c_str(), field.sum, field.sum / static_cast<double>(n), field.minimum, field.maximum);
    else
        std::snprintf(line, sizeof line, "%s %19.3lf %19.3lf %19.3lf %19.3lf %19.3lf", shown.c_str(), field.sum,
                      field.sum / static_cast<double>(n),
                      std::sqrt(field.squaredDeviations / static_cast<double>(n - 1)), field.minimum, field.maximum);
    return line;
}

}  // namespace

void mapSummariseSelectedRecords(const CTheme& theme, CVLTableGeneric& records, COutputWnd& output) {
    mapRequerySorted(records, theme.KeyName);
    output.Setup(1);
    mapAddReportTitle(output, "  Field Summary data for theme " + theme.Name);
    std::vector<FieldSummary> fields;
    try {
        fields = SummarisedFields(theme, records);
    } catch (const std::bad_alloc&) {
        ErrorMessage("Unable to create storage for columns", mapMessageOwner());
        output.NewLine();
        return;
    }
    if (fields.empty()) {
        mapAddReportLine(output, "No fields found to summarise");
        output.NewLine();
        return;
    }
    long n = 0;
    mapVisitSelectedRecords(records, theme, [&] {
        ++n;
        for (FieldSummary& field : fields)
            field.Add(LeadingNumber(records.GetFieldValue(field.field)), n);
    });
    mapAddReportLine(output, "Field Name              Sum               Average        Standard Deviation       "
                             "Minimum             Maximum");
    mapAddReportLine(output, "--------------- ------------------- ------------------- ------------------- "
                             "------------------- -------------------");
    for (const FieldSummary& field : fields)
        mapAddReportLine(output,
                         SummaryLine(mapRightTrimmed(mapDisplayFieldName(records.GetFieldName(field.field))), field, n));
    output.NewLine();
}
