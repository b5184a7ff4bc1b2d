/*
 * Searches the text elements for a wildcard pattern and shows the matches one at a time.
 * cadFindTexts walks the objects and gathers insertion points; cadFindText asks for the pattern,
 * then steps through that list. Case is ignored by lowering both sides, the text in Searchable and
 * the pattern in cadFindText.
 */
#include "cad/edit/find_text.h"

#include <cctype>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "core/string_functions.h"

namespace {

std::string LowerCase(std::string text) {
    // tolower is undefined for negative values other than EOF, so a char above 127 must pass
    // through unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A text as it is matched: each "\N" or "\n" one blank, lower case.
std::string Searchable(const std::uint8_t* element) {
    const std::size_t length =
        cadTextFieldLength(element, TextLayout::kText, cadRecordLength(element) - TextLayout::kText);
    const char* text = reinterpret_cast<const char*>(element + TextLayout::kText);
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        // "Pump\NRoom" is matched as "pump room". A backslash at the very end has no partner and
        // is kept.
        if (text[i] == '\\' && i + 1 < length && (text[i + 1] == 'N' || text[i + 1] == 'n')) {
            out += ' ';
            ++i;
        } else {
            out += text[i];
        }
    }
    return LowerCase(out);
}

// walk comes first because FindInObject casts its pointer back to this record. The other two point
// at the caller's pattern and result, which must outlive the walk.
struct tFindWalk {
    tPatternWalk walk;
    const std::string* pattern;
    std::vector<tFoundText>* found;
};

void FindInObject(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tFindWalk*>(walk);
    tPatternHeader h(walk->object);
    if (walk->document->GetLayerTable().IsHidden(h.GetLayer()))
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        // A record no longer than the fixed fields has no text; going on would make the length
        // passed in Searchable zero or negative.
        if (cadRecordType(e) != kRecText || cadRecordLength(e) <= TextLayout::kText)
            return true;
        const std::string text = Searchable(e);
        if (coreMatching(text.c_str(), w.pattern->c_str(), static_cast<int>(text.size())) != 0)
            w.found->push_back({cadGet<double>(e, TextLayout::kX), cadGet<double>(e, TextLayout::kY)});
        return true;
    });
}

}  // namespace

// The pattern must already be in lower case: a capital in it could not match the lowered text.
std::vector<tFoundText> cadFindTexts(tDrawingDocument& document, const std::string& pattern) {
    std::vector<tFoundText> found;
    tFindWalk w{{}, &pattern, &found};
    document.ForEachPattern(FindInObject, &w.walk);
    return found;
}

std::int32_t cadFindText(tCadEngine& engine, tShowFoundText show) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // A macro's or typed-ahead answer does not come through the input bar's OK.
    const bool fromMacro = cadMacroState().InputPending();
    std::string pattern = "*";
    if (prompts.PromptInput(
            "Enter text to search for (Wildcards * and ? are accepted. search is case insensitive)",
            pattern) != 0 ||
        fromMacro)
        return -1;
    // The matches are gathered first, so that no question is asked, and no
    // view redrawn, in the middle of the object walk.
    for (const tFoundText& text : cadFindTexts(engine, LowerCase(pattern))) {
        // A null show skips the display, yet the question is still asked for each match.
        if (show != nullptr)
            show(engine, text.x, text.y);
        if (prompts.AskYesNo("Text located ! Continue with search ?", 1) != 1)
            break;
    }
    // Also reached when nothing matched, so 0 does not mean that a text was found.
    return 0;
}
