#pragma once
// A settings value holding several fields separated by commas, read whole
// from one store into a buffer of the size the module reads it into (the
// text cut there), its fields taken by number from 1, each with its own
// default: a field the text does not reach takes it, an empty field inside
// the text reads as 0 or as an empty text.

#include <string>
#include <utility>

class SettingList {
public:
    static constexpr int kSize = 128;

    // The program defaults', the project's or the road design file's value.
    static SettingList Program(const char* section, const char* key, const char* fallback = "",
                               int size = kSize);
    static SettingList Job(const char* section, const char* key, const char* fallback = "", int size = kSize);
    static SettingList Design(const char* section, const char* key, const char* fallback = "",
                              int size = kSize);

    int Int(int field, int fallback) const;
    short Short(int field, int fallback) const { return static_cast<short>(Int(field, fallback)); }
    double Double(int field, double fallback) const;
    char Char(int field, char fallback) const;
    // At most size - 1 characters.
    std::string Text(int field, const char* fallback, int size) const;
    const std::string& Whole() const { return m_text; }
    bool Empty() const { return m_text.empty(); }

private:
    explicit SettingList(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

// A layer or surface number of the project, held in 16 bits.
short roadJobLayer(const char* section, const char* key, int fallback);
