/*
 * Checks which format number ClosestPixelFormat picks for a request. MatchFormat builds both the
 * formats on offer and the requests, so the two differ only in the values a test names. Results
 * count from 1 in list order, and 0 means that no format will do.
 */
#include "format_match.h"

#include <gtest/gtest.h>

namespace {

PIXELFORMATDESCRIPTOR MatchFormat(DWORD flags, int colour, int depth, int stencil) {
    PIXELFORMATDESCRIPTOR f;
    // PFD_SUPPORT_OPENGL is on both sides, so it does not affect the choice. The pixel type keeps
    // the descriptor's default, which the colour index case below overrides.
    f.dwFlags = flags | PFD_SUPPORT_OPENGL;
    f.cColorBits = static_cast<BYTE>(colour);
    f.cDepthBits = static_cast<BYTE>(depth);
    f.cStencilBits = static_cast<BYTE>(stencil);
    return f;
}

}  // namespace

TEST(FormatMatch, TheRequiredDrawingFlagsDecideBeforeAnyBits) {
    const std::vector<PIXELFORMATDESCRIPTOR> formats = {
        MatchFormat(PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24, 32, 0),
        MatchFormat(PFD_DRAW_TO_BITMAP, 16, 16, 0),
    };
    // Format 1 has exactly the bits asked, yet 2 wins because only it draws to bitmaps.
    EXPECT_EQ(tvgl::ClosestPixelFormat(formats, MatchFormat(PFD_DRAW_TO_BITMAP, 24, 32, 0)), 2);
    EXPECT_EQ(tvgl::ClosestPixelFormat(formats, MatchFormat(PFD_DRAW_TO_WINDOW, 16, 16, 0)), 1);
    // Neither format offers PFD_SUPPORT_GDI, so exact bits do not help and the answer is 0.
    EXPECT_EQ(tvgl::ClosestPixelFormat(formats, MatchFormat(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_GDI, 24, 32, 0)),
              0);
    PIXELFORMATDESCRIPTOR colourIndex = MatchFormat(PFD_DRAW_TO_WINDOW, 24, 32, 0);
    colourIndex.iPixelType = PFD_TYPE_COLORINDEX;
    EXPECT_EQ(tvgl::ClosestPixelFormat(formats, colourIndex), 0);
}

TEST(FormatMatch, BufferModeThenStencilThenDepthThenColour) {
    const std::vector<PIXELFORMATDESCRIPTOR> formats = {
        MatchFormat(PFD_DRAW_TO_WINDOW, 24, 24, 8),                     // single-buffered
        MatchFormat(PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24, 32, 0),  // no stencil
        MatchFormat(PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24, 24, 8),
        MatchFormat(PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 16, 32, 0),
        MatchFormat(PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24, 16, 0),
    };
    struct Case {
        DWORD flags;
        int colour, depth, stencil;
        int expected;
    };
    // Asking for depth 20 shows the ranking: 16 and 24 are both 4 away, and the deeper one wins,
    // so format 3 is chosen although its stencil was not asked for. In the don't-care buffer case
    // formats 1 and 3 both match exactly, and the lower number is taken.
    const Case cases[] = {
        {PFD_DOUBLEBUFFER, 24, 32, 8, 3},                      // stencil outweighs the closer depth
        {PFD_DOUBLEBUFFER, 24, 32, 0, 2},                      // exact
        {0, 24, 32, 8, 1},                                     // single buffer asked
        {PFD_DOUBLEBUFFER_DONTCARE, 24, 24, 8, 1},             // either mode: the lowest exact one
        {PFD_DOUBLEBUFFER, 16, 32, 0, 4},                      // the colour asked
        {PFD_DOUBLEBUFFER, 24, 16, 0, 5},                      // the depth asked
        {PFD_DOUBLEBUFFER, 24, 20, 0, 3},                      // more depth rather than less
        {PFD_DOUBLEBUFFER | PFD_DEPTH_DONTCARE, 24, 0, 0, 2},  // any depth: the first of the colour
    };
    // All cases fail on the same line, so the message prints the request to tell which one it was.
    for (const Case& c : cases) {
        EXPECT_EQ(tvgl::ClosestPixelFormat(
                      formats, MatchFormat(PFD_DRAW_TO_WINDOW | c.flags, c.colour, c.depth, c.stencil)),
                  c.expected)
            << "flags " << c.flags << " colour " << c.colour << " depth " << c.depth << " stencil "
            << c.stencil;
    }
}
