#pragma once
// The typed questions a CAD command asks. The CAD window answers them from a
// running macro, typed-ahead input or the user; without a window (and in
// tests) another implementation answers them.

#include <cstdint>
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
};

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
