#pragma once
// The command engine: the single road from menu items, accelerators, toolbar
// and digitiser buttons to the code that carries a command out. A command
// line's word is looked up in the command table and its handler runs; a word
// the table does not hold goes, with its arguments, to the CAD window, whose
// macro language knows the drawing commands. The main frame holds one engine.

#include <memory>
#include <string>
#include <unordered_map>

class CCadWindow;

// The CAD library exports a verb record of the same name.
namespace shell {

// One entry of the command table: the function its word runs, none while
// that function is not built.
class CCadVerb {
public:
    using Handler = void (*)();

    explicit CCadVerb(Handler handler) : m_handler(handler) {}

    // Runs the handler; a word whose function is not built says so in the
    // prompt bar.
    void Run(const std::string& word) const;

private:
    Handler m_handler;
};

}  // namespace shell

class tEngine {
public:
    // A command line holds at most this many characters.
    static constexpr int kMaxLine = 255;

    // Registers the whole command table. The busy flag is the main frame's:
    // while it is set only lines that begin with "#" run.
    explicit tEngine(const int& busyFlag);
    tEngine(const tEngine&) = delete;
    tEngine& operator=(const tEngine&) = delete;

    // Stores the word (upper case) with its handler.
    void AddVerb(const char* word, shell::CCadVerb::Handler handler);
    // Dispatches a command line on the CAD window.
    void ExecuteLine(const char* line, CCadWindow* window);
    // 1 when a handler of the table ran, -1 otherwise (refused, passed on to
    // the CAD window, or no live window to pass it to).
    int Execute(const char* word, const char* arguments, bool immediate, CCadWindow* window);
    // The entry of a word already in upper case, null when the table has none.
    const shell::CCadVerb* FindVerb(const char* word) const;

private:
    const int& m_busy;
    std::unordered_map<std::string, std::unique_ptr<shell::CCadVerb>> m_verbs;
    // The line being dispatched; the arguments handed on lie in it.
    char m_line[kMaxLine + 1] = {};
};
