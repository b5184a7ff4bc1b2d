// The Booker's tab-separated lines, the record type in field 3; the Kelvar
// variant's lines are semicolon-separated with numeric codes and are turned
// into the Osmend variant's first.

#include <algorithm>
#include <string>

#include "survey/fieldbooks/tache_readers.h"
#include "tache_fields.h"

namespace {

// Position (0-based) of "\t" code "\t" in the line; npos when none.
std::size_t CodeAt(std::string_view line, char code) {
    const char mark[] = {'\t', code, '\t'};
    return line.find(std::string_view(mark, 3));
}

// The text from 0-based position from on; empty past the end.
std::string_view From(std::string_view line, std::size_t from) {
    return from < line.size() ? line.substr(from) : std::string_view{};
}

}  // namespace

std::string surveyTacheConvertBooker(std::string_view kelvar) {
    std::string line(kelvar);
    std::replace(line.begin(), line.end(), ';', '\t');
    const std::size_t setUp = CodeAt(line, '2');
    const std::size_t orientation = CodeAt(line, '4');
    const std::size_t observation = CodeAt(line, '5');
    // The code field comes before the readings: a later field of 2, 4 or 5
    // is a reading, not a second code.
    const std::size_t code = std::min({setUp, orientation, observation});
    std::string result;
    if (code == std::string::npos)
        return result;
    if (code != observation)
        return result.append(line, 0, code).append(code == setUp ? "\t{\t" : "\t?\t").append(From(line, code + 3));
    const std::string_view before(line.data(), code);
    // The observation's first two fields turned round, the second
    // without its first two characters.
    if (const std::size_t d = before.find('\t'); d != std::string_view::npos) {
        if (d + 3 < code)
            result.append(before.substr(d + 3));
        result.append("\t").append(before.substr(0, d));
    } else {
        result.append(before);
    }
    return result.append("\te\t").append(From(line, code + 3));
}

int surveyTacheParseBooker(std::string_view osmend, TacheObservation& record, TacheReading& reading) {
    if (osmend.size() < 2)
        return 0;
    std::string converted;
    if (reading.format == kTacheBookerKelvar)
        converted = surveyTacheConvertBooker(osmend);
    const std::string_view line = reading.format == kTacheBookerKelvar ? std::string_view(converted) : osmend;
    if (line.empty())
        return 0;
    const std::string_view typeField = tacheField(line, 3, '\t');
    const char type = typeField.empty() ? ' ' : typeField[0];
    switch (type) {
        case '{':
        case 'X':
            record.code = '{';
            tacheSetName(record, tacheField(line, 1, '\t'));
            record.height = tacheNumber(tacheField(line, 7, '\t'));
            reading.setUp = 1;
            return 1;
        case '?':
        case '%':
        case 'O':
            if (reading.setUp == 0)
                return 0;
            record.code = '%';
            tacheSetName(record, tacheField(line, reading.bookerOrientField, '\t'));
            record.horizontal = tacheDmsAngle(tacheField(line, 4, '\t'));
            return 1;
        case 'e':
        case 't':
        case 'T':
        case 'c':
            record.code = type == 't' ? 't' : 'e';
            tacheSetName(record, tacheField(line, 2, '\t'));
            record.horizontal = tacheDmsAngle(tacheField(line, 4, '\t'));
            record.vertical = tacheDmsAngle(tacheField(line, 5, '\t'));
            record.distance = tacheNumber(tacheField(line, 6, '\t'));
            record.height = tacheNumber(tacheField(line, 7, '\t'));
            reading.setUp = 0;
            return 1;
        default:
            return 0;
    }
}
