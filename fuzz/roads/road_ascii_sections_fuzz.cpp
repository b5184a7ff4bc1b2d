// An ASCII section file read as each of the three section imports reads it
// (cross sections delimited by the default layout and in fixed columns with
// the counter on, cards, long sections), over a range and with constants:
// every reading ends, every section handed on lies in the range and holds
// at most its capacity, in offset order, with finite numbers only, and a
// section never holds more points than the file has lines.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/strings/xsection.h"
#include "exchange/section_file_reading.h"
#include "fuzz_support.h"

namespace {

class CheckingSink : public SectionSink {
public:
    CheckingSink(const SectionImportRange& range, std::size_t lines) : m_range(range), m_lines(lines) {}
    bool Take(XSECTION& section, int dropped) override {
        if (section.count < 0 || section.count > kSectionCapacity || dropped < 0 ||
            static_cast<std::size_t>(section.count) + static_cast<std::size_t>(dropped) > m_lines ||
            !std::isfinite(section.chainage) ||
            PlaceInRange(m_range.range, section.chainage) != RangePlace::Inside)
            std::abort();
        for (int i = 0; i < section.count; ++i) {
            const SECTMEM& p = section.points[i];
            if (!std::isfinite(p.offset) || !std::isfinite(p.elevation) || !std::isfinite(p.identifier) ||
                p.code != 0)
                std::abort();
            if (i > 0 && section.points[i - 1].offset > p.offset + std::fabs(p.offset) * 1e-9 + 1e-9)
                std::abort();
        }
        return ++m_taken % 7 != 0;  // now and then a store refused
    }
    bool Cancelled() override { return false; }

private:
    const SectionImportRange& m_range;
    std::size_t m_lines;
    int m_taken = 0;
};

using Reader = SectionReadEnd (*)(FILE*, const SectionFileLayout&, const SectionImportRange&, SectionSink&);

void Read(const std::string& path, Reader reader, const SectionFileLayout& layout,
          const SectionImportRange& range, std::size_t lines) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        std::abort();
    CheckingSink sink(range, lines);
    reader(file, layout, range, sink);
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("sections.dat", data, size);
    const std::size_t lines = tvfuzz::TextLineCount(data, size) + 1;
    ExchangeValues delimited;
    ExchangeValues fixed;
    fixed.fixedColumns = 1;
    fixed.counter = 1;
    fixed.columns[3] = {11, 256};
    ExchangeValues cards;
    cards.fields = {1, 0, 2, 3, 0};
    const SectionImportRange everything{{-1e9, 1e9}, false, 0, 0};
    const SectionImportRange shifted{{-50, 120}, true, 1000.25, -12.5};
    const SectionImportRange reversed{{100, 0}, false, 0, 0};
    for (const SectionImportRange& range : {everything, shifted, reversed}) {
        Read(path, ReadCrossSections, CrossSectionLayout(delimited), range, lines);
        Read(path, ReadCrossSections, CrossSectionLayout(fixed), range, lines);
        Read(path, ReadCardSections, CrossSectionLayout(cards), range, lines);
        Read(path, ReadLongSection, LongSectionLayout(delimited), range, lines);
        Read(path, ReadLongSection, LongSectionLayout(fixed), range, lines);
    }
    return 0;
}
