#pragma once
// Prompts of the editing-command tests: queued text answers and polygons.

#include <deque>
#include <string>
#include <vector>

#include "scripted_prompts.h"

// Scripted answers with queues: text answers (points are typed as "x y") and
// polygons; an empty queue cancels.
class EditPrompts : public ScriptedPrompts {
public:
    std::deque<std::string> answers;
    std::deque<std::vector<tPolygonPoint>> polygons;

    int AskString(const char* prompt, std::string& answer, int) override {
        asked.push_back(prompt);
        if (answers.empty())
            return -1;
        answer = answers.front();
        answers.pop_front();
        return 0;
    }
    int GetPolygon(const char* prompt, std::vector<tPolygonPoint>& out) override {
        asked.push_back(prompt);
        if (polygons.empty())
            return 1;
        out = polygons.front();
        polygons.pop_front();
        return 0;
    }
};
