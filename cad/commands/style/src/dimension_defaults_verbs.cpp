// DIMPARM and DIMDEF: the drawing's dimension defaults by prompts or by the
// dimension settings dialog.
#include <cctype>
#include <string>

#include "cad/macro/macro_prompts.h"
#include "cad/base/macro_state.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/style/dim_default_dlg.h"
#include "cad/render/dimension_defaults.h"
#include "cad/style/dimension_verbs.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"

namespace {

// Texts lower than this (tenths of a millimetre) are not asked for.
constexpr float kLowestTextHeight = 3.0f;
// Size limit passed for both the style answer and the font name.
constexpr int kFontNameSize = 32;

// The flag goes to the view if the engine has one, and to the engine itself otherwise.
void MarkModified(tCadEngine& engine) {
    if (tCadView* window = cadViewOf(engine))
        window->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
}

// "A" or "a" first: architectural; any other answer mechanical; blank toggles.
std::int16_t StyleFromAnswer(const std::string& answer, std::int16_t style) {
    // Leading blanks are skipped, so \"  arch\" gives 1 and \"m\" gives 0. An empty or all-blank
    // answer turns 1 into 0 and 0 into 1.
    const std::size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos)
        return style != 0 ? 0 : 1;
    return std::toupper(static_cast<unsigned char>(answer[first])) == 'A' ? 1 : 0;
}

}  // namespace

// Asks for the settings one after another in a fixed order, which a macro's queued answers have to
// follow. The answers collect in d and reach the drawing's record in one CopyTo at the end.
std::int32_t cadDimensionParameters(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tDimensionDefault d(cadDimensionDefaultRecord(engine));

    float height = d.GetTextHeight();
    prompts.AskFloat("Enter new dim text height (in 10th mm)", height);
    // An answer of 2.5 is stored as 3.0, and so is a stored height below the limit.
    d.SetTextHeight(height <= kLowestTextHeight ? kLowestTextHeight : height);

    std::int16_t decimals = d.GetDecimals();
    prompts.AskShort("Enter number of decimals", decimals);
    d.SetDecimals(decimals);

    float width = 0.0f;
    // The stored width is set to 0 first, so the prompt starts from 0 and not from the old width.
    d.SetTextWidth(width);
    prompts.AskFloat("Dim text width", width);
    d.SetTextWidth(width);

    double feed = d.GetLineFeed();
    prompts.AskDouble("Enter dim linefeed (1, 2 or 3 times text height)", feed);
    d.SetLineFeed(feed);

    std::int32_t witnessPen = d.GetWitnessPen();
    prompts.AskInt("Enter witness line pen", witnessPen);
    d.SetWitnessPen(witnessPen);

    double gap = d.GetGap(), overshoot = d.GetOvershoot();
    prompts.AskTwoDoubles("Enter 1st and second witness line offsets (in 10 ths mm)", gap, overshoot);
    d.SetGap(gap);
    d.SetOvershoot(overshoot);

    std::int16_t tolerances = d.GetTolerances();
    prompts.AskShort("Do you want tolerances on or off (1=on, 0=off)", tolerances);
    d.SetTolerances(tolerances);

    std::string style = d.GetStyle() != 0 ? "Architectural" : "Mechanical";
    // The current style is offered as a word whose first letter StyleFromAnswer understands, so an
    // accepted default keeps the style. A nonzero result from the prompt leaves it unchanged.
    if (prompts.AskString("Do you want Architectural or Mechanical dims (A/M)", style, kFontNameSize) == 0)
        d.SetStyle(StyleFromAnswer(style, d.GetStyle()));

    std::int32_t textPen = d.GetTextPen();
    prompts.AskInt("Enter dim text pen", textPen);
    d.SetTextPen(textPen);

    std::string font = d.GetFontName();
    if (prompts.AskString("Enter dim font name", font, kFontNameSize) == 0)
        d.SetFontName(font.c_str());

    double length = d.GetArrowLength(), arrowWidth = d.GetArrowWidth();
    prompts.AskTwoDoubles("Dim arrow length and width (in 10ths mm) (width=0 for blob, length=0 for slash)",
                          length, arrowWidth);
    d.SetArrowLength(length);
    d.SetArrowWidth(arrowWidth);

    // The prompt works on strings, so the one character is wrapped and only the first of the
    // answer is taken. An empty answer keeps the old separator, as separator[0] would otherwise be
    // a zero byte.
    std::string separator(1, d.GetSeparator());
    if (prompts.AskString("Enter decimal separator character (Comma or decimal point or whatever)", separator,
                          2) == 0 &&
        !separator.empty())
        d.SetSeparator(separator[0]);

    d.CopyTo(cadDimensionDefaultRecord(engine));
    MarkModified(engine);
    return 0;
}

// With macro input waiting, the settings are asked as prompts so that the macro can answer them;
// otherwise the dialog opens. The drawing is marked as modified in both cases, even after Cancel.
std::int32_t cadDimensionDefaults(tCadEngine& engine) {
    if (cadMacroState().InputPending()) {
        cadDimensionParameters(engine);
    } else {
        tCadView* window = cadViewOf(engine);
        // The window records its prompts: its standard prompt shows as an empty text.
        if (window != nullptr)
            window->gsSetPrompt("");
        CDimDefaultDlg dialog(engine, cadParentWindow(window));
        dialog.DoModal();
    }
    MarkModified(engine);
    return 0;
}
