// The points of the site DXF export: a TEXT for the height (two when it is
// split at the decimal point), a POINT, and a TEXT for the name.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/names_table.h"
#include "database/points/site_display.h"
#include "database/points/site_point_rules.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "database/site/site_points.h"
#include "site_block_records.h"
#include "site_point_walk.h"
#include "site_points_settings.h"

namespace {

constexpr double kPointsToDrawingUnits = 0.3527;

// The kind and layer lines of each entity, made once for the pass.
struct DxfLayers {
    std::string names = Head("TEXT", "Names");
    std::string heights = Head("TEXT", "Heights");
    std::string points = Head("POINT", "Points");

    static std::string Head(const char* kind, const char* key) {
        return tSiteDxfWriter::PairLines(0, kind) + tSiteDxfWriter::PairLines(8, dbfSiteDxfLayer(key));
    }
};

class PointEntities {
public:
    PointEntities(tSiteDxfWriter& out, const SitePointSettings& settings, const SURVCOORD& point, int pen)
        : m_out(out), m_settings(settings), m_point(point), m_pen(pen) {}

    void Entity(const std::string& head) {
        m_out.Lines(head);
        m_out.Pair(62, m_pen);
        m_out.Position(m_point.x, m_point.y);
        m_out.PairReal(30, m_point.z);
    }
    // A TEXT at the point, its alignment point shifted across by shift.
    void Text(const std::string& head, const char* text, int horizontal, int vertical, double shift) {
        Entity(head);
        m_out.PairReal(40, m_settings.fontSize * kPointsToDrawingUnits);
        m_out.Pair(1, text);
        if (std::fabs(m_settings.fontAngle) > 1e-12)
            m_out.PairReal(50, m_settings.fontAngle);
        m_out.Pair(72, horizontal);
        m_out.Pair(73, vertical);
        const double s = m_out.Sign() ? -1.0 : 1.0;
        m_out.PairReal(11, s * m_point.y + shift);
        m_out.PairReal(21, s * m_point.x);
        m_out.PairReal(31, m_point.z);
    }

private:
    tSiteDxfWriter& m_out;
    const SitePointSettings& m_settings;
    const SURVCOORD& m_point;
    int m_pen;
};

void ExportHeight(PointEntities& entities, const SitePointSettings& settings, const SURVCOORD& point,
                  const std::string& head, bool split) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", settings.decimals, point.z);
    const char* dot = split && settings.decimals != 0 ? std::strchr(text, '.') : nullptr;
    if (dot)
        text[dot - text] = '\0';
    // Split, the whole part ends two units short of the point and the
    // decimals begin two beyond it.
    entities.Text(head, text, split ? 2 : 1, 1, split ? -2.0 : 0.0);
    if (dot)
        entities.Text(head, dot + 1, 0, 1, 2.0);
}

void ExportPointMarks(tSiteDxfWriter& out, const SitePointSettings& settings, const DxfLayers& layers,
                      bool split, int names, int heights, int pen, const SURVCOORD& point) {
    PointEntities entities(out, settings, point, pen);
    if (heights && std::fabs(point.z) > 1e-12)
        ExportHeight(entities, settings, point, layers.heights, split);
    entities.Entity(layers.points);
    if (!names)
        return;
    char name[32];
    dbfNameCopy(name, point.name);
    if (name[0])
        entities.Text(layers.names, name, 1, 3, 0.0);
}

const tSiteExportRegistrar kPointsExport(SiteExportFeature::kPoints, dbfExportPoints);

}  // namespace

void dbfExportPoints(int& escape, tSiteDxfWriter& out) {
    const DxfLayers layers;
    const bool split = coreGetDefaultInt("Plot", "SplitHgtDecimal", 0) != 0;
    dbfCheckSymbolFile();
    const SitePointSettings settings = SiteReadPointSettings();
    const int symbols = dbfSiteSwitch(12);
    const int names = dbfIsShowName(), heights = dbfIsShowHeight();
    SiteWalkPlotBlocks(escape, "Plotting points (Esc to cancel)",
                       [&](unsigned, const SURVCOORD& point, const tSiteBlockRecords&) {
                           if (!SiteShowsPoint(point))
                               return;
                           const int surfacePen = dbfTerrainPen(point.surface);
                           const int pen = surfacePen > 0 ? surfacePen : 1;
                           // A symbol rule's labels; the symbol itself is not exported.
                           const SymbolEle* rule =
                               symbols && point.name[0] ? dbfFindSymbolRule(point) : nullptr;
                           ExportPointMarks(out, settings, layers, split, rule ? rule->names : names,
                                            rule ? rule->heights : heights, pen, point);
                       });
}
