#include "exchange/section_file_reading.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/file_functions.h"
#include "database/road/section_file.h"
#include "database/strings/xsection.h"

namespace {

double Hair(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

// The file's lines one at a time, each whole and without its line break.
class LineReader {
public:
    explicit LineReader(FILE* file) : m_file(file) {}
    bool Next() { return coreFileLineRead(m_file, m_line); }
    std::string_view Line() const { return m_line; }

private:
    FILE* m_file;
    std::string m_line;
};

// The section being read: the first points up to its capacity, put in
// offset order (those of one offset in the order read) as it is handed on,
// those beyond it counted.
class SectionInHand {
public:
    SectionInHand() : m_section(std::make_unique<XSECTION>()) {}
    void Start(double chainage) {
        m_section->capacity = kSectionCapacity;
        m_section->count = 0;
        m_section->chainage = chainage;
        m_dropped = 0;
    }
    void Add(double offset, double elevation, double value) {
        if (m_section->count >= kSectionCapacity)
            ++m_dropped;
        else
            m_section->points[m_section->count++] = {offset, elevation, value, 0};
    }
    bool HandTo(SectionSink& sink) {
        dbfSortSect(m_section.get());
        return sink.Take(*m_section, m_dropped);
    }

private:
    std::unique_ptr<XSECTION> m_section;
    int m_dropped = 0;
};

// What the readers share: the layout, the range with its constants and the
// working copy of a field.
class FieldReader {
public:
    FieldReader(const SectionFileLayout& layout, const SectionImportRange& range)
        : m_layout(layout), m_range(range) {}

    double Chainage(std::string_view line) {
        return Number(line, m_layout.chainage) + (m_range.addConstants ? m_range.chainageConstant : 0.0);
    }
    double Elevation(std::string_view line) {
        return Number(line, m_layout.elevation) + (m_range.addConstants ? m_range.elevationConstant : 0.0);
    }
    double Offset(std::string_view line) { return Number(line, m_layout.offset); }
    int Whole(std::string_view line, const SectionLineField& place) {
        return m_layout.line.Whole(line, place, m_scratch);
    }
    RangePlace Place(double chainage) const { return PlaceInRange(m_range.range, chainage); }

private:
    double Number(std::string_view line, const SectionLineField& place) {
        return m_layout.line.Number(line, place, m_scratch);
    }

    const SectionFileLayout& m_layout;
    const SectionImportRange& m_range;
    std::string m_scratch;
};

// Two card chainages are one section's when, both to the millimetre, they
// lie within a hair of the section's.
bool SameChainage(double section, double chainage) {
    return std::fabs(dbfRoundChg(chainage) - section) <= Hair(section);
}

// A header or long-section line: 2 characters at least, not all blanks,
// which would read as chainage 0 and replace the section stored there.
bool HoldsChainage(std::string_view line) {
    return line.size() >= 2 && TrimmedLength(line) > 0;
}

}  // namespace

SectionFileLayout CrossSectionLayout(const ExchangeValues& v) {
    SectionFileLayout layout;
    layout.line = {v.fixedColumns != 0, v.delimiter};
    layout.chainage = {v.columns[0], v.fields[0]};
    layout.counter = {v.columns[1], v.fields[1]};
    layout.offset = {v.columns[2], v.fields[2]};
    layout.elevation = {v.columns[3], v.fields[3]};
    layout.indicator = {v.columns[4], v.fields[4]};
    layout.useCounter = v.counter != 0;
    return layout;
}

SectionFileLayout LongSectionLayout(const ExchangeValues& v) {
    SectionFileLayout layout;
    layout.line = {v.fixedColumns != 0, v.delimiter};
    layout.chainage = {v.longChainage, v.longChainageField};
    layout.elevation = {v.longElevation, v.longElevationField};
    return layout;
}

SectionImportRange ImportRangeOf(const ExchangeValues& v) {
    return {v.range, v.addConstants != 0, v.chainageConstant, v.elevationConstant};
}

RangePlace PlaceInRange(const ChainageRange& range, double chainage) {
    const double first = dbfRoundChg(range.start);
    const double last = dbfRoundChg(range.stop);
    const double at = dbfRoundChg(chainage);
    if (at > last + Hair(last))
        return RangePlace::Beyond;
    return at < first - Hair(first) ? RangePlace::Before : RangePlace::Inside;
}

SectionReadEnd ReadCrossSections(FILE* file, const SectionFileLayout& layout, const SectionImportRange& range,
                                 SectionSink& sink) {
    LineReader lines(file);
    FieldReader fields(layout, range);
    SectionInHand hand;
    while (lines.Next()) {
        if (HoldsChainage(lines.Line())) {
            const double chainage = fields.Chainage(lines.Line());
            const RangePlace place = fields.Place(chainage);
            if (place == RangePlace::Beyond)
                return SectionReadEnd::BeyondRange;
            // Without the counter a section runs to its closing line: the
            // point lines past its 200 are counted out, not read as header
            // lines, which would store a level as a chainage or end the
            // reading early.
            const int count = layout.useCounter ? fields.Whole(lines.Line(), layout.counter)
                                                : std::numeric_limits<int>::max();
            const bool taken = place == RangePlace::Inside;
            hand.Start(chainage);
            for (int i = 0; i < count && lines.Next(); ++i) {
                const std::string_view line = lines.Line();
                if (TrimmedLength(line) < 2)
                    break;
                if (taken)
                    hand.Add(fields.Offset(line), fields.Elevation(line),
                             fields.Whole(line, layout.indicator));
                if (sink.Cancelled())
                    return SectionReadEnd::Cancelled;
            }
            if (taken && !hand.HandTo(sink))
                return SectionReadEnd::NotStored;
        }
        if (sink.Cancelled())
            return SectionReadEnd::Cancelled;
    }
    return SectionReadEnd::FileEnd;
}

SectionReadEnd ReadCardSections(FILE* file, const SectionFileLayout& layout, const SectionImportRange& range,
                                SectionSink& sink) {
    LineReader lines(file);
    FieldReader fields(layout, range);
    SectionInHand hand;
    bool held = lines.Next();
    while (held) {
        // A line of blanks is no card: passed over, as a short line is.
        const bool card = TrimmedLength(lines.Line()) >= 2;
        const double chainage = card ? fields.Chainage(lines.Line()) : 0.0;
        const RangePlace place = card ? fields.Place(chainage) : RangePlace::Before;
        if (place == RangePlace::Beyond)
            return SectionReadEnd::BeyondRange;
        if (place == RangePlace::Before) {
            held = lines.Next();
        } else {
            const double key = dbfRoundChg(chainage);
            hand.Start(chainage);
            for (;;) {
                hand.Add(fields.Offset(lines.Line()), fields.Elevation(lines.Line()), 0.0);
                if (sink.Cancelled())
                    return SectionReadEnd::Cancelled;
                held = lines.Next();
                if (!held)
                    break;
                // A short line ends the section and is used up with it; a
                // card of another chainage begins the next.
                if (TrimmedLength(lines.Line()) < 2) {
                    held = lines.Next();
                    break;
                }
                if (!SameChainage(key, fields.Chainage(lines.Line())))
                    break;
            }
            if (!hand.HandTo(sink))
                return SectionReadEnd::NotStored;
        }
        if (sink.Cancelled())
            return SectionReadEnd::Cancelled;
    }
    return SectionReadEnd::FileEnd;
}

SectionReadEnd ReadLongSection(FILE* file, const SectionFileLayout& layout, const SectionImportRange& range,
                               SectionSink& sink) {
    LineReader lines(file);
    FieldReader fields(layout, range);
    SectionInHand hand;
    while (lines.Next()) {
        const std::string_view line = lines.Line();
        if (HoldsChainage(line)) {
            const double chainage = fields.Chainage(line);
            const RangePlace place = fields.Place(chainage);
            if (place == RangePlace::Beyond)
                return SectionReadEnd::BeyondRange;
            if (place == RangePlace::Inside) {
                hand.Start(chainage);
                hand.Add(0.0, fields.Elevation(line), 0.0);
                if (!hand.HandTo(sink))
                    return SectionReadEnd::NotStored;
            }
        }
        if (sink.Cancelled())
            return SectionReadEnd::Cancelled;
    }
    return SectionReadEnd::FileEnd;
}
