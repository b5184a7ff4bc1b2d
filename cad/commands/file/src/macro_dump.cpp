// The macro dump command (Dump Macro of IMPORTEXP) and DUMPDOSMACRO.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_log.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/macro_dump.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"

namespace {

using A = AngleTextLayout;

// Writes the whole drawing as a macro file that can rebuild it, in the normal or the DOS dialect.
// After the questions about layers, names and path, one context carries the answers through the
// header, the blocks and then the walk over the objects. Blocks come before objects so that
// inserts refer to names already defined. The DOS dialect changes the drawing's angle settings for
// the length of the dump, and a scope object puts them back.
constexpr int kNamesLength = 40;
constexpr int kReportMilliseconds = 2000;

// The DOS dialect writes angles in decimal degrees from east, counter-clockwise;
// the drawing's own angle settings come back whatever way the dump ends.
class tDosAngles {
public:
    // Keeps a pointer into the engine's defaults record, so that record must stay in place while
    // this object lives.
    tDosAngles(tCadEngine& engine, bool dos)
        : m_defaults(engine.GetDrawingState().GetDrawingDefaults()), m_dos(dos) {
        if (!m_dos)
            return;
        for (std::size_t i = 0; i < kFields.size(); ++i)
            m_kept[i] = cadGet<std::int16_t>(m_defaults, kFields[i]);
        cadPut(m_defaults, A::kAngleFormat, static_cast<std::int16_t>(kAngleDecimalDegrees));
        cadPut(m_defaults, A::kNorthOffset, std::int16_t{0});
        cadPut(m_defaults, A::kCounterClockwise, std::int16_t{1});
    }
    // Restoring in the destructor covers the early returns of the dump, such as a cancelled file
    // question, as well as the normal end.
    ~tDosAngles() {
        if (!m_dos)
            return;
        for (std::size_t i = 0; i < kFields.size(); ++i)
            cadPut(m_defaults, kFields[i], m_kept[i]);
    }
    // A copy would write the kept values back a second time, at a moment of its own.
    tDosAngles(const tDosAngles&) = delete;
    tDosAngles& operator=(const tDosAngles&) = delete;

private:
    // The number of decimals is kept and restored with the rest although the constructor does not
    // change it.
    static constexpr std::array<std::int32_t, 4> kFields = {A::kAngleFormat, A::kAngleDecimals,
                                                            A::kNorthOffset, A::kCounterClockwise};
    std::uint8_t* m_defaults;
    bool m_dos;
    std::array<std::int16_t, 4> m_kept{};
};

void ShowPrompt(tCadEngine& engine, const char* text) {
    // Without a view the dump still runs, just with no text in the prompt line.
    if (tCadView* view = cadViewOf(engine))
        view->gsSetPrompt(text);
}

}  // namespace

std::int32_t cadDumpDrawingAsMacro(tCadEngine& engine, bool dos) {
    const tDosAngles angles(engine, dos);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tMacroDumpContext context;
    // The question asks for all layers, so the answer is inverted to get the visible-only filter.
    context.visibleOnly = !prompts.Confirm("Write all layers ? (else just visible layers)");
    // Cancelling this question does not end the dump; it falls back to all objects.
    if (prompts.AskString("Names of objects to write to macro file ('* *' for all objects)", context.names,
                          kNamesLength) != 0)
        context.names = "* *";
    std::string path = engine.GetDrawingName();
    std::string folder = cadDrawingFolder();
    int filterIndex = 1;
    if (prompts.AskFileName("Save Drawing as Macro ...", path, "MAC", folder, nullptr, filterIndex, false) !=
            0 ||
        path.empty())
        return -1;
    cadChangeExtension(path, "MAC");
    // The name in upper case; the folders keep their spelling, which names them here.
    const std::size_t slash = path.find_last_of('/');
    // For "/home/u/Plan.MAC" the result is "/home/u/PLAN.MAC". A path without a slash is converted
    // from its first character.
    std::transform(path.begin() + static_cast<std::ptrdiff_t>(slash == std::string::npos ? 0 : slash + 1),
                   path.end(),
                   path.begin() + static_cast<std::ptrdiff_t>(slash == std::string::npos ? 0 : slash + 1),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    ShowPrompt(engine, "Writing Macro file");
    // Opened after all questions, because mode "w" empties an existing file at once and a cancel
    // must leave that file alone.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        cadErrorBox("Can't open file");
        return -1;
    }
    cadDumpHeader(engine, file, dos);
    context.file = file;
    context.dos = dos;
    context.engine = &engine;
    // The walk hands cadDumpObject an untyped pointer, so the context must be attached before
    // cadDumpBlocks, which uses the same walk for the contents of blocks.
    context.walk.data = &context;
    cadDumpBlocks(context);
    // A loop: a key press breaks the walk after the object in hand, and the
    // window's close waits until the file is finished.
    tCommandHost& host = engine.Commands().Host();
    host.SetLoopFlag(true);
    engine.ForEachPattern(cadDumpObject, &context.walk);
    host.SetLoopFlag(false);
    // Pairs with the SETMACRODUMP 1 of the header. It is also written after a broken walk, so a
    // partial file still ends properly.
    std::fputs("SETMACRODUMP 0\nEND\n", file);
    std::fclose(file);
    cadInfoBox("Macro file %s written", path.c_str());
    cadPumpMessages(kReportMilliseconds);
    return 0;
}

std::int32_t cadDumpDosMacro(tCadEngine& engine) {
    // The dump's result is dropped, so a cancel or a file that cannot be opened still counts as a
    // completed verb.
    cadDumpDrawingAsMacro(engine, true);
    return 0;
}

namespace {
const tVerbRegistration kMacroDumpVerbs{{"DUMPDOSMACRO", cadDumpDosMacro}};
}  // namespace
