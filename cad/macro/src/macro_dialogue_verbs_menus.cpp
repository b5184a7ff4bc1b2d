// The dialogue verbs that offer choices: TOPMENU (the pick menu), SIDEMENU
// (items offered as a text prompt's default, answered by number) and FILEMENU
// (the file dialog), each storing the choice into a macro variable.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/compiled_codes.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_dialogue_verbs.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "macro_dialogue_scope.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr int kLongestResultName = 33;
constexpr int kLongestFileResultName = 39;
constexpr int kPickMenuLimits[4] = {149, 39, 89, 39};
constexpr int kLongestSideTitle = 89;
constexpr int kLongestSideItems = 149;
constexpr int kMostSideItemTexts = 6;
constexpr std::size_t kSideMenuWidth = 80;
constexpr int kLongestFileText = 149;
constexpr int kLongestExtension = 255;
constexpr const char* kCancelledName = "<CANCEL>";

// The next typed-ahead answer (a quoted text, or a string variable's value), cut.
std::string NextText(tMacroPrompts& prompts, int limit) {
    std::string text;
    prompts.NextTypedAhead(text);
    if (text.size() > static_cast<std::size_t>(limit))
        text.resize(static_cast<std::size_t>(limit));
    return text;
}

// The variable that receives a menu's choice: a compiled macro's numeric
// variable operand (kept by its number, stored once the choice is made), or
// a name of the typed-ahead text.
class tMenuResult {
public:
    bool Read() {
        if (!cadMacroState().CompiledRunning) {
            m_name = macTakeTypedWord(kLongestResultName);
            return true;
        }
        m_code = macReadCode();
        if (m_code != kCodeVariable) {
            macUnreadCode();
            macRunError("Attempt to assign numeric value to %s", macCodeName(m_code).c_str());
            return false;
        }
        m_number = macReadCode();
        return true;
    }
    void Store(int choice) const {
        if (m_code == kCodeVariable)
            macSetNumberVariable(m_code, m_number, choice);
        else if (!m_name.empty())
            macSetNumericVar(m_name.c_str(), choice);
    }

private:
    std::string m_name;
    int m_code = 0;
    int m_number = 0;
};

// A text operand: a compiled macro's string, else the next typed-ahead answer.
std::string ReadText(tMacroPrompts& prompts, int limit) {
    if (!cadMacroState().CompiledRunning)
        return NextText(prompts, limit);
    std::string text;
    prompts.AskString("", text, limit);
    return text;
}

std::int32_t cadTopMenu(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tMenuResult result;
    if (!result.Read())
        return 0;
    std::string texts[4];
    for (int i = 0; i < 4; ++i)
        texts[i] = ReadText(prompts, kPickMenuLimits[i]);
    int choice = 0;
    {
        tUserAnswerScope user(true);
        choice = prompts.AskMenu(texts[0].c_str());
    }
    result.Store(choice);
    return choice;
}

// The item texts split at their commas into single items.
void AddItems(const std::string& text, std::vector<std::string>& items) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        if (comma > start)
            items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// The item texts: in a compiled macro those its operands hold (a seventh is
// a macro error, the items read so far stand); in typed-ahead text at most six.
std::vector<std::string> ReadSideItems(tMacroPrompts& prompts) {
    std::vector<std::string> items;
    if (!cadMacroState().CompiledRunning) {
        for (int i = 0; i < kMostSideItemTexts && cadMacroState().TypedAheadLeft(); ++i)
            AddItems(NextText(prompts, kLongestSideItems), items);
        return items;
    }
    const int texts = macOperandCount() - 3;
    for (int i = 0; i < texts; ++i) {
        if (i == kMostSideItemTexts) {
            macRunError("SIDEMENU: the maximum number of item texts (%d) is exceeded", kMostSideItemTexts);
            break;
        }
        AddItems(ReadText(prompts, kLongestSideItems), items);
    }
    return items;
}

std::int32_t cadSideMenu(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tMenuResult result;
    if (!result.Read())
        return 0;
    const std::string title = ReadText(prompts, kLongestSideTitle);
    ReadText(prompts, kLongestSideTitle);  // read and not used
    const std::vector<std::string> items = ReadSideItems(prompts);
    std::string answer = cadSideMenuAnswer(items);
    {
        tUserAnswerScope user(true);
        prompts.PromptInput(("Sidemenu:" + title).c_str(), answer);
    }
    const int choice = std::atoi(answer.c_str());
    result.Store(choice);
    return choice;
}

// The dialog's filter for the extension asked: a filter of the dialog's own
// form stays, an extension becomes its pattern.
std::string ExtensionFilter(const std::string& extension) {
    if (extension.find('|') != std::string::npos)
        return extension;
    std::string pattern = extension;
    if (pattern.empty())
        pattern = "*.*";
    else if (pattern.find('*') == std::string::npos)
        pattern = (pattern[0] == '.' ? "*" : "*.") + pattern;
    return pattern + "|" + pattern + "||";
}

std::string DefaultExtension(const std::string& extension) {
    const std::size_t dot = extension.rfind('.');
    std::string bare = dot == std::string::npos ? extension : extension.substr(dot + 1);
    if (bare.find_first_of("*?|") != std::string::npos)
        return {};
    return bare;
}

std::int32_t cadFileMenu(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string title, folder, extension;
    std::int16_t load = 1;
    prompts.AskString("File menu prompt", title, kLongestFileText);
    prompts.AskString("Starting dir", folder, kLongestFileText);
    prompts.AskString("File Extension", extension, kLongestExtension);
    prompts.AskShort("Load (=1) or save (=0)", load);
    std::string result, name;
    const bool compiled = cadMacroState().CompiledRunning != 0;
    if (compiled) {
        // The result variable's value is the default name; the variable is
        // read again when the name is stored.
        if (macPeekCode() == kCodeStringVar) {
            prompts.AskString("", name, kLongestFileText);
            macUnreadCode();
            macUnreadCode();
        }
    } else if (macTypedAheadAnswers()) {
        result = macTakeTypedWord(kLongestFileResultName);
        macGetStringVar(result.c_str(), name);
    }
    const std::string filter = ExtensionFilter(extension);
    const std::string defaultExtension = DefaultExtension(extension);
    const bool open = load != 0;
    CFileDialog dialog(open ? TRUE : FALSE, defaultExtension.empty() ? nullptr : defaultExtension.c_str(),
                       name.c_str(),
                       open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter.c_str(), cadParentWindow(cadViewOf(engine)));
    dialog.m_ofn.lpstrTitle = title.c_str();
    dialog.m_ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.m_ofn.nFilterIndex = 1;
    std::int32_t status = 0;
    if (dialog.DoModal() == IDOK) {
        name = dialog.GetPathName();
    } else {
        name = kCancelledName;
        status = -1;
    }
    if (compiled)
        macAssignString(name);
    else if (!result.empty())
        macSetStringVar(result.c_str(), name.c_str());
    return status;
}

const tVerbRegistration kMenuVerbs{
    {"TOPMENU", cadTopMenu},
    {"SIDEMENU", cadSideMenu},
    {"FILEMENU", cadFileMenu},
};

}  // namespace

std::string cadSideMenuAnswer(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (item.empty() || (!joined.empty() && joined.size() >= kSideMenuWidth))
            break;
        joined += (joined.empty() ? "" : ",") + item;
    }
    return joined;
}
