// The edge sections read into control points.

#include "edges/edge_design_rows.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "core/ini_list.h"
#include "core/messages.h"
#include "edges/edge_control.h"
#include "shell/design_section.h"

namespace {

constexpr double kEdgeFieldLimit = 1e9;
constexpr int kTemplateNameChars = 20;

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// One field up to the next comma, read in place: a long section's rows all
// pass here.
bool ParseField(const char*& text, double fallback, bool allowBlank, double& value) {
    const char* at = text;
    while (Blank(*at))
        ++at;
    value = fallback;
    bool sound = true;
    if (*at != ',' && *at != '\0') {
        char* stop = nullptr;
        value = std::strtod(at, &stop);
        sound = stop != at && std::isfinite(value) && (std::fabs(value) <= kEdgeFieldLimit || (allowBlank && EdgeIsBlank(value)));
        at = stop;
        while (Blank(*at))
            ++at;
        sound = sound && (*at == ',' || *at == '\0');
        if (!sound)
            value = fallback;
    }
    while (*at != ',' && *at != '\0')
        ++at;
    text = *at == ',' ? at + 1 : at;
    return sound;
}

// The text of field n (from 1), as stored.
std::string TextField(const char* text, int n) {
    for (int i = 1; i < n && *text; ++i) {
        while (*text && *text != ',')
            ++text;
        if (*text == ',')
            ++text;
    }
    const char* end = text;
    while (*end && *end != ',')
        ++end;
    return std::string(text, end);
}

struct Row {
    double fields[7];
    std::string name;
};

// The section's readable rows; the first damaged one told.
std::vector<Row> ReadRows(INI_LIST* file, const char* section, int count, double fallback, int limit,
                          bool named = false) {
    // Only widths may be blank, and never the chainage.
    const bool widths = fallback == kEdgeBlankCell;
    std::vector<Row> rows;
    bool told = false;
    roadReadDesignSection(file, section, limit, [&](int index, const char* text) {
        Row row{};
        bool sound = edgeParseFields(text, count, fallback, widths, row.fields);
        if (widths && EdgeIsBlank(row.fields[0]))
            sound = false;
        if (!sound) {
            if (!told)
                edgeTellDamagedRow(file, section, index + 1, text);
            told = true;
            return;
        }
        if (named)
            row.name = TextField(text, 2).substr(0, kTemplateNameChars);
        rows.push_back(std::move(row));
    });
    return rows;
}

// Blank fields of the width rows from the nearest rows either side that
// hold the field, by chainage; blank when either side has none.
void InterpolateBlanks(std::vector<Row>& rows, int field) {
    const int n = static_cast<int>(rows.size());
    std::vector<int> before(n, -1), after(n, -1);
    for (int i = 0, last = -1; i < n; ++i) {
        before[i] = last;
        if (!EdgeIsBlank(rows[i].fields[field]))
            last = i;
    }
    for (int i = n - 1, next = -1; i >= 0; --i) {
        after[i] = next;
        if (!EdgeIsBlank(rows[i].fields[field]))
            next = i;
    }
    std::vector<double> filled(n);
    for (int i = 0; i < n; ++i) {
        filled[i] = rows[i].fields[field];
        if (!EdgeIsBlank(filled[i]) || before[i] < 0 || after[i] < 0)
            continue;
        const double p = rows[before[i]].fields[field], cp = rows[before[i]].fields[0];
        const double v = rows[after[i]].fields[field], cn = rows[after[i]].fields[0];
        filled[i] = std::fabs(cp - cn) <= 1e-12 ? v : v + (p - v) * (rows[i].fields[0] - cn) / (cp - cn);
    }
    for (int i = 0; i < n; ++i)
        rows[i].fields[field] = filled[i];
}

// The points by chainage for the rows that complete them: the first in
// list order of those at a row's chainage.
class PointIndex {
public:
    PointIndex(UI_LIST& list, bool dual) : m_list(list), m_dual(dual) {
        for (UI_ELEMENT* e = list.First(); e; e = e->Next())
            m_points.emplace(static_cast<EdgeElement*>(e)->chainage, static_cast<EdgeElement*>(e));
    }
    EdgeElement& At(double chainage, int kind) {
        const double tolerance = std::fabs(chainage) * 1e-12 + 1e-12;
        auto found = m_points.lower_bound(chainage - tolerance);
        if (found != m_points.end() && EdgeEqual(found->first, chainage))
            return *found->second;
        return Add(chainage, kind);
    }
    EdgeElement& Add(double chainage, int kind) {
        auto* point = new EdgeElement(m_dual);
        point->chainage = chainage;
        point->kind = kind;
        // In front of the first point clearly above, as the list's order
        // would place it (after those equal to it): the index knows where,
        // and a search of a long list for each row would cost more than
        // the read.
        const double tolerance = std::fabs(chainage) * 1e-12 + 1e-12;
        auto above = m_points.upper_bound(chainage + tolerance);
        while (above != m_points.end() && !EdgeAbove(above->first, chainage))
            ++above;
        m_list.Add(above == m_points.end() ? nullptr : above->second, point);
        m_points.emplace(chainage, point);
        ++m_added;
        return *point;
    }
    int Added() const { return m_added; }

private:
    UI_LIST& m_list;
    bool m_dual;
    std::multimap<double, EdgeElement*> m_points;
    int m_added = 0;
};

int Kerb(double value) {
    return static_cast<int>(value);
}

}  // namespace

