/*
 * Lists and stores the sections a reader hands over, one Take for each, while ImportSections
 * brackets the whole reading with the hold and release of the file's writes.
 */
#include "exchange/section_import_sink.h"

#include <cstdarg>

#include "database/points/site_display.h"
#include "database/road/section_file.h"
#include "database/strings/xsection.h"
#include "horizontal/line_format.h"
#include "shell/road_state.h"

bool SectionImportSink::Take(XSECTION& section, int dropped) {
    const double chainage = section.chainage;
    if (m_listing == SinkListing::Level) {
        // Needs at least one point; the long section's reader makes sections of exactly one.
        List("  Chainage %11.3lf  %7.3lf", chainage, section.points[0].elevation);
    } else {
        List("  Chainage %11.3lf", chainage);
        for (int i = 0; i < section.count; ++i)
            List("  %10.3lf %10.3lf", section.points[i].offset, section.points[i].elevation);
    }
    // The listing comes first, so a section that is refused still stands in the report, as its
    // last entry.
    if (dbfStoreSect(chainage, m_layer, &section) == 0)
        return false;
    dbfResetLayerFlags(chainage, m_layer, &m_record);
    if (dropped > 0)
        List("  %d points beyond %d at chainage %.3lf not stored", dropped, kSectionCapacity, chainage);
    if (m_listing == SinkListing::Points)
        m_report.Blank();
    return true;
}

void SectionImportSink::List(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    LineFormat(m_line, format, arguments);
    va_end(arguments);
    m_report.Add(m_line.c_str());
}

bool SectionImportSink::Cancelled() {
    int& escape = roadState().exchangeEscape;
    return dbfCheckEscape(escape, 1) != 0 || escape != 0;
}

bool ImportSections(const std::function<SectionReadEnd()>& read) {
    dbfRoadHoldWrites();
    const bool stored = read() != SectionReadEnd::NotStored;
    // The release stands first in the condition: after the &&, a refused section would leave the
    // writes held.
    return dbfRoadReleaseWrites() != 0 && stored;
}
