/*
 * Lets tests run code that asks the user questions without a user. A test fills the answer fields,
 * hands the object over as a tCadPrompts, and afterwards reads the recorded questions. The derived
 * class keeps this behaviour and changes only how text is answered.
 */
#pragma once
// Answers the engine's questions from a script and records what was asked.

#include <deque>
#include <string>
#include <vector>

#include "cad/base/cad_prompts.h"

class ScriptedPrompts : public tCadPrompts {
public:
    std::deque<bool> confirms;  // none left: no
    int menuAnswer = -1;
    int ints[3] = {0, 0, 0};
    std::vector<tPolygonPoint> polygon;  // empty: the entry is abandoned
    std::string text;
    // Questions of all kinds share this one list in the order they were asked; texts given to
    // SetPrompt go to the separate list below.
    std::vector<std::string> asked;
    std::vector<std::string> prompts;

    bool Confirm(const char* prompt) override {
        asked.push_back(prompt);
        if (confirms.empty())
            return false;
        // The answer is copied out first because pop_front destroys the element.
        bool answer = confirms.front();
        confirms.pop_front();
        return answer;
    }
    int AskMenu(const char* items) override {
        asked.push_back(items);
        return menuAnswer;
    }
    int AskThreeInts(const char* prompt, int& a, int& b, int& c) override {
        asked.push_back(prompt);
        a = ints[0];
        b = ints[1];
        c = ints[2];
        return 0;
    }
    // The value is left as the caller set it, so the default it offers stands as the answer.
    int AskLong(const char* prompt, long&) override { return asked.push_back(prompt), 0; }
    int AskShort(const char* prompt, std::int16_t&) override { return asked.push_back(prompt), 0; }
    int AskString(const char* prompt, std::string& answer, int) override {
        asked.push_back(prompt);
        answer = text;
        return 0;
    }
    // The target is overwritten even when the script has no points, so the caller ends with an
    // empty list and the result 1.
    int GetPolygon(const char* prompt, std::vector<tPolygonPoint>& out) override {
        asked.push_back(prompt);
        out = polygon;
        return polygon.empty() ? 1 : 0;
    }
    void SetPrompt(const char* t) override { prompts.push_back(t); }
    void SetHelpText(const char*) override {}
    int CheckUserBreak() override { return 0; }
};

// Text answers from a queue (none left: cancelled), with the default each
// question offered.
class QueuedTextPrompts : public ScriptedPrompts {
public:
    std::deque<std::string> answers;
    std::vector<std::string> offered;
    int AskString(const char* prompt, std::string& answer, int) override {
        asked.push_back(prompt);
        // Must come before the answer is overwritten, since the variable still holds the offered
        // default. On a cancel it keeps that default.
        offered.push_back(answer);
        if (answers.empty())
            return -1;
        answer = answers.front();
        answers.pop_front();
        return 0;
    }
};
