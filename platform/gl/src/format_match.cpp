#include "format_match.h"

#include <array>
#include <cstdlib>

namespace tvgl {
namespace {

// Flags a format must have when asked for.
constexpr DWORD kRequiredFlags =
    PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL;

// How far a buffer of `have` bits is from a request of `want`: none asked
// for and none there is exact; too few costs more than too many.
int BitsDistance(int want, int have) {
    if (have >= want) {
        return have - want;
    }
    return 1000 + (want - have);
}

// Penalties, most weighty first; the smallest list wins.
std::array<int, 8> Penalties(const PIXELFORMATDESCRIPTOR& f, const PIXELFORMATDESCRIPTOR& want) {
    const bool wantDouble = (want.dwFlags & PFD_DOUBLEBUFFER) != 0;
    const bool hasDouble = (f.dwFlags & PFD_DOUBLEBUFFER) != 0;
    const bool wantStereo = (want.dwFlags & PFD_STEREO) != 0;
    const bool hasStereo = (f.dwFlags & PFD_STEREO) != 0;
    const int bufferMode = (want.dwFlags & PFD_DOUBLEBUFFER_DONTCARE) == 0 && wantDouble != hasDouble ? 1 : 0;
    const int stereo = (want.dwFlags & PFD_STEREO_DONTCARE) == 0 && wantStereo != hasStereo ? 1 : 0;
    const int stencil = f.cStencilBits < want.cStencilBits ? 1 : 0;
    const bool depthIgnored = (want.dwFlags & PFD_DEPTH_DONTCARE) != 0;
    const int depth = depthIgnored ? 0 : BitsDistance(want.cDepthBits, f.cDepthBits);
    const int accum = BitsDistance(want.cAccumBits, f.cAccumBits);
    return {bufferMode,
            stereo,
            stencil,
            want.cDepthBits > 0 && f.cDepthBits == 0 && !depthIgnored ? 1 : 0,
            BitsDistance(want.cColorBits, f.cColorBits),
            depth,
            BitsDistance(want.cAlphaBits, f.cAlphaBits) + accum,
            f.cStencilBits - want.cStencilBits > 0 ? f.cStencilBits - want.cStencilBits : 0};
}

}  // namespace

int ClosestPixelFormat(const std::vector<PIXELFORMATDESCRIPTOR>& formats,
                       const PIXELFORMATDESCRIPTOR& wanted) {
    const DWORD required = wanted.dwFlags & kRequiredFlags;
    int best = 0;
    std::array<int, 8> bestPenalties{};
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const PIXELFORMATDESCRIPTOR& f = formats[i];
        if ((f.dwFlags & required) != required || f.iPixelType != wanted.iPixelType) {
            continue;
        }
        const std::array<int, 8> penalties = Penalties(f, wanted);
        if (best == 0 || penalties < bestPenalties) {
            best = static_cast<int>(i) + 1;
            bestPenalties = penalties;
        }
    }
    return best;
}

}  // namespace tvgl
