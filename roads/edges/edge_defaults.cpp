// The edge sheets a road opens with while some are still empty: two rows
// each, at the start and the end of the road's range, from the road's first
// template; and the Templates sheet's drop lists of the design file's
// template names.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/kerb_group.h"
#include "database/road/road_opening.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "edges/edge_control.h"
#include "edges/edge_sheet.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

// Sheet numbers as CSpreadFrame::Sheet takes them. Cells go to whichever sheet was selected last,
// so a block that fills cells first selects its sheet by one of these.
constexpr int kCrossfalls = 1;
constexpr int kWidths = 2;
constexpr int kTemplates = 3;
constexpr int kKerbsLeft = 4;
constexpr int kKerbsRight = 5;
constexpr int kTemplateNameColumns = 10;

// Field n (from 1) of a comma-separated line; empty when missing.
std::string Field(const std::string& line, int n) {
    // Skips n - 1 commas, then cuts at the next one or at the end of the line. Field 3 of
    // "1,1,0.000,1000.000,2,1" is "0.000"; field 7 runs out of commas and comes back empty.
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string::npos)
            return {};
        start = comma + 1;
    }
    const std::size_t end = line.find(',', start);
    std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Blanks and tabs around the field are dropped, so a field holding nothing else counts as
    // missing and takes the caller's fallback.
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

// A number field, the fallback when it is missing or empty.
double NumberField(const std::string& line, int n, double fallback) {
    // The fallback covers only an absent or blank field. Text that does not start with a number
    // goes through atof and gives 0.
    const std::string field = Field(line, n);
    return field.empty() ? fallback : std::atof(field.c_str());
}

// The lines of [TemplateIndex] up to the section's end, an empty line or a
// line holding "[" (the next header).
template <typename Each>
void ForEachTemplateLine(INI_LIST& design, Each each) {
    int first = 0, last = 0;
    if (!design.GetSectionLimits("TemplateIndex", &first, &last))
        return;
    // The section's first index is its header, so the entries begin one after it; the last index
    // is included.
    for (int i = first + 1; i <= last; ++i) {
        INI_LINE* line = design.Get(i);
        std::string text = line ? line->Text() : std::string();
        // Line ends are stripped from the front along with blanks, so a line holding only "\r\n"
        // is empty and ends the walk. The callback gets the text without its leading blanks.
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        text = start == std::string::npos ? std::string() : text.substr(start);
        if (text.empty() || text.find('[') != std::string::npos)
            return;
        each(line, text);
    }
}

// The name is field 3 of an index line, or "1" when that is missing. It passes through
// edgeTemplateCellName, as do the names read back from the template rows, so both sides hold the
// same form.
std::string TemplateNameOf(const std::string& text) {
    std::string name = Field(text, 3);
    if (name.empty())
        name = "1";
    return edgeTemplateCellName(name);
}

// A template row is "chainage,name" and its reader cuts the name at the next comma, so a comma
// within the name would lose the rest of it.
std::string WithoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

// Besides testing it, this makes the sheet the current one, and the NumberRC and TextRC calls that
// follow depend on that.
bool SheetEmpty(CSpreadFrame& sheet, int number) {
    sheet.Sheet(number, 0);
    return sheet.LastFilledRow() == 0;
}

}  // namespace

