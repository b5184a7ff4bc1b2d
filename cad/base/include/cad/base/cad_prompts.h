#pragma once
// The typed questions a CAD command asks. The CAD window answers them from a
// running macro, typed-ahead input or the user; without a window (and in
// tests) another implementation answers them.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

struct tPolygonPoint {
    double x = 0;
    double y = 0;
};

class CAD_EXPORT tCadPrompts {
public:
    virtual ~tCadPrompts() = default;

    // Yes/no question, yes the default; true for yes.
    virtual bool Confirm(const char* prompt) = 0;
    // Menu of comma-separated items; the chosen item from 1, -1 when dismissed.
    // With macro input the first character of the answer instead.
    virtual int AskMenu(const char* items) = 0;
    // Three whole numbers with the given defaults; non-zero when abandoned.
    virtual int AskThreeInts(const char* prompt, int& a, int& b, int& c) = 0;
    virtual int AskLong(const char* prompt, long& value) = 0;
    virtual int AskShort(const char* prompt, std::int16_t& value) = 0;
    // Two numbers with the given defaults; non-zero when abandoned. Unless an
    // implementation asks otherwise, they are asked as one text.
    virtual int AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b);
    virtual int AskTwoDoubles(const char* prompt, double& a, double& b);
    // Text with the buffer as default; -1 when cancelled.
    virtual int AskString(const char* prompt, std::string& text, int maxLength) = 0;
    // Polygon entry; non-zero when abandoned.
    virtual int GetPolygon(const char* prompt, std::vector<tPolygonPoint>& polygon) = 0;
    // Texts of the prompt bar and the help pane.
    virtual void SetPrompt(const char* text) = 0;
    virtual void SetHelpText(const char* text) = 0;
    // The user's break: non-zero once a break was asked for.
    virtual int CheckUserBreak() = 0;

    // Asks count numbers as one text, the values proposed (whole numbers when
    // integral); those the answer lacks keep their values. Non-zero when abandoned.
    int AskNumbers(const char* prompt, double* values, int count, bool integral);
};

// A number as a question proposes it: whole, or with all its digits.
CAD_EXPORT std::string cadProposedNumber(double value, bool integral);

// A value cut to an integer type's range (NaN to 0), so that no cast overflows.
template <typename Int>
Int cadCutTo(double value) {
    if (std::isnan(value))
        return 0;
    // The ends compared as doubles: a 64-bit maximum rounds up to 2^63, which no cast may take.
    if (value <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (value >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(std::trunc(value));
}

// Answers every question with its default and shows nothing: the engine of a
// drawing that has no window.
class CAD_EXPORT tDefaultPrompts : public tCadPrompts {
public:
    bool Confirm(const char*) override { return true; }
    int AskMenu(const char*) override { return -1; }
    int AskThreeInts(const char*, int&, int&, int&) override { return 0; }
    int AskLong(const char*, long&) override { return 0; }
    int AskShort(const char*, std::int16_t&) override { return 0; }
    int AskString(const char*, std::string&, int) override { return 0; }
    int GetPolygon(const char*, std::vector<tPolygonPoint>&) override { return 1; }
    void SetPrompt(const char*) override {}
    void SetHelpText(const char*) override {}
    int CheckUserBreak() override { return 0; }
};
