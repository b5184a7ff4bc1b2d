/*
 * Walks the road's chainage records in order and writes each one's section twice, as a line of the
 * file and a line of the report. WriteSections owns the walk and hands each chainage to one
 * SectionWriter, which loads the layer's section into a buffer it reuses and lays it out by file
 * kind. The first line that cannot be written turns m_written false for good, and that ends the
 * walk as Escape does. Finish comes after the walk, and its answer is what tells a failed write
 * from a cancelled one.
 */
#include "exchange/section_file_writing.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "horizontal/line_format.h"

namespace {

// The chainage record's point type of a named chainage, whose name stands
// in its extra data after the road design's first bytes.
constexpr unsigned char kNamedChainage = 5;
constexpr std::size_t kNameAt = 17 - 13;
// What is left of the data array after its first 4 bytes: the longest name that can be read
// without leaving the array.
constexpr std::size_t kNameRoom = sizeof(CHGDATA::data) - kNameAt;

// The point's value as the files carry it: truncated toward zero.
int WholeValue(double value) {
    // 7.9 gives 7 and -7.9 gives -7. A NaN or an infinity gives 0, because casting either to int
    // is undefined.
    return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
}

// The kind is looked up by record number but the name by chainage, so both arguments must belong
// to the same point. An unread record, another kind of point or absent extra data gives an empty
// name, not an error.
std::string ChainageName(unsigned record, double chainage) {
    CHGBASE point{};
    if (dbfGrabChg(record, &point) == 0 || point.labelKind != kNamedChainage)
        return {};
    CHGDATA extra{};
    if (dbfGrabExtra(chainage, &extra) == 0)
        return {};
    const char* name = reinterpret_cast<const char*>(extra.data + kNameAt);
    // The length stops at the first zero byte or at kNameRoom, so a name that fills the array
    // needs no terminator.
    return std::string(name, strnlen(name, kNameRoom));
}

// Keeps references to the settings, the report and the escape flag, so these must outlive it. The
// file is the caller's and is not closed here.
class SectionWriter {
public:
    SectionWriter(const SectionExportSettings& settings, FILE* file, IndexReport& report, int& escape)
        : m_settings(settings),
          m_file(file),
          m_report(report),
          m_escape(escape),
          m_section(std::make_unique<XSECTION>()) {}

    // False when the walk is to end: Escape, or a line not written.
    bool Chainage(SectionFileKind kind, unsigned record, double chainage) {
        // The buffer still holds the previous chainage's section, so its count is cleared before
        // each load.
        m_section->count = 0;
        m_section->capacity = kSectionCapacity;
        // A chainage that yields no section is passed over. Returning a plain false here would end
        // the walk at the first gap.
        if (dbfGrabSect(chainage, m_settings.layer, m_section.get()) == 0)
            return m_written;
        switch (kind) {
            case SectionFileKind::Cross:
                return Cross(chainage);
            case SectionFileKind::Cards:
                return Cards(chainage);
            case SectionFileKind::Long:
                break;
        }
        return Long(record, chainage);
    }
    bool Finish(SectionFileKind kind) {
        // Cross sections end with their own blank line and cards have none, so only the long
        // section is closed here, after a cancelled walk too.
        if (kind == SectionFileKind::Long)
            Line(" ");
        return m_written;
    }
    // The flag is tested as well as the poll's result, so an Escape already recorded in it counts
    // even when the poll returns 0.
    bool Escaped() { return dbfCheckEscape(m_escape, 1) != 0 || m_escape != 0; }

private:
    // Both constants read as 0 when they are switched off, so the callers add them without a test.
    double ChainageConstant() const { return Constants() ? m_settings.range.chainageConstant : 0.0; }
    double ElevationConstant() const { return Constants() ? m_settings.range.elevationConstant : 0.0; }
    bool Constants() const { return m_settings.range.addConstants; }

    // A file line and a report line of the format, both without the C
    // library's general number conversion, which costs more than the walk.
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list arguments;
        va_start(arguments, format);
        LineFormat(m_text, format, arguments);
        va_end(arguments);
        // Once a write has failed, the && keeps later lines from reaching the file, so a later
        // success cannot hide the failure. m_text also serves List, so no argument may point into
        // it.
        m_written = m_written && std::fputs(m_text.c_str(), m_file) >= 0 && std::fputc('\n', m_file) != EOF;
    }
    void List(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list arguments;
        va_start(arguments, format);
        LineFormat(m_text, format, arguments);
        va_end(arguments);
        m_report.Add(m_text.c_str());
    }