// Each sheet is tested and filled on its own, so rows already entered are kept. The road, its
// range and the template are settled first; a return there leaves all the sheets as they were.
void CEdgeControl::EnterDefaults() {
    if (!m_pSpread || !dbfRoadOpen())
        return;
    CSpreadFrame& sheet = *m_pSpread;
    // Every way out closes the road again.
    struct RoadCloser {
        // Declared after dbfRoadOpen has succeeded, so a failed open is not followed by a close.
        ~RoadCloser() { dbfRoadClose(); }
    } closer;

    // A number outside 1 to dbfMaxRoads() is replaced by 1 in the job defaults too, so the next
    // reader finds a valid road.
    int road = coreGetJobDefaultInt("Global", "RoadId", 1);
    if (road < 1 || road > dbfMaxRoads()) {
        road = 1;
        coreSetJobDefault("Global", "RoadId", "1");
    }
    char key[24];
    std::snprintf(key, sizeof key, "Road%d", road);
    char range[256];
    coreGetJobDefault("RoadRange", key, "1,1,0.000,1000.000,2,1", range, sizeof range);
    // A reference into the shared module values: the range set here stays set even when a later
    // check returns.
    ChainageRange& edgeRange = roadModules().edge.range;
    edgeRange.start = NumberField(range, 3, 0.0);
    // The 100 serves a stored range that lacks field 4. The default text above has that field and
    // gives 0 to 1000.
    edgeRange.stop = NumberField(range, 4, 100.0);
    const double ends[2] = {edgeRange.start, edgeRange.stop};
    for (double end : ends)
        if (dbfFindChainage(end, 1) == 0) {
            InfoMessage("Horizontal alignment has not yet been coordinated.");
            return;
        }

    m_pDesFile = dbfGetDesFile();
    int first = 0, last = 0;
    if (!m_pDesFile || !m_pDesFile->GetSectionLimits("TemplateIndex", &first, &last)) {
        ErrorMessage("No Template has been specified, cannot enter default Edge Level values.");
        return;
    }
    // A section with only its header has first equal to last. The line is then null, the text
    // stays empty and the defaults are given up without a message.
    INI_LINE* line = first < last ? m_pDesFile->Get(first + 1) : nullptr;
    std::string text = line ? line->Text() : std::string();
    coreTrimStr(text.data());
    // The trim works in the string's own buffer and cannot change its size, so the length is taken
    // again from the terminator.
    text.resize(std::char_traits<char>::length(text.c_str()));
    if (text.empty() || text[0] == '[')
        return;
    const std::string name = TemplateNameOf(text);
    char path[512] = {};
    dbfExtractTemplatePath(m_pDesFile, line, path);
    // One comma-separated line supplies all the defaults. Field 1 is the carriageway kind; what
    // the later fields mean depends on it: the left crossfall is field 5 for a dual template and
    // field 3 for a single one.
    const std::string type = TINIFile(path).ReadString("TemplateType", "Type", "");
    if (type.empty())
        return;

    const bool dual = edgeState().dualCarriageway != 0;
    const bool singleTemplate = Field(type, 1) == "Single";
    const double chainages[2] = {edgeRange.start, edgeRange.stop};
    char lineText[512];

    if (SheetEmpty(sheet, kWidths)) {
        // Equal flags are the mismatch: a dual road with a "Single" template, or a single road
        // with any other kind. It is tested before anything is written, and only while the Widths
        // sheet is empty.
        if (dual == singleTemplate) {
            ErrorMessage(dual ? "Single carriageway template specified for a dual carriageway road. Cannot enter "
                                "default values"
                              : "Dual carriageway template specified for a single carriageway road. Cannot enter "
                                "default values");
            m_templateMismatch = 1;
            sheet.Sheet(kCrossfalls, 0);
            return;
        }
        if (dual) {
            // The sheet's columns 2 to 7 and the file's order, which puts
            // the right pivot to shoulder break point before the median one.
            const double w[6] = {NumberField(type, 2, 4.0), NumberField(type, 3, 3.05), NumberField(type, 4, 3.05),
                                 NumberField(type, 7, 3.5), NumberField(type, 8, 4.5), NumberField(type, 9, 3.05)};
            for (int r = 0; r < 2; ++r) {
                sheet.NumberRC(r + 1, 1, chainages[r]);
                for (int c = 0; c < 6; ++c)
                    sheet.NumberRC(r + 1, c + 2, w[c]);
                // w[5] goes before w[4]. With the fallbacks, sheet columns 5 to 7 show 3.5, 4.5,
                // 3.05 while the file row ends 3.500,3.050,4.500, the order in which
                // edgeLoadSectionRows reads it.
                std::snprintf(lineText, sizeof lineText, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", chainages[r],
                              w[0], w[1], w[2], w[3], w[5], w[4]);
                m_pDesFile->AppendNoKey("SuperElevation_Width", lineText);
            }
        } else {
            const double left = NumberField(type, 2, 3.05), right = NumberField(type, 5, 3.05);
            for (int r = 0; r < 2; ++r) {
                sheet.NumberRC(r + 1, 1, chainages[r]);
                sheet.NumberRC(r + 1, 2, left);
                sheet.NumberRC(r + 1, 3, right);
                std::snprintf(lineText, sizeof lineText, "%.3lf,%.3lf,%.3lf", chainages[r], left, right);
                m_pDesFile->AppendNoKey("SuperElevation_Width", lineText);
            }
        }
        sheet.Modified(1);
    }

    if (SheetEmpty(sheet, kCrossfalls)) {
        const EdgeValues& edge = roadModules().edge;
        // A crossfall missing from the template falls back to that of the straights in the module
        // values.
        const double left = NumberField(type, dual ? 5 : 3, edge.straightLeft);
        const double right = NumberField(type, dual ? 10 : 6, edge.straightRight);
        for (int r = 0; r < 2; ++r) {
            sheet.NumberRC(r + 1, 1, chainages[r]);
            sheet.NumberRC(r + 1, 2, left);
            sheet.NumberRC(r + 1, 3, right);
            // A line of its own: a key with an empty value would carry an
            // "=" that makes its last field no number.
            std::snprintf(lineText, sizeof lineText, "%.3lf,%.3lf,%.3lf", chainages[r], left, right);
            // The row has three fields where the loader reads four; the absent fourth, the
            // rounding, loads as 0.
            m_pDesFile->AppendNoKey("SuperElevation_Grade", lineText);
        }
    }

    if (SheetEmpty(sheet, kTemplates)) {
        for (int r = 0; r < 2; ++r) {
            sheet.NumberRC(r + 1, 1, chainages[r]);
            sheet.TextRC(r + 1, 2, name.c_str());
            std::snprintf(lineText, sizeof lineText, "%.3lf,%s", chainages[r], WithoutCommas(name).c_str());
            m_pDesFile->AppendNoKey("SuperElevation_Template", lineText);
        }
    }

    // The kerbs of a side: single the kerb, dual the shoulder and the
    // median kerb, each for both crossfall directions.
    auto kerbs = [&](int number, int shoulderField, int medianField) {
        if (!SheetEmpty(sheet, number))
            return;
        const int shoulder = EdgeWholeNumber(NumberField(type, shoulderField, 0.0));
        // A single carriageway has no median kerb, so the median field is not read and the number
        // stays 0.
        const int median = dual ? EdgeWholeNumber(NumberField(type, medianField, 0.0)) : 0;
        const std::string shoulderName = dbfGetKerbString(&m_kerbGroups, shoulder);
        const std::string medianName = dbfGetKerbString(&m_kerbGroups, median);
        // Distance from a kerb's name to its number in the same row. Single: names in columns 2
        // and 3, numbers in 4 and 5. Dual: shoulder names in 2 and 3 with numbers in 6 and 7,
        // median names in 4 and 5 with numbers in 8 and 9.
        const int hidden = dual ? 4 : 2;
        for (int r = 1; r <= 2; ++r) {
            sheet.NumberRC(r, 1, chainages[r - 1]);
            for (int c = 2; c <= 3; ++c) {
                sheet.TextRC(r, c, shoulderName.c_str());
                sheet.NumberRC(r, c + hidden, shoulder);
            }
            if (dual)
                for (int c = 4; c <= 5; ++c) {
                    sheet.TextRC(r, c, medianName.c_str());
                    sheet.NumberRC(r, c + hidden, median);
                }
        }
    };
    kerbs(kKerbsLeft, dual ? 13 : 9, 15);
    kerbs(kKerbsRight, dual ? 14 : 10, 16);
    sheet.Sheet(kCrossfalls, 0);
}

