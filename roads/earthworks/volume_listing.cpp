#include "earthworks/volume_listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/atomic_file.h"
#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/chainage_names.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/volume_quantities.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"

namespace {

constexpr double kTiny = 1e-12;

class VolumeWriter {
public:
    VolumeWriter(COutputWnd* report, bool csv) : m_report(report), m_csv(csv) {}

    template <typename... Args>
    void Line(const char* format, Args... args) {
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        Text(text);
    }
    void Text(const char* text) {
        if (m_report != nullptr)
            m_report->Add(text);
    }
    template <typename... Args>
    void Csv(const char* format, Args... args) {
        if (!m_csv)
            return;
        char text[400];
        std::snprintf(text, sizeof text, format, args...);
        m_csvText += text;
        m_csvText += '\n';
    }
    bool HasCsv() const { return m_csv; }
    const std::string& CsvText() const { return m_csvText; }

private:
    COutputWnd* m_report;
    bool m_csv;
    std::string m_csvText;
};

bool EscapePressed(int& latch) { return dbfCheckEscape(latch, 1) != 0; }

void SettingsLine(VolumeWriter& out, const VolumeListing& s) {
    out.Line("  Compaction (%%)     :- %7.2lf       Stripped depth (m) :- %7.2lf", s.factor, s.depth);
    out.Text("");
}

// The heading; false when Escape ended it.
bool Heading(VolumeWriter& out, const VolumeListing& s, int& escape) {
    char base[64] = "", batter[64] = "";
    dbfRoadLayerName(base, s.baseLayer, 0);
    dbfRoadLayerName(batter, s.batterLayer, 0);
    out.Text("  Earthworks Volumes");
    out.Text("  ==================");
    out.Text("");
    out.Line("  Base layer :- %s", base);
    out.Line("  Batter layer :- %s", batter);
    out.Text("");
    if (EscapePressed(escape))
        return false;
    if (s.startVolume < -kTiny) {
        out.Line("  Starting CUT (Cu.m.) :- %7.2lf", std::fabs(s.startVolume));
        out.Text("");
    } else if (s.startVolume > kTiny) {
        out.Line("  Starting FILL (Cu.m.):- %7.2lf", std::fabs(s.startVolume));
        out.Text("");
    }
    if (EscapePressed(escape))
        return false;
    SettingsLine(out, s);
    out.Line("              Cut Volumes         Fill Volumes        %s",
             s.mode == kAreaVolMassHaul ? "Mass Haul" : "Cumulative");
    if (EscapePressed(escape))
        return false;
    out.Text("         --------------------   ----------------    ----------------");
    out.Text("   Stn.  Basic  TS  CP  Final   Basic  TS  Final       Cut     Fill ");
    out.Text("   ====  =====  ==  ==  =====   =====  ==  =====      =====   ====== ");
    return true;
}

bool InRange(double chainage, const VolumeListing& s) {
    const double c = dbfRoundChg(chainage), a = dbfRoundChg(s.start), b = dbfRoundChg(s.stop);
    return c >= a - (std::fabs(a) * kTiny + kTiny) && c <= b + (std::fabs(b) * kTiny + kTiny);
}

double BankAt(double chainage, short layer) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    if (dbfGrabSect(chainage, layer, section.get()) == 0)
        return 0;
    return SectionBankLength(*section);
}