    bool Cross(double chainage) {
        const XSECTION& s = *m_section;
        const double shown = chainage + ChainageConstant();
        List("  Chainage %11.3lf Pts %4d", shown, static_cast<int>(s.count));
        // The count announces the point lines that follow. Chainage 20 with a constant of 100 and
        // two points gives "Chainage,120.000,Pts,2".
        Line("Chainage,%.3lf,Pts,%d", shown, static_cast<int>(s.count));
        for (int i = 0; i < s.count; ++i) {
            const SECTMEM& p = s.points[i];
            const double elevation = p.elevation + ElevationConstant();
            List("  %10.3lf %10.3lf %5d", p.offset, elevation, WholeValue(p.identifier));
            Line("%.3lf,%.3lf,%d", p.offset, elevation, WholeValue(p.identifier));
            // False stands for a failed write and for Escape alike; WriteSections separates them
            // later through Finish.
            if (!m_written || Escaped())
                return false;
        }
        m_report.Blank();
        Line(" ");
        return m_written;
    }

    bool Cards(double chainage) {
        const XSECTION& s = *m_section;
        for (int i = 0; i < s.count; ++i) {
            const SECTMEM& p = s.points[i];
            const double elevation = p.elevation + ElevationConstant();
            List("  %10.3f %10.3lf %10.3lf %5d", chainage, p.offset, elevation, WholeValue(p.identifier));
            // The point's value goes to the report alone, and the blank line after the section
            // does too: the file's cards follow each other unbroken.
            Line("%.3f,%.3lf,%.3lf", chainage, p.offset, elevation);
            if (!m_written || Escaped())
                return false;
        }
        m_report.Blank();
        return m_written;
    }

    bool Long(unsigned record, double chainage) {
        double elevation = 0.0;
        if (dbfSectElevation(0.0, m_section.get(), elevation) == 0)
            return m_written;
        CHGBASE point{};
        dbfGrabChg(record, &point);
        const std::string name = ChainageName(record, chainage);
        const double shown = chainage + ChainageConstant();
        elevation += ElevationConstant();
        List("  %11.3lf  %9.3lf  %-16s", shown, elevation, name.c_str());
        // An unnamed chainage leaves its field empty but keeps the commas, so Y and X stay in
        // place: "20.000,99.800,,5012.000,3016.000".
        Line("%.3lf,%.3lf,%s,%.3lf,%.3lf", shown, elevation, name.c_str(), point.y, point.x);
        return m_written;
    }

    const SectionExportSettings& m_settings;
    FILE* m_file;
    IndexReport& m_report;
    int& m_escape;
    std::unique_ptr<XSECTION> m_section;
    std::string m_text;
    bool m_written = true;
};

}  // namespace

SectionExportSettings ExportSettingsOf(const ExchangeValues& v) {
    return {ImportRangeOf(v), v.layer};
}

// A range without chainages is still Done; only the long section's closing line is then written.
SectionWriteEnd WriteSections(SectionFileKind kind, const SectionExportSettings& settings, FILE* file,
                              IndexReport& report, int& escape) {
    // Messages run a few milliseconds apart, not at each of the many polls.
    const CPacedMessagePolls paced;
    SectionWriter writer(settings, file, report, escape);
    const ChainageRange& range = settings.range.range;
    double chainage = range.start;
    // The chainage goes in as the range's start and comes back as that of the record found;
    // dbfNextChainage moves it on in the same way.
    unsigned record = dbfFindChainage(chainage, 0);
    // A walk that does not move on (the last record passed over gives the
    // one before it) has reached its end.
    double last = -kNoChainage;
    bool going = true;
    // The range is tested on the stored chainage, before any constant: with a constant of 1000, a
    // range of 0 to 50 writes chainages from 1000 to 1050.
    while (going && record != 0 && chainage != kNoChainage && chainage > last &&
           PlaceInRange(range, chainage) == RangePlace::Inside) {
        going = writer.Chainage(kind, record, chainage) && !writer.Escaped();
        last = chainage;
        record = dbfNextChainage(chainage, 0);
    }
    const bool written = writer.Finish(kind);
    // Tested before going, which a failed write has also made false; the other order would report
    // that failure as Cancelled.
    if (!written)
        return SectionWriteEnd::NotWritten;
    return going ? SectionWriteEnd::Done : SectionWriteEnd::Cancelled;
}