// False means there is no index section; true may still come with no names. Names are added behind
// those already in the vector, and a line without field 3 adds an empty one, not the "1" that
// TemplateNameOf gives.
bool edgeTemplateIndexNames(INI_LIST& design, std::vector<std::string>& names) {
    int first = 0, last = 0;
    if (!design.GetSectionLimits("TemplateIndex", &first, &last))
        return false;
    ForEachTemplateLine(design, [&](INI_LINE*, const std::string& text) { names.push_back(Field(text, 3)); });
    return true;
}

void CEdgeControl::SetTemplateDropLists() {
    // The list is one string with a newline after each name, starting with an empty line: names A
    // and B give "\nA\nB\n". It is rebuilt from scratch, so a repeated call after the index
    // changes leaves no old names behind.
    m_templateNames = "\n";
    m_pDesFile = dbfGetDesFile();
    if (m_pDesFile)
        ForEachTemplateLine(*m_pDesFile, [&](INI_LINE*, const std::string& text) {
            m_templateNames += Field(text, 3) + "\n";
        });
    if (!m_pSpread)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    // The sheet in view is remembered and selected again at the end, since the drop lists need the
    // Templates sheet to be current.
    const int shown = sheet.Sheet();
    sheet.Sheet(kTemplates, 0);
    // "Temp" and the nine "Add %d" columns, counted from 0.
    for (int c = 1; c <= kTemplateNameColumns; ++c)
        sheet.AddDropList(c, m_templateNames.c_str());
    sheet.Sheet(shown, 0);
}
