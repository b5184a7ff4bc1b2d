// The same bytes read line by line by each of the tacheometry book's six
// readers (its own lines, Logger, Booker Kelvar and Osmend, Wild, Geodos,
// Sokkia SDR), each line held in a buffer of its own length so that a read
// past it is caught; the first byte sets the readers' options. Every record
// has a letter of the book, a name of at most 16 characters and finite
// values; every answer is a record, a line skipped or the end of the data.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "survey/fieldbooks/tache_readers.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "tache instrument: %s\n", why);
    std::abort();
}

void CheckRecord(int result, const TacheObservation& record) {
    if (result < -1 || result > 1)
        Fail("an answer that is none of the three");
    if (record.name[16] != '\0' || std::strlen(record.name) > 16)
        Fail("a name over 16 characters");
    if (!std::isfinite(record.horizontal) || !std::isfinite(record.vertical) || !std::isfinite(record.distance) ||
        !std::isfinite(record.height))
        Fail("a value that is no number");
    if (result == 1 && (record.code == '\0' || std::strchr("{%etp", record.code) == nullptr))
        Fail("a record of no letter of the book");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const unsigned options = size > 0 ? data[0] : 0;
    for (int format = 0; format < kTacheFormatCount; ++format) {
        TacheReading reading;
        reading.format = format;
        reading.descriptionAsName = (options & 1) != 0;
        reading.listCoordinates = (options & 2) != 0;
        reading.northEast = (options & 4) != 0;
        reading.bookerOrientField = static_cast<int>(options >> 3) - 4;
        const TacheLineReader reader = surveyTacheReader(format);
        for (std::size_t start = 0; start <= input.size();) {
            std::size_t end = input.find('\n', start);
            if (end == std::string_view::npos)
                end = input.size();
            // Held alone, so that the sanitizer sees a read past its end.
            const std::size_t length = end - start;
            const std::unique_ptr<char[]> held(new char[length > 0 ? length : 1]);
            std::memcpy(held.get(), input.data() + start, length);
            TacheObservation record;
            reading.damaged = false;
            reading.listed.clear();
            const int result = reader(std::string_view(held.get(), length), record, reading);
            CheckRecord(result, record);
            if (result < 0)
                break;
            start = end + 1;
        }
        if (!std::isfinite(reading.targetHeight))
            Fail("a target height that is no number");
    }
    return 0;
}
