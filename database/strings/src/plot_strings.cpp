#include "database/strings/plot_strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "open_strings_file.h"
#include "plot_settings.h"

namespace {

constexpr int kListedStrings = 64;
constexpr int kDrawModeNormal = 13;

// The fields of a string's plot settings line that drawing its lines uses.
struct StringPlotSettings {
    int draw = 1;
    int pen = 1;
    int lineType = 1;
    float width = 0;
    double circleSize = 0;
};

StringPlotSettings ReadSettings(const std::string& section, const char* name) {
    char line[256] = {};
    coreGetJobDefault(section.c_str(), name, "", line, sizeof line);
    StringPlotSettings s;
    int bank = 0;
    double width = 0;
    std::sscanf(line, "%d,%d,%d,%d,%lf,%lf", &s.draw, &bank, &s.pen, &s.lineType, &width, &s.circleSize);
    s.width = static_cast<float>(width);
    return s;
}

std::string LayerOf(const char* name) {
    std::string layer = std::string("STR_") + name;
    return layer.size() > 31 ? layer.substr(0, 30) : layer;
}

int SelectionPen() {
    return coreGetJobDefaultInt("TerrainStrings", "SelPen", coreGetDefaultInt("Global", "DefaultPen", 255));
}

class StringPlotter {
public:
    StringPlotter(CCadWindow& window, FILE* file, int& escaped)
        : m_window(window), m_file(file), m_escaped(escaped) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        window.gsGetZoomRect(&x1, &y1, &x2, &y2);
        m_viewSize = std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
    }

    void Plot(const char* name, const StringPlotSettings& settings) {
        if (settings.draw == 0) {
            return;
        }
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(name, &header, m_file);
        UI_LIST vertices;
        if (position == 0 || dbfGetStringData(position, &vertices, 1, 0, m_file) == 0) {
            return;
        }
        const std::string layer = LayerOf(name);
        const long pen = header.selected != 0 && !m_window.gsIsPlotting() ? SelectionPen() : settings.pen;
        const auto lineType = static_cast<short>(settings.lineType);
        const double radius = settings.circleSize * m_viewSize;
        auto line = [&](const CVertexEle& a, double bx, double by) {
            m_window.gsDisplayLine(a.m_y, a.m_x, bx, by, pen, lineType, settings.width, layer.c_str());
        };
        // A circle of no size shows nothing.
        auto circle = [&](const CVertexEle& v) {
            if (radius > 0) {
                m_window.gsDisplayCircle(v.m_y, v.m_x, radius, pen, lineType, settings.width, layer.c_str());
            }
        };
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr;) {
            CVertexEle* n = v->Next(true);
            if (n == nullptr) {
                break;
            }
            if (v->m_code != 'x' && n->m_code != 'x') {
                const bool last = n->Next(true) == nullptr;
                if (n->m_gap == 0 || (last && v->m_gap == 0)) {
                    line(*v, n->m_y, n->m_x);
                }
                if (v->m_gap != 0 && n->m_gap != 0) {
                    line(*v, v->m_y + 0.001, v->m_x + 0.001);
                    if (last) {
                        line(*n, n->m_y + 0.001, n->m_x + 0.001);
                    }
                }
                circle(*v);
                if (last) {
                    circle(*n);
                }
            }
            m_window.gsSetDrawMode(kDrawModeNormal);
            v = n;
        }
        if (dbfIsStringClosed(m_file) != 0 && vertices.Count() > 0) {
            const auto& first = *static_cast<CVertexEle*>(vertices.First());
            line(*static_cast<CVertexEle*>(vertices.Last()), first.m_y, first.m_x);
        }
    }

    // The strings derived from name, depth first; a derived string that is
    // not drawn still has its own derived strings drawn.
    void PlotDerived(const char* name, const std::string& section, int depth) {
        STR_HEADER header;
        // A family cannot be deeper than its file has blocks; the bound stops a damaged loop.
        if (depth > 10000 || dbfGetStringHeader(name, &header, m_file) == 0 ||
            dbfCheckEscape(m_escaped, 0) != 0) {
            return;
        }
        for (const char* child : {header.child1, header.child2}) {
            const std::string childName(child, strnlen(child, sizeof header.child1));
            if (!childName.empty()) {
                Plot(childName.c_str(), ReadSettings(section, childName.c_str()));
                PlotDerived(childName.c_str(), section, depth + 1);
            }
        }
    }

private:
    CCadWindow& m_window;
    FILE* m_file;
    int& m_escaped;
    double m_viewSize = 0;
};

}  // namespace

void dbfPlotStrings(int& escaped) {
    escaped = 0;
    CCadWindow* window = dbfCadWindow();
    if (window == nullptr) {
        return;
    }
    dbfDispStatus("Plotting terrain strings (Esc to cancel)", 1);
    bool drawn = false;
    for (int n = 1; n <= kListedStrings; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", n);
        char name[64] = {};
        coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
        if (name[0] == 0) {
            continue;
        }
        // The file name is made from a copy: the listed name stays the family's key.
        char fileName[64] = {};
        std::memcpy(fileName, name, sizeof fileName);
        char path[MAX_PATH] = {};
        dbfTerrainStringsFileName(fileName, path);
        if (coreFileExist(path) == 0) {
            continue;
        }
        OpenStringsFile strings(path);
        const std::string section = dbfPlotSection(name);
        if (!strings || coreGetJobDefaultInt(section.c_str(), "Plot", 1) != 1) {
            continue;
        }
        drawn = true;
        StringPlotter plotter(*window, strings.File(), escaped);
        plotter.Plot(name, ReadSettings(section, name));
        plotter.PlotDerived(name, section, 0);
    }
    if (drawn) {
        dbfStringsClose();
    }
    dbfDispStatus(nullptr, 2);
}
