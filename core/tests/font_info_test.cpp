#include "core/font_info.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_defs.h"

namespace {

// The set-up installs the DejaVu faces.
TEST(FontInfo, InstalledFacesAnswerIgnoringCase) {
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
    };
    const Case cases[] = {
        {"DejaVu Sans Mono", FIXED_PITCH | FF_MODERN},
        {"dejavu sans", VARIABLE_PITCH | FF_SWISS},
        {"DEJAVU SERIF", VARIABLE_PITCH | FF_ROMAN},
    };
    for (const Case& c : cases) {
        BYTE pitchAndFamily = 99;
        BYTE charSet = 99;
        coreGetFontPitchAndFamily(c.face, pitchAndFamily, charSet);
        EXPECT_EQ(pitchAndFamily, c.pitchAndFamily) << c.face;
        EXPECT_EQ(charSet, ANSI_CHARSET) << c.face;
    }
}

TEST(FontInfo, FaceNotInstalledGivesZeros) {
    // An installed face's name run on past what a font name holds is no face.
    for (const char* face : {"No Such Face 123", "", "DejaVu", "DejaVu Sans Mono and a great deal more"}) {
        BYTE pitchAndFamily = 99;
        BYTE charSet = 99;
        coreGetFontPitchAndFamily(face, pitchAndFamily, charSet);
        EXPECT_EQ(pitchAndFamily, 0) << face;
        EXPECT_EQ(charSet, 0) << face;
    }
}

}  // namespace
