// FONTDUMP.

#include "cad/file/font_dump.h"

#include "cad/engine/cad_engine.h"
#include "cad/file/font_files.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/stroke_font.h"

// A negative code asks for the character, offering the current one. The answer goes to a local
// copy, so dumping does not change which character is current.
void cadDumpFontCharacter(tCadEngine& engine, int code, std::FILE* out) {
    if (code < 0) {
        std::int16_t asked = cadCurrentFontCharacter();
        engine.Commands().Prompts().AskShort("Enter font character you want to dump", asked);
        code = asked;
    }
    std::fprintf(out, "\n font dump of char %d %c\n", code, static_cast<char>(code));
    // The glyph's bytes bound the dump, so an unknown code or a missing end
    // record cannot read past the table.
    const tStrokeGlyph glyph = gFontTable.Glyph(code);
    for (std::size_t i = 0; i < glyph.Records(); ++i) {
        const std::uint8_t* record = glyph.data + i * kStrokeRecordSize;
        // Coordinates are signed bytes, so a stored 0xFB prints as -5. The pen byte stays
        // unsigned, which is what lets it be compared with 0xFF.
        std::fprintf(out, "  x y and pen %d %d %d\n", static_cast<std::int8_t>(record[0]),
                     static_cast<std::int8_t>(record[1]), record[2]);
        // Tested after printing, so the end record itself shows in the dump.
        if (record[2] == 0xFF)
            break;
    }
    std::fprintf(out, "\n hit Space Bar to continue\n");
    std::fflush(out);
}

namespace {

std::int32_t FontDumpCommand(tCadEngine& engine) {
    // -1 is what makes the dump ask for a character.
    cadDumpFontCharacter(engine, -1, stdout);
    return 0;
}

const tVerbRegistration kFontDumpVerb{
    {"FONTDUMP", FontDumpCommand},
};

}  // namespace
