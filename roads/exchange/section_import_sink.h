#pragma once
// Where the section imports put what they read: each section stored on the
// layer at its chainage (replacing the one there, the chainage made when
// the road has none), the layer record's flags cleared, and listed in the
// report; points beyond a section's capacity are listed with its chainage.
// Escape is polled on the exchange's flag.

#include <functional>
#include <string>

#include "database/points/database_app.h"
#include "database/road/road_records.h"
#include "exchange/section_file_reading.h"
#include "index/index_report.h"

// A section listed with its points, or (the long section) its level alone.
enum class SinkListing { Points, Level };

class SectionImportSink : public SectionSink {
public:
    SectionImportSink(IndexReport& report, short layer, SinkListing listing)
        : m_report(report), m_layer(layer), m_listing(listing) {}

    bool Take(XSECTION& section, int dropped) override;
    bool Cancelled() override;

private:
    // A report line of the format, without the C library's general number
    // conversion: the listing of every point costs more than its reading.
    void List(const char* format, ...) __attribute__((format(printf, 2, 3)));

    IndexReport& m_report;
    short m_layer;
    SinkListing m_listing;
    LAYBASE m_record{};
    std::string m_line;
    // The polls let waiting messages run only every few milliseconds.
    CPacedMessagePolls m_paced;
};

// Runs read with the section file's writes held, so that the many small
// writes of an import reach the disk together; false when a section could
// not be stored, as it was handed over or as the writes were released.
bool ImportSections(const std::function<SectionReadEnd()>& read);
