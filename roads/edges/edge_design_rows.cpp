// The edge sections read into control points.

#include "edges/edge_design_rows.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>

#include "core/ini_list.h"
#include "core/messages.h"
#include "database/road/chainage_names.h"
#include "edges/edge_control.h"
#include "edges/edge_sheet.h"
#include "shell/design_section.h"

namespace {

constexpr double kEdgeFieldLimit = 1e9;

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
        // The writers' fixed decimals read the quick way; what that does not
        // take whole (a sign, hexadecimal) as strtod reads it.
        const char* end = at;
        while (*end && *end != ',')
            ++end;
        const char* stop = at;
        const auto [past, failed] = std::from_chars(at, end, value);
        const char* after = past;
        while (Blank(*after))
            ++after;
        if (failed == std::errc{} && after == end) {
            stop = past;
        } else {
            char* tail = nullptr;
            value = std::strtod(at, &tail);
            stop = tail;
        }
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
};

// The section's readable rows in turn, with their text; the first damaged
// one told.
void ForRows(const EdgeSectionSource& source, const char* section, int count, double fallback, int limit,
             const std::function<void(const Row& row, const char* text)>& take) {
    // Only widths may be blank, and never the chainage.
    const bool widths = fallback == kEdgeBlankCell;
    bool told = false;
    source.rows(section, limit, [&](int index, const char* text) {
        Row row{};
        bool sound = edgeParseFields(text, count, fallback, widths, row.fields);
        if (widths && EdgeIsBlank(row.fields[0]))
            sound = false;
        if (!sound) {
            if (!told)
                edgeTellDamagedRow(source.file, section, index + 1, text);
            told = true;
            return;
        }
        take(row, text);
    });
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
// list order of those at a row's chainage. The points are kept in a vector
// in the list's order, a section's new points merged in after it, and the
// list linked in that order at the end: a search of a long list, or an
// ordered insertion into it, for each row would cost more than the read.
class PointIndex {
public:
    // Row chainages become the points' through toRoad.
    PointIndex(UI_LIST& list, bool dual, double (*toRoad)(double)) : m_list(list), m_dual(dual), m_toRoad(toRoad) {
        for (UI_ELEMENT* e = list.First(); e;) {
            auto* point = static_cast<EdgeElement*>(e);
            m_ordered.push_back({point->chainage, point});
            e = list.Subtract(e);
        }
    }
    ~PointIndex() { Finish(); }
    PointIndex(const PointIndex&) = delete;
    PointIndex& operator=(const PointIndex&) = delete;

    EdgeElement& At(double rowChainage, int kind) {
        const double chainage = m_toRoad(rowChainage);
        if (EdgeElement* found = Find(m_ordered, chainage, m_orderedHint))
            return *found;
        if (EdgeElement* found = m_addedSorted ? Find(m_added, chainage, m_addedHint) : FindAnywhere(chainage))
            return *found;
        return AddAt(chainage, kind);
    }
    EdgeElement& Add(double rowChainage, int kind) { return AddAt(m_toRoad(rowChainage), kind); }
    // At a point's own chainage.
    EdgeElement& AddAt(double chainage, int kind) {
        auto point = std::make_unique<EdgeElement>(m_dual);
        point->chainage = chainage;
        point->kind = kind;
        // Room first, so that the point is never held by nothing.
        if (m_added.size() == m_added.capacity())
            m_added.reserve(m_added.capacity() * 2 + 64);
        if (!m_added.empty() && chainage < m_added.back().chainage)
            m_addedSorted = false;
        m_added.push_back({chainage, point.release()});
        ++m_addedCount;
        return *m_added.back().point;
    }
    // The section's new points into the order, after the points already
    // there at their chainage.
    void EndSection() {
        if (m_added.empty())
            return;
        const auto byChainage = [](const Entry& a, const Entry& b) { return a.chainage < b.chainage; };
        if (!m_addedSorted)
            std::stable_sort(m_added.begin(), m_added.end(), byChainage);
        std::vector<Entry> merged;
        merged.reserve(m_ordered.size() + m_added.size());
        std::merge(m_ordered.begin(), m_ordered.end(), m_added.begin(), m_added.end(), std::back_inserter(merged),
                   byChainage);
        m_ordered.swap(merged);
        m_added.clear();
        m_addedSorted = true;
        m_orderedHint = m_addedHint = 0;
    }
    void Finish() {
        EndSection();
        for (const Entry& entry : m_ordered)
            m_list.Add(nullptr, entry.point);
        m_ordered.clear();
    }
    int Added() const { return m_addedCount; }

private:
    struct Entry {
        double chainage;
        EdgeElement* point;
    };

    // The first entry not below chainage's tolerance, looked for from where
    // the last search ended: a section's rows mostly come in order.
    static EdgeElement* Find(const std::vector<Entry>& entries, double chainage, std::size_t& hint) {
        const double low = chainage - (std::fabs(chainage) * 1e-12 + 1e-12);
        const std::size_t n = entries.size();
        std::size_t first = 0, last = n;
        if (hint < n && entries[hint].chainage < low) {
            // Forward by doubling steps, then a search in the last step.
            std::size_t step = 1;
            first = hint + 1;
            while (first + step < n && entries[first + step].chainage < low) {
                first += step + 1;
                step *= 2;
            }
            last = std::min(n, first + step + 1);
        } else if (hint > 0 && hint <= n && entries[hint - 1].chainage < low) {
            first = last = hint;
        }
        auto found = std::lower_bound(entries.begin() + static_cast<std::ptrdiff_t>(first),
                                      entries.begin() + static_cast<std::ptrdiff_t>(last), low,
                                      [](const Entry& e, double c) { return e.chainage < c; });
        hint = static_cast<std::size_t>(found - entries.begin());
        return found != entries.end() && EdgeEqual(found->chainage, chainage) ? found->point : nullptr;
    }
    // A section whose rows are out of order: its new points searched in
    // turn, the lowest matching one taken as the list would give it.
    EdgeElement* FindAnywhere(double chainage) const {
        EdgeElement* best = nullptr;
        for (const Entry& e : m_added)
            if (EdgeEqual(e.chainage, chainage) && (!best || e.chainage < best->chainage))
                best = e.point;
        return best;
    }

    UI_LIST& m_list;
    bool m_dual;
    double (*m_toRoad)(double);
    std::vector<Entry> m_ordered;
    std::vector<Entry> m_added;
    bool m_addedSorted = true;
    std::size_t m_orderedHint = 0;
    std::size_t m_addedHint = 0;
    int m_addedCount = 0;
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
    EdgeSectionSource source;
    source.file = file;
    source.rows = [file](const char* section, int limit, const std::function<void(int, const char*)>& take) {
        roadReadDesignSection(file, section, limit, take);
    };
    return edgeLoadSectionRows(source, list, settings);
}

int edgeLoadSectionRows(const EdgeSectionSource& source, UI_LIST& list, const EdgeLoadSettings& settings) {
    const bool dual = settings.dual;
    // The rows hold chainages as the sheets show them; the points hold the
    // road's own, as the sheets' rows are read and as the level run and the
    // listings take them, so a chainage equation moves no point.
    PointIndex points(list, dual, &dbfChgEquation);

    ForRows(source, kEdgeGradeSection, 4, 0.0, settings.capacity, [&](const Row& row, const char*) {
        // Never merged: two rows at one chainage are two points.
        EdgeElement& point = points.Add(row.fields[0], 1);
        point.leftCrossfall = -row.fields[1];
        point.rightCrossfall = row.fields[2];
        point.halfRounding = row.fields[3] * 0.5;
    });
    points.EndSection();

    const int widths = dual ? 6 : 2;
    std::vector<Row> widthRows;
    ForRows(source, kEdgeWidthSection, 1 + widths, kEdgeBlankCell, INT_MAX,
            [&](const Row& row, const char*) { widthRows.push_back(row); });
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
    points.EndSection();

    for (int side = 0; side < 2; ++side) {
        const char* section = side ? kEdgeKerbRightSection : kEdgeKerbLeftSection;
        ForRows(source, section, dual ? 5 : 3, 0.0, INT_MAX, [&](const Row& row, const char*) {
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
        });
        points.EndSection();
    }

    // Only the chainage of a template row is a number.
    ForRows(source, kEdgeTemplateSection, 1, 0.0, INT_MAX, [&](const Row& row, const char* text) {
        EdgeElement& point = points.At(row.fields[0], 3);
        const std::string name = edgeTemplateCellName(TextField(text, 2));
        point.templateIndex = settings.templateIndex ? settings.templateIndex(name) : 0;
    });
    points.Finish();
    return points.Added();
}
