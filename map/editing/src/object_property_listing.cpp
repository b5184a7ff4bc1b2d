// "Print Record": the shown object's record in the report window, under one
// header for as long as the theme and the layout stay; a field a line in the
// vertical layout, one line of columns as wide as the fields' types in the
// horizontal one.

#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "map/database/map_state.h"
#include "map/database/vl_table.h"
#include "map/editing/object_property_dlg.h"
#include "map/records/report_columns.h"
#include "map/records/report_text.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"

namespace {

struct tListedField {
    std::string name;
    std::string value;
    int width = 0;
    bool rightAligned = false;
};

// The widths come from the catalogue's column sizes, as in the browser's
// listing: a listed field's size is that of its buffer, which for a DECIMAL
// already holds the sign and the point.
std::vector<tListedField> ListedFields(const CTheme& theme, const CVLTable& table,
                                       const std::vector<std::string>& values) {
    const std::vector<ReportColumn> columns = mapReportColumns(mapGetDatabase()->Connection(), table.m_name);
    std::vector<tListedField> listed;
    for (std::size_t c = 0; c < values.size() && c < columns.size(); ++c) {
        if (!theme.IsFieldWanted(static_cast<int>(c)))
            continue;
        listed.push_back({mapRightTrimmed(mapDisplayFieldName(table.m_fieldNames[c])),
                          mapRightTrimmed(values[c]), mapListingWidth(columns[c]),
                          mapListingRightAligned(columns[c].type)});
    }
    return listed;
}

void AddColumnsHeading(COutputWnd& output, const std::vector<tListedField>& listed) {
    std::string names, rule;
    for (const tListedField& field : listed) {
        names += mapFittedText(field.name, field.width, false) + " ";
        rule += std::string(static_cast<std::size_t>(field.width), '-') + " ";
    }
    mapAddReportLine(output, names);
    mapAddReportLine(output, rule);
}

}  // namespace

void CObjectPropertyDlg::OnPrintRecord() {
    COutputWnd* output = mapState().output;
    if (output == nullptr)
        return;
    output->Setup(1);
    CTheme* theme = Theme();
    if (theme == nullptr)
        return;
    Record record;
    if (!ReadObject(*theme, record))
        return;
    const std::vector<tListedField> listed = ListedFields(*theme, *record.table, record.values);
    if (!m_headerListed) {
        mapAddReportTitle(*output, "  Table data for theme " + m_themeName);
        if (!m_vertical)
            AddColumnsHeading(*output, listed);
        m_headerListed = true;
    }
    if (m_vertical) {
        for (const tListedField& field : listed)
            mapAddReportLine(*output, field.name + ": " + field.value);
        return;
    }
    std::string values;
    for (const tListedField& field : listed)
        values += mapFittedText(field.value, field.width, field.rightAligned) + " ";
    mapAddReportLine(*output, values);
}