// The walk and the totals; false when the run ended without totals.
bool Listed(const VolumeListing& s, VolumeWriter& out) {
    const bool massHaul = s.mode == kAreaVolMassHaul;
    int escape = 0;
    VolumeTotals totals;
    VolumeSectionMeasures previous;
    double previousEquated = dbfChgEquation(s.start);
    int noteBase = -1;
    bool first = true;

    double at = s.start;
    unsigned number = dbfFindChainage(at, 1);
    while (number != 0 && at != kNoChainage && InRange(at, s)) {
        CHGBASE record{};
        if (dbfGrabChg(number, &record) == 0)
            break;
        if (first && record.skew != 0)
            MessageBox(nullptr, "The First chainage is skewed and will not be included in volume calculations",
                       "Warning", MB_OK | MB_ICONWARNING);
        while (record.skew != 0) {
            double next = at;
            const unsigned following = dbfNextChainage(next, 1);
            CHGBASE nextRecord{};
            if (following == 0 || next == kNoChainage || dbfGrabChg(following, &nextRecord) == 0) {
                MessageBox(nullptr,
                           "The Last chainage is skewed. The calculated volume for the last section might "
                           "therefore be incorrect",
                           "Warning", MB_OK | MB_ICONWARNING);
                break;
            }
            at = next;
            number = following;
            record = nextRecord;
        }
        // Passing skew sections must not carry the listing past its range.
        if (!InRange(at, s))
            break;

        LAYBASE layer{};
        dbfGrabLayer(record.chainage, s.batterLayer, &layer);
        VolumeSectionMeasures current;
        current.cutArea = layerCutArea(layer);
        current.fillArea = layerFillArea(layer);
        current.cutStrip = layerCutStrip(layer);
        current.fillStrip = layerFillStrip(layer);
        const bool hasData = std::max(current.cutArea, current.fillArea) > kTiny;
        const double equated = dbfChgEquation(record.chainage);

        if (first) {
            noteBase = layerAreaBase(layer);
            totals.massHaul = s.startVolume;
            if (!Heading(out, s, escape))
                return false;
            if (!hasData) {
                out.Line("  %9.3lf ....... no data available", record.chainage);
            } else {
                current.bank = BankAt(record.chainage, s.batterLayer);
                out.Line("  %-9.3lf", record.chainage);
                if (!massHaul)
                    out.Csv("%.3lf,0,0,0,0,0,0,0,0,0", record.chainage);
            }
            if (massHaul)
                out.Csv("%.3lf,%.3lf,%.3lf,%.3lf", record.chainage, -totals.massHaul, 0.0, 0.0);
            first = false;
        } else {
            if (layerAreaBase(layer) != noteBase) {
                MessageBox(nullptr, "Base surface is not constant", "Error", MB_OK | MB_ICONERROR);
                return false;
            }
            if (!hasData) {
                out.Text("");
                out.Line("  %9.3lf ....... no data available", record.chainage);
            } else {
                current.bank = BankAt(record.chainage, s.batterLayer);
                const double length = equated - previousEquated;
                const VolumeInterval v = VolumeIntervalBetween(previous, current, length, s.depth, s.factor);
                totals.Add(v, previous, current, length);
                out.Text(VolumeIntervalLine(v, totals, massHaul).c_str());
                out.Line("  %-9.3lf", record.chainage);
                if (massHaul) {
                    out.Csv("%.3lf,%.3lf,%.3lf,%.3lf", record.chainage, -totals.massHaul, std::fabs(v.finalCut),
                            std::fabs(v.finalFill));
                } else {
                    out.Csv("%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", record.chainage,
                            v.basicCut, v.topsoilCut, v.compaction, v.finalCut, v.basicFill, v.topsoilFill,
                            v.finalFill, totals.cutAvailable, totals.totalFill);
                }
            }
        }
        // A section without data passes zero areas on, and the earlier lengths.
        if (hasData) {
            previous = current;
        } else {
            previous.cutArea = previous.fillArea = previous.cutStrip = previous.fillStrip = 0;
        }
        previousEquated = equated;
        if (EscapePressed(escape))
            return false;
        number = dbfNextChainage(at, 1);
    }
    if (first)
        return false;

    out.Text("");
    for (const std::string& line : VolumeTotalsLines(totals, s.factor, s.depth, false))
        out.Text(line.c_str());
    return true;
}

}  // namespace

int roadListVolumes(const VolumeListing& listing, COutputWnd* report, const std::string& csvPath) {
    std::unique_ptr<AtomicFile> file;
    std::FILE* stream = nullptr;
    if (!csvPath.empty()) {
        file = std::make_unique<AtomicFile>(csvPath);
        stream = file->Open();
        if (stream == nullptr)
            return 0;
    }
    VolumeWriter out(report, stream != nullptr);
    if (listing.mode == kAreaVolCumulative)
        out.Csv("%s", "Chainage,CutVol,CutTopSoil,CutBulk,AdjustCut,FilVol,FilTopSoil,AdjustFil,AccumCut,AccumFil");
    dbfDispStatus("Calculating volumes (Esc to cancel)", 4);
    const bool totals = Listed(listing, out);
    out.Text("");
    dbfDispStatus(nullptr, 5);
    if (stream != nullptr) {
        const std::string& text = out.CsvText();
        const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        if (!written || !file->Commit())
            return 0;
    }
    return totals ? 1 : 0;
}

int roadVolumeRangeNeedsAreas(const VolumeListing& listing, int baseChanged) {
    int needs = 1;
    double at = listing.start;
    for (unsigned number = dbfFindChainage(at, 1); number != 0 && at != kNoChainage && InRange(at, listing);
         number = dbfNextChainage(at, 1)) {
        LAYBASE layer{};
        if (dbfGrabLayer(at, listing.batterLayer, &layer) == 0) {
            needs = 0;
            break;
        }
        const int state = layerState(layer);
        const bool fits = baseChanged ? (state == kSectionNever || state == kSectionTemplate ||
                                         state == kSectionBatters || state == kSectionAreas)
                                      : (layerTemplateIndex(layer) == 0 &&
                                         (state == kSectionNever || state == kSectionAreas));
        if (!fits) {
            needs = 0;
            break;
        }
    }
    double start = listing.start;
    dbfFindChainage(start, 1);
    return needs;
}
