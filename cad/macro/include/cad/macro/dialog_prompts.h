#pragma once
// The user's answers through the platform layer: the input dialog, the yes/no
// box and the pop-up menu, each a modal interaction that a test answers ahead
// (platform/ui/modal_answers.h). Unanswered without a screen, a yes/no
// question takes its default and any other question is cancelled, so a
// command that would go on asking ends.

#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class CAD_EXPORT tDialogPrompts : public tCadPrompts {
public:
    // The yes/no box with yes the default.
    bool Confirm(const char* prompt) override { return AskYesNo(prompt, 1) == 1; }
    // The yes/no box whose default button is the default answer; 1 for yes.
    int AskYesNo(const char* prompt, int defaultYes);
    // The queued answer's text is the chosen item's number (or a letter).
    int AskMenu(const char* items) override;
    int AskThreeInts(const char* prompt, int& a, int& b, int& c) override;
    int AskLong(const char* prompt, long& value) override;
    int AskShort(const char* prompt, std::int16_t& value) override;
    // The input dialog: OK with the queued text answers, anything else cancels (-1).
    int AskString(const char* prompt, std::string& text, int maxLength) override;
    // Point entry belongs to the window: abandoned here.
    int GetPolygon(const char* prompt, std::vector<tPolygonPoint>& polygon) override;
    void SetPrompt(const char* text) override { m_prompt = text != nullptr ? text : ""; }
    void SetHelpText(const char* text) override { m_help = text != nullptr ? text : ""; }
    int CheckUserBreak() override { return 0; }

    const std::string& GetPrompt() const { return m_prompt; }
    const std::string& GetHelpText() const { return m_help; }

private:
    std::string m_prompt;
    std::string m_help;
};
