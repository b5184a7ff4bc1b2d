#pragma once
// A settings value that is a list of numbers separated by ",", as the layout
// keys of the program defaults file hold them. The value is read whole, so a
// long list keeps its last numbers. A number missing from the end of the
// list takes its default, an empty field between two commas reads as 0, and
// a number outside the range its dialog allows takes its default too, so
// what the commands receive is always something they could have written.

#include <optional>
#include <span>
#include <string>

class SettingsList {
public:
    SettingsList(const char* section, const char* key);

    // Field n counts from 1.
    int Integer(int n, int defaultValue, int low, int high) const;
    bool Flag(int n, bool defaultValue) const;
    // A number that is no finite number takes its default.
    double Number(int n, double defaultValue, double limit) const;
    bool Empty() const { return m_text.empty(); }

private:
    // The integer of field n, or nothing when the field is missing.
    std::optional<long long> Field(int n) const;

    std::string m_text;
};

// The numbers as "%d" joined by ",".
std::string surveyJoinSettings(std::span<const int> numbers);
