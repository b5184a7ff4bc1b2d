#pragma once
// The user's side of the prompts that records the text each question offers.

#include <string>
#include <vector>

#include "cad/macro/dialog_prompts.h"

class OfferedTexts : public tDialogPrompts {
public:
    std::vector<std::string> offered;
    std::vector<std::string> prompts;
    int AskString(const char* prompt, std::string& text, int maxLength) override {
        offered.push_back(text);
        prompts.push_back(prompt);
        return tDialogPrompts::AskString(prompt, text, maxLength);
    }
};
