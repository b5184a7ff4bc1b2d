#include "road_tin_emitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/points/point_lines.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/site/road_tin_export.h"
#include "database/site/site_points.h"
#include "output/output_wnd.h"

namespace {

constexpr double kSamePoint = 0.001;  // plan distance within which a point is reused
constexpr double kReach = 1.0;        // half the side of the square searched
constexpr int kSuffixLength = 3;
constexpr int kLineFlagField = 6;

bool Filled(double x, double y, double z) {
    return x != 0 || y != 0 || z != 0;
}

}  // namespace

tTinEmitter::tTinEmitter(unsigned surface, FILE* file, COutputWnd* output)
    : m_surface(surface), m_file(file), m_output(output) {
    Reset(true);
}

void tTinEmitter::Reset(bool readSettings) {
    m_window = {};
    m_previous = m_runFirst = 0;
    m_links = 0;
    if (!readSettings)
        return;
    dbfResetFilter(m_filter);
    m_filter.surface = static_cast<std::uint16_t>(m_surface);
    char text[256] = {};
    coreGetJobDefault("Terrain", "Suffix", "", text, sizeof text);
    // The key is a list: its first field empty (",") is no suffix.
    const std::string suffix(text);
    // Cut between two characters: a letter beyond ASCII is kept whole or not at all.
    m_suffix = coreUtf8Within(suffix.substr(0, suffix.find(',')), kSuffixLength);
    coreGetJobDefault("Terrain", "Translate", "", text, sizeof text);
    m_lineFlag = coreGetFieldInt(text, 0, kLineFlagField, ',');
}

bool tTinEmitter::Emit(const CTinPnt& point, int code) {
    m_window = {m_window[1], m_window[2], Vertex{point.x, point.y, point.z}};
    const Vertex& oldest = m_window[0];
    if (m_file != nullptr && Filled(oldest.x, oldest.y, oldest.z) && !WriteTriangle())
        return false;
    if (m_output != nullptr && m_surface != 0)
        AddToDatabase(point, code);
    return true;
}

bool tTinEmitter::WriteTriangle() const {
    char line[512];
    const Vertex& a = m_window[0];
    const Vertex& b = m_window[1];
    const Vertex& c = m_window[2];
    std::snprintf(line, sizeof line, "%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f", a.y, a.x, a.z,
                  b.y, b.x, b.z, c.y, c.x, c.z);
    return coreFileTxtWrite(line, m_file) != 0;
}

// cl at the centre, sb beside the outermost point, the outermost bb below
// the point two before it (the foot of a batter) or tb above it, else the
// side and the step out from the centre.
std::string tTinEmitter::NameOf(const CTinPnt& point, int code) const {
    const char side = code < 0 ? 'l' : 'r';
    const char* suffix = m_suffix.c_str();
    char name[64];
    const int steps = std::abs(code);
    if (code == 0)
        std::snprintf(name, sizeof name, "clx%s", suffix);
    else if (steps == 98)
        std::snprintf(name, sizeof name, "sb%cx%s", side, suffix);
    else if (steps == 99)
        std::snprintf(name, sizeof name,
                      point.z < m_window[0].z - coreTolerance(m_window[0].z) ? "bb%cx%s" : "tb%cx%s", side,
                      suffix);
    else
        std::snprintf(name, sizeof name, "%c%dx%s", side, steps, suffix);
    return name;
}

// Nearest in plan alone: the point search prefers points nearer in level,
// and would pass over a point at the very spot for a neighbour at the
// level sought, which then added a second point at that spot.
unsigned tTinEmitter::Nearest(double x, double y, double reach) {
    RRect square{y + reach, y - reach, x - reach, x + reach};
    SURVCOORD rec{};
    unsigned nearest = 0;
    double distance = std::numeric_limits<double>::infinity();
    for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const double d = std::hypot(rec.x - x, rec.y - y);
        if (d < distance && dbfPassesFilter(&rec, &m_filter) != 0) {
            nearest = ref;
            distance = d;
        }
    }
    return nearest;
}

void tTinEmitter::AddToDatabase(const CTinPnt& point, int code) {
    unsigned ref = Nearest(point.x, point.y, kReach);
    SURVCOORD found{};
    if (ref != 0 && (!dbfGrabCoord(found, ref) ||
                     std::hypot(found.x - point.x, found.y - point.y) > kSamePoint + coreTolerance(kSamePoint)))
        ref = 0;
    if (ref == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "%s", NameOf(point, code).c_str());
        SURVCOORD rec{};
        dbfPackStruct(name, point.y, point.x, point.z, static_cast<unsigned short>(m_surface), rec);
        ref = dbfLookup(kLookupAdd, name, rec);
        if (ref == 0)
            return;
        dbfPlotPoint(ref, rec, 1);
        char line[128];
        std::snprintf(line, sizeof line, "  %-16s %10.3lf %10.3lf %9.3lf", name, point.y, point.x, point.z);
        m_output->Add(line);
    }
    Link(ref);
}

// Each point joins the one before it, and every second one closes a
// triangle back to the start of its run.
void tTinEmitter::Link(unsigned point) {
    if (m_previous != 0) {
        dbfAddLine(m_previous, point, m_lineFlag, 0);
        ++m_links;
    } else {
        m_runFirst = point;
        m_links = 0;
    }
    if (m_links == 2) {
        dbfAddLine(m_runFirst, point, m_lineFlag, 0);
        m_links = 0;
        m_runFirst = point;
    }
    m_previous = point;
}

void tTinEmitter::LinkInOrder(const UI_LIST& points) {
    for (UI_ELEMENT* e = points.First(); e != nullptr && e->Next() != nullptr; e = e->Next()) {
        const auto& a = *static_cast<const CTinPnt*>(e);
        const auto& b = *static_cast<const CTinPnt*>(e->Next());
        const unsigned from = Nearest(a.x, a.y, kReach);
        const unsigned to = Nearest(b.x, b.y, kReach);
        if (from != 0 && to != 0)
            dbfAddLine(from, to, m_lineFlag, 0);
    }
}
