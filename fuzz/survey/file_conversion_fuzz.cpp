// Any bytes as the source file of the file conversion, read line by line as
// the command reads it (surveyReadTextLine, whole lines), each line cut by
// fixed columns and by delimited fields (comma, tab, blank, no character),
// filtered on an item and built into fixed and delimited destinations with
// a line number: as many lines as the file's line breaks make, none holding
// a line break (a last line of carriage returns alone is none); every item
// a trimmed piece of its line of at most 259 characters; every fixed line
// 255 characters, every delimited one at most 255 and cut exactly when it
// would be longer.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/points/name_filter.h"
#include "fuzz_support.h"
#include "survey/exchange/file_conversion.h"
#include "survey/exchange/text_lines.h"

namespace {

ConvertSide Side(bool delimited, int delimiter) {
    ConvertSide side;
    side.delimited = delimited;
    side.format.delimiter = delimiter;
    for (int i = 0; i < kConvertItems; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Overlapping columns, one past any line, one empty and one reversed.
        side.format.start[at] = i == 8 ? 0 : i == 9 ? 300 : 1 + 25 * i;
        side.format.stop[at] = i == 7 ? 1 : 40 + 25 * i;
        side.format.field[at] = kConvertItems - i;
    }
    return side;
}

bool TrimmedPiece(const std::string& item, const std::string& line) {
    return item.size() <= kConvertItemMax && line.find(item) != std::string::npos &&
           (item.empty() || (item.front() != ' ' && item.back() != ' '));
}

void CheckLine(const std::string& line, const NAMEFILT& filter, long& number) {
    if (line.find('\n') != std::string::npos)
        std::abort();
    // The items come from the line up to a zero byte, which the reader makes a blank.
    const std::string text = line.substr(0, line.find('\0'));
    for (const ConvertSide& source :
         {Side(false, 0), Side(true, ','), Side(true, '\t'), Side(true, ' '), Side(true, 256)}) {
        ConvertItems items = surveyCutConvertItems(line, source);
        for (const std::string& item : items)
            if (!TrimmedPiece(item, text))
                std::abort();
        ConvertSide filtered = source;
        filtered.itemSwitch = true;
        filtered.item = 1;
        if (!surveyConvertLineKept(items, filtered, filter))
            continue;
        for (ConvertSide destination : {Side(false, 0), Side(true, ';'), Side(true, 0)}) {
            destination.itemSwitch = true;
            destination.item = 3;
            ConvertItems numbered = items;
            surveyNumberConvertLine(numbered, destination, number);
            const ConvertedLine built = surveyBuildConvertLine(numbered, destination);
            if (destination.delimited) {
                std::size_t whole = 0;
                for (int position = 1; position <= kConvertItems; ++position)
                    for (std::size_t i = 0; i < numbered.size(); ++i)
                        if (destination.format.field[i] == position) {
                            whole += numbered[i].size();
                            break;
                        }
                whole += destination.format.delimiter == 0 ? 0 : kConvertItems;
                if (built.cut != (whole > kConvertLineMax) ||
                    built.text.size() != std::min(whole, kConvertLineMax))
                    std::abort();
            } else if (built.text.size() != kConvertLineMax || built.cut) {
                std::abort();
            }
        }
        ++number;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const NAMEFILT filter = [] {
        NAMEFILT f{};
        dbfResetFilter(f);
        std::strcpy(f.include[0], "*1*");
        std::strcpy(f.exclude[0], "?9*");
        return f;
    }();
    const std::string path = tvfuzz::WriteInput("source.dat", data, size);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        std::abort();
    std::size_t lines = 0;
    long number = 1;
    for (std::string line; surveyReadTextLine(file, line); ++lines)
        CheckLine(line, filter, number);
    std::fclose(file);
    if (lines != tvfuzz::TextLineCount(data, size))
        std::abort();
    return 0;
}
