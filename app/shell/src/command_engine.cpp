/*
 * Turns a command line into an action, first by looking the command word up in a map filled from
 * the command table, then by passing the line to a CAD window. ExecuteLine splits off the first
 * word and decides between the two forms: a word starting with '#' runs at once, any other first
 * clears the cursor of its window and is refused while the busy flag is set. Execute does the
 * lookup through FindVerb and runs the verb found, or rebuilds the line for the window. The global
 * CommandOrigin goes along with a line handed to a window and is put back to the menu value
 * afterwards, so a caller with another origin must set it before each command.
 */
#include "shell/command_engine.h"

#include <cctype>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "shell/command_origin.h"
#include "shell/command_table.h"
#include "shell/menu_tokens.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"

namespace {

// A window handed in may have been destroyed since it was current.
bool IsLiveWindow(CCadWindow* window) {
    // Null counts as not live, so callers can test a pointer without a null check of their own.
    if (window == nullptr)
        return false;
    // The test goes by window handle: the handle is looked up, and the object found is asked
    // whether its window still exists.
    CWnd* found = CWnd::FromHandle(window->GetSafeHwnd());
    return found != nullptr && found->IsWindow();
}

// The text must not be null, since it is copied into a std::string. The caller's text stays
// unchanged.
std::string UpperCase(const char* text) {
    std::string upper(text);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char above 127 can have. Digits and signs come through unchanged, so
    // "terrain3dview" becomes "TERRAIN3DVIEW".
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

// Calls the handler without arguments. The word serves only for the notice shown when the verb has
// no handler, as with the table rows PLOT, SHEETEDIT and DISPLAYSETTINGS. A null handler is
// therefore a valid value that marks a command as known but not available.
void shell::CCadVerb::Run(const std::string& word) const {
    if (m_handler != nullptr) {
        m_handler();
        return;
    }
    shellShowNotAvailable(word);
}

// Registers the whole command table at construction, so the verbs can be looked up as soon as the
// engine exists. The rows go in by table order, which matters if a word occurs twice, because the
// later row then replaces the earlier one. Only the word and the handler of a row are used here.
tEngine::tEngine(const int& busyFlag) : m_busy(busyFlag) {
    for (const tCommandRow& row : CommandTable())
        AddVerb(row.word, row.handler);
}

// The word is stored exactly as given, while Execute looks up an upper-case key without '#'. A
// verb must therefore be added in capitals and without the '#', or no command line can reach it.
// Adding a word again replaces its verb. The handler may be null.
void tEngine::AddVerb(const char* word, shell::CCadVerb::Handler handler) {
    m_verbs[word] = std::make_unique<shell::CCadVerb>(handler);
}

// Runs one line as typed or as taken from a menu. A line without a token does nothing. The window
// may be null or already closed for an ordinary command, which then falls back to the current
// window, but a '#' command uses the window as passed and does nothing if it is null.
void tEngine::ExecuteLine(const char* line, CCadWindow* window) {
    // Room for a word of kMaxLine characters and its terminator. The full buffer size is given to
    // the tokenizer as its limit.
    char word[kMaxLine + 1];
    bool quoted = false;
    // This first pass only finds out whether there is a word and whether it starts with '#'. An
    // ordinary line is split again below, from the engine's own copy.
    const char* rest = MenuNextToken(line, word, sizeof word, &quoted);
    if (rest == nullptr)
        return;
    // An immediate command such as "#Pen 5" skips the cursor clearing, the busy test and the copy
    // into m_line. It can thus run in the middle of another command without disturbing that
    // command's cursor or the line kept in m_line.
    if (word[0] == '#') {
        Execute(word, rest, true, window);
        return;
    }
    // Clearing a window's cursor makes it the current one, which a window that
    // is gone must not become: the line then goes to the current window.
    if (IsLiveWindow(window))
        window->gsClearCursorFlags();
    else
        window = cadGetCurrentView();
    // The copy comes before the second split so that the arguments given to Execute are taken from
    // m_line and not from the caller's text.
    CopyLimited(m_line, line, kMaxLine);
    rest = MenuNextToken(m_line, word, sizeof word, &quoted);
    Execute(word, rest, false, window);
}

// Returns 1 if a verb of the table was run, even one without a handler that only shows its notice.
// It returns -1 in the other cases: no window, refused as busy, passed on to the window, or not
// found. A result of -1 therefore does not mean that nothing happened. The arguments matter only
// for a line passed to the window, because verbs receive none.
int tEngine::Execute(const char* word, const char* arguments, bool immediate, CCadWindow* window) {
    // This comes before the lookup, so even a table command that makes no use of a window needs a
    // non-null one to run.
    if (window == nullptr)
        return -1;
    // While the busy flag is not zero, ordinary commands are dropped and not queued. Immediate
    // ones go on.
    if (!immediate && m_busy != 0)
        return -1;
    // Stays -1 unless a verb is found, also when the line is handed to the window.
    int result = -1;
    // Drops the '#' and the case, so "#about", "About" and "ABOUT" give the same key "ABOUT".
    const std::string key = UpperCase(immediate ? word + 1 : word);
    // The table comes first, so a word in it hides a function of the same name that the window
    // might offer.
    if (const shell::CCadVerb* verb = FindVerb(key.c_str())) {
        // The key is passed and not the word as typed, so the notice for "#plot" names "PLOT".
        verb->Run(key);
        result = 1;
    } else if (IsLiveWindow(window)) {
        // Set before the line is handed over, and only for ordinary commands. An immediate one
        // leaves the flag alone, so that it does not ask for an abort of what the window is doing.
        if (!immediate)
            window->SetAbortFlag(true);
        // The line is put together again from the word as typed, with its case and its '#'. The
        // word "#Pen" with the arguments "5" gives "#Pen 5", and without arguments just "#Pen"
        // with no space after it.
        std::string line = word;
        if (arguments != nullptr && arguments[0] != '\0')
            line.append(" ").append(arguments);
        window->gsExecuteFunctionFromFrontEnd(line.c_str(), CommandOrigin);
    } else {
        // Reached when the word is not in the table and the window is given but no longer live.
        // The message shows the word as typed, including a '#'.
        WarningMessage("Unable to find function '%s'", word);
    }
    // An origin holds for one command only. The reset has to follow the handover above, which
    // still passes the value on.
    CommandOrigin = kOriginMenu;
    return result;
}

// Expects the upper-case key without '#', because the comparison is exact. Returns null for an
// unknown word, which Execute takes as the sign to try the window. The verb still belongs to the
// engine, so the caller must not delete it.
const shell::CCadVerb* tEngine::FindVerb(const char* word) const {
    const auto found = m_verbs.find(word);
    return found != m_verbs.end() ? found->second.get() : nullptr;
}
