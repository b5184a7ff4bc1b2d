/*
 * Gets a text from typed-ahead macro input when some is pending, and from the modal entry dialog
 * otherwise. On the macro path, further lines of the running macro are joined on while the text
 * ends in a continuation mark or a \N break. The macro path returns 0; the dialog path returns 0
 * for OK and 1 for anything else. The text buffer's flag is cleared afterwards in both cases.
 */
#include "cad/macro/text_entry.h"

#include "cad/base/line_readers.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/text_buffer.h"
#include "cad/macro/text_entry_dlg.h"

namespace {

constexpr int kTextBuffer = 4000;

bool EndsWithBreak(const std::string& text) {
    const std::size_t n = text.size();
    return n >= 2 && text[n - 2] == '\\' && (text[n - 1] == 'N' || text[n - 1] == 'n');
}

// Drops a continuation mark at the end; true when there was one.
bool DropContinuation(std::string& text) {
    const std::string mark = kTextContinuation;
    if (text.size() < mark.size() || text.compare(text.size() - mark.size(), mark.size(), mark) != 0)
        return false;
    text.resize(text.size() - mark.size());
    return true;
}

// The running text macro's next line as the typed-ahead answer; false at
// its end or without one.
bool NextMacroLine(tMacroState& state) {
    CExecStatus* level = state.callStack.GetTop();
    if (level == nullptr || level->file == nullptr || cadReadMacroLine(level->file, state.Text) == 0)
        return false;
    ++level->lineNumber;
    // The line is put where typed-ahead input is kept, so that the next AskString in EnterText
    // finds it as its answer.
    state.TextPos = state.Text;
    state.TextActive = 1;
    return true;
}

int EnterText(tCadEngine& engine, std::uint8_t* record, std::string& text, std::int16_t insertion) {
    tMacroState& state = cadMacroState();
    if (state.InputPending()) {
        std::string answer;
        engine.Prompts().AskString("Enter text", answer, kTextBuffer);
        text = answer;
        for (;;) {
            // Runs before the tests because it shortens the text: the mark goes and the lines join
            // directly, while a \N stays in the text. The next line is read from the macro only
            // when one of the two asked for it.
            const bool continued = DropContinuation(text);
            if (!(continued || EndsWithBreak(text)) || !NextMacroLine(state))
                break;
            answer.clear();
            engine.Prompts().AskString("Enter next text", answer, kTextBuffer);
            text += answer;
        }
        if (text.size() >= kTextBuffer)
            text.resize(kTextBuffer - 1);  // the buffer keeps its terminator
        return 0;
    }
    CTextEntryDlg dialog(insertion, record, text, cadParentWindow(cadViewOf(engine)));
    return dialog.DoModal() == IDOK ? 0 : 1;
}

}  // namespace

int cadEnterText(tCadEngine& engine, std::uint8_t* record, std::string& text, std::int16_t insertion,
                 int* endKey) {
    const int result = EnterText(engine, record, text, insertion);
    cadClearTextBuffer();
    // No end key is told apart here; a caller that asks for one gets 0.
    if (endKey != nullptr)
        *endKey = 0;
    return result;
}
