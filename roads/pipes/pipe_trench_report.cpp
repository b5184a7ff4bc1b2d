/*
 * Formats the trench volumes as text tables and sends them line by line to the output window,
 * dropping them when there is none. The leg report and the total report share one table routine
 * and differ in the title and the sums they pass. Reporting a leg also moves its volumes into the
 * run's totals, so a leg must be reported once, and before the total; its lengths are left for the
 * caller to add.
 */
#include "pipes/pipe_trench_report.h"

#include "output/output_wnd.h"
#include "shell/road_state.h"

// The window is looked up once, so a report object built before the window exists stays silent.
TrenchReport::TrenchReport() : m_report(roadState().output) {}

void TrenchReport::Start() {
    if (m_report != nullptr)
        m_report->Setup(1);
}

void TrenchReport::Add(const std::string& line) {
    if (m_report != nullptr)
        m_report->Add(line.c_str());
}

namespace {

// Three spaces, then at least nine characters: 12.5 becomes "12.500" padded on the left. A larger
// number widens the column rather than being cut.
std::string Column(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "   %9.3lf", value);
    return text;
}

// The hard, rock and total columns the settings show, after the ground.
std::string MaterialColumns(const PipeValues& settings, double ground, double hard, double rock) {
    std::string columns;
    if (settings.hardInUse != 0)
        columns += Column(hard);
    if (settings.rockInUse != 0)
        columns += Column(rock);
    // With neither material in use the total would only repeat the ground column, so it is left
    // out, as in the heading.
    if (settings.hardInUse != 0 || settings.rockInUse != 0)
        columns += Column(ground + hard + rock);
    return columns;
}

// A table under its title: the categories 1 to the deepest holding volume
// (at least the first), then the sums.
void ReportTable(const std::string& title, std::size_t underline, const TrenchBands& lengths,
                 const TrenchMaterials& volumes, const PipeValues& settings, TrenchReport& report) {
    report.Add(title);
    // A 21-character title with underline 2 gets 19 signs. The comparison keeps the unsigned
    // subtraction from wrapping on a short title.
    report.Add("  " + std::string(title.size() > underline ? title.size() - underline : 0, '='));
    std::string heading = "        Depth          Length        Ground";
    if (settings.hardInUse != 0)
        heading += "        Hard";
    if (settings.rockInUse != 0)
        heading += "        Rock";
    if (settings.hardInUse != 0 || settings.rockInUse != 0)
        heading += "       Total";
    report.Add(heading);
    int rows = 1;
    // Empty categories above a filled one keep their rows: volume in categories 1 and 4 alone
    // gives rows = 4. The threshold is half of the last printed decimal.
    for (int i = 0; i < kDepthCategories; ++i)
        if (volumes.ground[i] > 0.0005 || volumes.hard[i] > 0.0005 || volumes.rock[i] > 0.0005)
            rows = i + 1;
    double top = 0.0, ground = 0.0, hard = 0.0, rock = 0.0;
    std::string last;
    for (int i = 0; i < rows; ++i) {
        // Thicknesses add up to depths: 1.5 and 0.5 give the rows 0.000 - 1.500 and 1.500 - 2.000.
        const double bottom = top + settings.depthCategories[i];
        char line[96];
        std::snprintf(line, sizeof line, "  %6.3lf - %6.3lf = %9.3lf     %9.3lf", top, bottom, lengths[i],
                      volumes.ground[i]);
        last = line + MaterialColumns(settings, volumes.ground[i], volumes.hard[i], volumes.rock[i]);
        report.Add(last);
        ground += volumes.ground[i];
        hard += volumes.hard[i];
        rock += volumes.rock[i];
        top = bottom;
    }
    // The rule is as wide as the last row without its indent. As rows is at least 1, last is not
    // empty and the subtraction cannot wrap.
    report.Add("  " + std::string(last.size() - 2, '-'));
    char total[96];
    std::snprintf(total, sizeof total, "  Total (m3)      =               %9.3lf", ground);
    report.Add(total + MaterialColumns(settings, ground, hard, rock));
    report.Blank();
}

}  // namespace

void ReportTrenchLeg(const std::string& from, const std::string& to, const PipeValues& settings,
                     TrenchAccumulators& sums, TrenchReport& report) {
    ReportTable("  Leg " + from + " to " + to, 5, sums.legLength, sums.leg, settings, report);
    for (int i = 0; i < kDepthCategories; ++i) {
        sums.total.ground[i] += sums.leg.ground[i];
        sums.total.hard[i] += sums.leg.hard[i];
        sums.total.rock[i] += sums.leg.rock[i];
    }
    // Only the volumes are cleared; the caller still needs legLength for the total lengths, and
    // the next leg's first pipe clears it.
    sums.leg = {};
}

void ReportTrenchTotal(const PipeValues& settings, const TrenchAccumulators& sums, TrenchReport& report) {
    ReportTable("  Total volume " + settings.startManhole + " to " + settings.stopManhole, 2, sums.totalLength,
                sums.total, settings, report);
}