bool edgeParseFields(const char* text, int count, double fallback, bool allowBlank, double* fields) {
    bool sound = true;
    for (int i = 0; i < count; ++i)
        sound = ParseField(text, fallback, allowBlank, fields[i]) && sound;
    return sound;
}

void edgeTellDamagedRow(INI_LIST* file, const char* section, int row, const char* text) {
    char name[1024] = "";
    if (file)
        file->GetFileName(name);
    char message[1400];
    std::snprintf(message, sizeof message, "%s\nRow %d of [%s] cannot be read:\n%.80s", name, row, section, text);
    ErrorMessage(message);
}

int edgeLoadDesignSections(INI_LIST* file, UI_LIST& list, const EdgeLoadSettings& settings) {
    const bool dual = settings.dual;
    PointIndex points(list, dual);

    for (const Row& row : ReadRows(file, kEdgeGradeSection, 4, 0.0, settings.capacity)) {
        // Never merged: two rows at one chainage are two points.
        EdgeElement& point = points.Add(row.fields[0], 1);
        point.leftCrossfall = -row.fields[1];
        point.rightCrossfall = row.fields[2];
        point.halfRounding = row.fields[3] * 0.5;
    }

    const int widths = dual ? 6 : 2;
    std::vector<Row> widthRows = ReadRows(file, kEdgeWidthSection, 1 + widths, kEdgeBlankCell, INT_MAX);
    for (int field = 1; field <= widths; ++field)
        InterpolateBlanks(widthRows, field);
    for (const Row& row : widthRows) {
        EdgeElement& point = points.At(row.fields[0], 2);
        const double* f = row.fields;
        if (dual) {
            point.leftClPivot = f[1];
            point.leftPivotSbp = f[2];
            point.leftPivotMbp = f[3];
            point.rightClPivot = f[4];
            point.rightPivotSbp = f[5];
            point.rightPivotMbp = f[6];
        } else {
            point.leftWidth = f[1];
            point.rightWidth = f[2];
        }
    }

    for (int side = 0; side < 2; ++side) {
        const char* section = side ? kEdgeKerbRightSection : kEdgeKerbLeftSection;
        for (const Row& row : ReadRows(file, section, dual ? 5 : 3, 0.0, INT_MAX)) {
            EdgeElement& point = points.At(row.fields[0], 4);
            const double* f = row.fields;
            if (dual) {
                (side ? point.rightShoulderKerbMinus : point.leftShoulderKerbMinus) = Kerb(f[1]);
                (side ? point.rightShoulderKerbPlus : point.leftShoulderKerbPlus) = Kerb(f[2]);
                (side ? point.rightMedianKerbMinus : point.leftMedianKerbMinus) = Kerb(f[3]);
                (side ? point.rightMedianKerbPlus : point.leftMedianKerbPlus) = Kerb(f[4]);
            } else {
                (side ? point.rightKerbMinus : point.leftKerbMinus) = Kerb(f[1]);
                (side ? point.rightKerbPlus : point.leftKerbPlus) = Kerb(f[2]);
            }
        }
    }

    // Only the chainage of a template row is a number.
    for (const Row& row : ReadRows(file, kEdgeTemplateSection, 1, 0.0, INT_MAX, true)) {
        EdgeElement& point = points.At(row.fields[0], 3);
        point.templateIndex = settings.templateIndex ? settings.templateIndex(row.name) : 0;
    }
    return points.Added();
}
