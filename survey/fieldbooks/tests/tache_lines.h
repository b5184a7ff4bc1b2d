#pragma once
// Lines of the instrument files a tacheometry book is loaded from, made the
// way each instrument lays them out, for the readers' tests and the fuzz
// target's seeds.

#include <string>
#include <vector>

// A Logger observation: the name, then 13 characters packing the 26 digits
// of "0", distance (7, mm), height (4, mm) and the two angles (DDDMMSS),
// two to a character as their value plus 28.
inline std::string tacheLoggerObservation(const std::string& name, const std::string& digits25) {
    const std::string digits = "0" + digits25;
    std::string line = name;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        line += static_cast<char>(28 + (digits[i] - '0') * 10 + (digits[i + 1] - '0'));
    return line;
}

// A Wild data word: index, four information characters, the sign and eight
// data characters, and the blank that parts it from the next.
inline std::string tacheWildWord(const std::string& index, const std::string& data) {
    return index + "...." + data + " ";
}

// An SDR record: its type, two blanks, then 16-character fields from column 5.
inline std::string tacheSdrRecord(const std::string& type, const std::vector<std::string>& fields) {
    std::string line = type + "  ";
    for (const std::string& field : fields) {
        std::string padded = field;
        padded.resize(16, ' ');
        line += padded;
    }
    return line;
}
