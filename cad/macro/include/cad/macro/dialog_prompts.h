#pragma once
// The user's answers through the platform layer: the input dialog, the yes/no
// dialog and the pop-up menu, each a modal interaction that a test answers ahead
// (platform/ui/modal_answers.h). Unanswered without a screen, a yes/no
// question takes its default and any other question is cancelled, so a
// command that would go on asking ends.

#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class CWnd;

class CAD_EXPORT tDialogPrompts : public tCadPrompts {
public:
    // The yes/no box with yes the default.
    bool Confirm(const char* prompt) override { return AskYesNo(prompt, 1) == 1; }
    // The "YesNo" dialog, at the corner of the given window; 1 for yes (Cancel: no).
    virtual int AskYesNo(const char* prompt, int defaultYes, CWnd* corner = nullptr);
    // The item menu at the mouse: the item number picked, -1 for none.
    int AskMenu(const char* items) override;
    int AskThreeInts(const char* prompt, int& a, int& b, int& c) override;
    int AskLong(const char* prompt, long& value) override;
    int AskShort(const char* prompt, std::int16_t& value) override;
    // The prompt bar's text input (a queued answer: OK with its text, anything
    // else cancels, -1); the "Text Input" dialog (1 after Cancel) when the
    // prompt bar is hidden, or when the user must be asked and nothing stands
    // in for the prompt bar.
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
