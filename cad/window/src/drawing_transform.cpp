// TRANSFORM and VLKTRANSFORM: the whole drawing, or part of it, moved to
// another coordinate system through the window's list handle.
#include "cad/window/drawing_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "cad/window/transform_dlg.h"
#include "core/helmert.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "platform/proj/vlk_transform.h"
#include "platform/ui/message_box.h"
#include "platform/win/profile.h"

// The order is the one KindIndex returns, and failure counters are indexed the same way, so a new
// kind needs its place in both.
const char* const kTransformKindNames[kTransformKindCount] = {
    "Objects",           "Lines",  "Arcs",      "Text",    "Dimensions", "Arc Dimensions",
    "Radial Dimensions", "Arrows", "DataItems", "Bitmaps", "Polylines"};

namespace {

constexpr int kTextLength = 4096;

// The place of a kind in the failure counters; -1 for kinds never changed.
int KindIndex(int type) {
    // The index picks both the counter and the printed name: a text record gives 3, and
    // kTransformKindNames[3] is "Text".
    switch (type) {
        case kRecPatternHeader:
            return 0;
        case kRecLine:
            return 1;
        case kRecArc:
            return 2;
        case kRecText:
            return 3;
        case kRecLinearDim:
            return 4;
        case kRecAngularDim:
            return 5;
        case kRecRadialDim:
            return 6;
        case kRecArrow:
            return 7;
        case kRecDataItem:
            return 8;
        case kRecNewBitmap:
            return 9;
        case kRecPolyline:
            return 10;
        default:
            return -1;
    }
}

// Points lie as consecutive pairs, so a count of 3 uses points[0] to points[5]. They are mapped in
// place and the first failure stops the loop with earlier pairs already changed; callers must
// therefore work on a copy and drop it on false.
bool MapAll(const tPointMap& map, double* points, int count) {
    for (int i = 0; i < count; ++i)
        if (!map(points[2 * i], points[2 * i + 1]))
            return false;
    return true;
}

// Transforms the element in the window's buffer and writes it back; false
// when one of its points failed (the element then stays as it was).
bool TransformCurrent(CCadWindow& w, long list, int type, const tPointMap& map, std::int16_t textTurn) {
    // Room for four points, the most a fixed-size kind needs (the angular dimension). Polylines
    // keep their vertices in a vector of their own.
    double p[8] = {};
    short s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    float f1 = 0, f2 = 0, f3 = 0;
    long l1 = 0;
    // Each case follows one pattern: read the whole element, map its points, return false before
    // any setter if a point fails, then write the new points together with the other attributes as
    // they were read.
    switch (type) {
        case kRecPatternHeader: {
            char parent[64] = {}, name[64] = {};
            short group = 0, state = 0, mark = 0, layer = 0;
            // A header that cannot be read is passed over as a success, so it neither counts as a
            // failure nor stops the walk.
            if (w.gsGetObject(parent, name, group, p[0], p[1], f1, f2, f3, state, mark, layer, l1) != 0)
                return true;
            if (!MapAll(map, p, 1))
                return false;
            w.gsUpdateObject(parent, name, group, p[0], p[1], f1, f2, f3, state, mark, layer, l1);
            break;
        }
        case kRecLine:
            w.gsGetLine(p[0], p[1], p[2], p[3]);
            if (!MapAll(map, p, 2))
                return false;
            w.gsSetLine(p[0], p[1], p[2], p[3]);
            break;
        case kRecArc:
            w.gsGetArc(p[0], p[1], p[2], p[3], p[4], p[5], s1, f1, f2);
            if (!MapAll(map, p, 3))
                return false;
            w.gsSetArc(p[0], p[1], p[2], p[3], p[4], p[5], s1, f1, f2);
            break;
        case kRecText: {
            char face[64] = {};
            long pen = 0;
            short frame = 0;
            std::vector<char> text(kTextLength + 1, '\0');
            w.gsGetFont(face, pen, f1, f2, s1, s2, f3, s3, s4);
            w.gsGetTextFrame(frame);
            w.gsGetText(p[0], p[1], text.data(), kTextLength);
            if (!MapAll(map, p, 1))
                return false;
            // textTurn is added to the angle just read, both in tenths of a degree: text at 900
            // with a turn of -12 is written at 888. Other kinds ignore textTurn.
            w.gsSetFont(face, pen, f1, f2, static_cast<short>(s1 + textTurn), s2, f3, s3, 0, frame);
            w.gsSetText(p[0], p[1], text.data());
            break;
        }
        case kRecLinearDim: {
            char text[kTextLength + 1] = {};
            w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], s1, s2, s3, s4, s5, s6, text);
            if (!MapAll(map, p, 3))
                return false;
            w.gsSetDim(p[0], p[1], p[2], p[3], p[4], p[5], s1, s2, s3, s4, s5, s6, text);
            break;
        }
        case kRecAngularDim: {
            char text[kTextLength + 1] = {};
            w.gsGetAdim(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], s1, s2, s3, s4, s5, text);
            if (!MapAll(map, p, 4))
                return false;
            w.gsSetAdim(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], s1, s2, s3, s4, s5, text);
            break;
        }
        case kRecRadialDim: {
            char text[kTextLength + 1] = {};
            w.gsGetRdim(p[0], p[1], p[2], p[3], p[4], p[5], s1, s2, s3, s4, s5, s6, s7, text);
            if (!MapAll(map, p, 3))
                return false;
            w.gsSetRdim(p[0], p[1], p[2], p[3], p[4], p[5], s1, s2, s3, s4, s5, s6, s7, text);
            break;
        }
        case kRecArrow:
            w.gsGetArrow(p[0], p[1], p[2], p[3], f1, f2, s1, s2, s3);
            if (!MapAll(map, p, 2))
                return false;
            w.gsSetArrow(p[0], p[1], p[2], p[3], f1, f2, s1, s2, s3);
            break;
        case kRecDataItem: {
            char text[kTextLength + 1] = {};
            w.gsGetDataItem(p[0], p[1], s1, s2, l1, text);
            if (!MapAll(map, p, 1))
                return false;
            w.gsSetDataItem(p[0], p[1], s1, s2, l1, text);
            break;
        }
        case kRecNewBitmap: {
            char path[kTextLength + 1] = {};
            unsigned short px = 0, py = 0;
            w.gsGetBitmap(p[0], p[1], px, py, p[2], p[3], path);
            // Only the first pair is a position to map; p[2] and p[3] go back unchanged.
            if (!MapAll(map, p, 1))
                return false;
            w.gsSetBitmap(p[0], p[1], px, py, p[2], p[3], path);
            break;
        }
        case kRecPolyline: {
            short spline = 0, closed = 0, count = 0;
            long first = 0, second = 0;
            double carried = 0;
            w.gsGetPolylineheader(spline, closed, first, second, f1, carried, count);
            struct Vertex {
                double x, y;
                float start, end, third;
                short kind;
            };
            // Every vertex is mapped before any is written, so that a failing
            // vertex leaves the whole polyline as it was.
            std::vector<Vertex> vertices(static_cast<std::size_t>(count > 0 ? count : 0));
            // A count of zero or less gives an empty vector and no pass through either loop, so
            // the cast to an unsigned size never sees a negative number.
            for (short i = 0; i < count; ++i) {
                Vertex& v = vertices[static_cast<std::size_t>(i)];
                w.gsGetPolyvertex(i, v.x, v.y, v.start, v.end, v.third, v.kind);
                if (!map(v.x, v.y))
                    return false;
            }
            for (short i = 0; i < count; ++i) {
                const Vertex& v = vertices[static_cast<std::size_t>(i)];
                w.gsSetPolyvertexByIndex(v.x, v.y, i, v.start, v.end, v.third, v.kind);
            }
            break;
        }
        default:
            return true;
    }
    // Commits the buffer to the element the list stands on. Each failing point has returned before
    // this line, so a partly mapped element never gets here.
    w.gsUpdateCurrentPrim(list);
    return true;
}

// The engine argument is not consulted: the commands work on whichever view is current, and get
// null when there is none.
CCadWindow* WindowOf(tCadEngine&) {
    return cadGetCurrentView();
}

// A null handle is a valid owner for MessageBox, so the questions can still be asked without a
// frame window.
HWND FrameHandle() {
    CWnd* frame = cadLibrary().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

// The end both commands share: the extents recomputed, the standing prompt
// and the cursor back, the view repainted.
void FinishWalk(CCadWindow& w, bool walked) {
    // The extents need recomputing only when elements may have moved; the prompt, cursor and
    // repaint are due either way.
    if (walked) {
        w.gsSetPrompt("Updating pattern headers ... Please wait");
        w.gsCheckObjBoxes();
    }
    w.gsSetPrompt(w.GetStandardPrompt().c_str());
    w.gsSetCursor(nullptr);
    w.gsSetViewDirty(true);
    w.gsRefresh();
}

}  // namespace

// Only the first letter counts, in either case: "visible" gives 1, "S" gives 2, and "All", an
// empty answer or any other text gives 0.
int cadTransformSelectionMode(const std::string& answer) {
    const char c = answer.empty() ? '\0' : answer[0];
    if (c == 'V' || c == 'v')
        return 1;
    if (c == 'S' || c == 's')
        return 2;
    return 0;
}

int cadAskTransformSelectionMode(tCadEngine& engine) {
    // Accepting the suggested word yields mode 0, the whole drawing.
    std::string answer = "All";
    if (engine.Commands().Prompts().PromptInput("Transform all, visible or selected (A/V/S)", answer) != 0)
        return 0;
    return cadTransformSelectionMode(answer);
}

// Walks the elements picked by mode and maps each one through TransformCurrent. The failures
// array, when given, needs kTransformKindCount entries and must be zeroed by the caller, since it
// is only counted up. False comes back only when stopOnFailure ended the walk early; elements
// handled before that stay transformed.
bool cadTransformElements(CCadWindow& window, int mode, const tPointMap& map, std::int16_t textTurn,
                          bool stopOnFailure, int* failures) {
    // Mode 1 switches on the third argument and mode 2 the last one; mode 0 leaves both off and so
    // lists everything.
    const long list = window.gsGetListHandle(0, -1, mode == 1 ? 1 : 0, 0, 0, 0, 0, 0, mode == 2 ? 1 : 0);
    bool whole = true;
    for (int type = window.gsGetNextPrim(list); type > 0; type = window.gsGetNextPrim(list)) {
        const int kind = KindIndex(type);
        // The test for a negative kind comes first, so unsupported records are never touched and
        // -1 never reaches the counter index below.
        if (kind < 0 || TransformCurrent(window, list, type, map, textTurn))
            continue;
        if (failures != nullptr)
            ++failures[kind];
        if (stopOnFailure) {
            whole = false;
            // Leaves by break and not by return, so that the list handle is still freed.
            break;
        }
    }
    window.gsFreeListHandle(list);
    return whole;
}

// Gathers pairs of old and new points, has the user accept the resulting figures, then transforms
// the drawing. Each return of 0 comes before the first element is changed; 1 means the walk was
// run.
int cadTransformByCommonPoints(tCadEngine& engine, int mode) {
    CCadWindow* window = WindowOf(engine);
    if (window == nullptr)
        return 0;
    void* helmert = nullptr;
    if (helmertInitTransform(&helmert) == 0)
        return 0;
    // Frees the transform on every return below. It outlives the walk, whose map uses the raw
    // handle.
    struct Owner {
        void* handle;
        ~Owner() { helmertFreeTransform(handle); }
    } owner{helmert};
    const std::string ini = GetAllPaths()->cadIniPath;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    if (prompts.AskYesNo("Indicate transformation points (else supply transform parameters)", 1) == 1) {
        for (;;) {
            // The number comes from the transform itself, so it rises only when a pair was
            // accepted: with one pair stored, k is 2.
            const int k = helmertGetPointCount(helmert) + 1;
            char prompt[128];
            std::snprintf(prompt, sizeof prompt,
                          k < 3 ? "Indicate point %d on old system (Spacebar to cancel)"
                                : "Indicate point %d on old system (Spacebar to finish)",
                          k);
            double p = 0, q = 0, P = 0, Q = 0;
            if (window->gsGetPointFromUser(prompt, &p, &q) != 0) {
                // Two pairs are the least that fix shift, swing and scale, as each gives two
                // equations for four unknowns. Cancelling at point 1 or 2 therefore abandons the
                // command, while from point 3 on it ends the input.
                if (k < 3)
                    return 0;
                break;
            }
            // A cancelled second point or a refused pair gives up the whole command, not just this
            // pair.
            if (window->gsGetPointFromUser("Indicate the same point on the new system", &P, &Q) != 0 ||
                helmertAddCommonPoint(helmert, p, q, P, Q, 1) == 0)
                return 0;
            char key[32], value[160];
            // Pairs are kept as Coord1, Coord2 and so on, in the comma-separated form the other
            // branch reads. The three decimals affect only the stored copy; the transform has
            // received the full values.
            std::snprintf(key, sizeof key, "Coord%d", k);
            std::snprintf(value, sizeof value, "%.3f,%.3f,%.3f,%.3f", p, q, P, Q);
            WritePrivateProfileString("Transform", key, value, ini.c_str());
        }
    } else {
        // The dialog hands over no values directly: after it is accepted, its rows are taken from
        // the Transform section of the profile.
        if (cadShowTransformDialog(cadLibrary().frame) == 0)
            return 0;
        for (int k = 1; k <= CTransformDlg::kRows; ++k) {
            char key[32], value[256] = {};
            std::snprintf(key, sizeof key, "Coord%d", k);
            GetPrivateProfileString("Transform", key, "", value, sizeof value, ini.c_str());
            // Gaps are allowed: with only Coord1 and Coord4 filled, two pairs are added.
            if (value[0] == '\0')
                continue;
            double f[4];
            // Fields are numbered from 1, hence i + 1: in "10,20,110,220" the pass with i = 2
            // reads 110.
            for (int i = 0; i < 4; ++i)
                f[i] = coreGetFieldDouble(value, 0, i + 1, ',');
            if (helmertAddCommonPoint(helmert, f[0], f[1], f[2], f[3], 1) == 0)
                return 0;
        }
    }
    // Takes the last point prompt away before the questions, so that answering No leaves the
    // normal prompt standing.
    window->gsSetPrompt(window->GetStandardPrompt().c_str());

    int count = 0;
    double scale = 0, swing = 0, scaleChange = 0;
    helmertGetAccumulators(helmert, count, scale, swing, scaleChange);
    // Swing arrives in radians: 0.1 becomes about 5.73 degrees.
    const double swingDegrees = swing * 180 / 3.141592653589793;
    char text[512];
    std::snprintf(text, sizeof text,
                  "Transformation settings\nPoints = %d\nDistance = %.6lf\nSwing = %.6lf\n\nAccept ?", count,
                  scale, swingDegrees);
    // The last chance to stop. The parameter box after it has only an OK button and decides
    // nothing.
    if (MessageBox(FrameHandle(), text, "Settings", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    double fromY = 0, fromX = 0, toY = 0, toX = 0, a = 0, b = 0;
    helmertGetTransformParams(helmert, fromY, fromX, toY, toX, a, b);
    std::snprintf(text, sizeof text,
                  "From Y = %.3lf\nFrom X = %.3lf\nTo Y = %.3lf\nTo X = %.3lf\nConstant a = %.10lf\nConstant "
                  "b = %.10lf",
                  fromY, fromX, toY, toX, a, b);
    MessageBox(FrameHandle(), text, "Transform Parameters", MB_OK | MB_ICONINFORMATION);

    window->gsSetPrompt("Transforming drawing ... Please wait");
    cadSetWaitCursor(true);
    // Text angles are in tenths of a degree and run against the sign of the swing. The cast drops
    // the fraction: a swing of 1.25 degrees gives -12.5 and so a turn of -12.
    const auto turn = static_cast<std::int16_t>(-swingDegrees * 10);
    cadTransformElements(
        *window, mode,
        [helmert](double& first, double& second) {
            // Results go to locals first, so a failed point leaves first and second as they were.
            double x = 0, y = 0;
            if (helmertTransformPoint(helmert, first, second, x, y) == 0)
                return false;
            first = x, second = y;
            return true;
        },
        turn, true, nullptr);
    FinishWalk(*window, true);
    return 1;
}

std::int32_t cadTransform(tCadEngine& engine) {
    cadTransformByCommonPoints(engine, cadAskTransformSelectionMode(engine));
    return 1;
}

// Expects kTransformKindCount counters. Three failed lines and one failed text give the heading
// followed by "Lines(3) Text(1) "; all zeros give an empty string, which the caller takes as
// nothing to show.
std::string cadTransformFailureReport(const int* failures) {
    std::string report;
    for (int i = 0; i < kTransformKindCount; ++i) {
        if (failures[i] == 0)
            continue;
        // The longest name has 17 characters, so name, brackets and any int fit easily.
        char part[64];
        std::snprintf(part, sizeof part, "%s(%d) ", kTransformKindNames[i], failures[i]);
        report += part;
    }
    return report.empty() ? report : "Certain entities could not be transformed.\n" + report;
}

// Transforms through a projection centred on centralLo. It returns 0 without a view or when either
// initialisation fails, and 1 once the walk has run, even if some elements failed.
int cadTransformByProjection(tCadEngine& engine, int mode, int centralLo) {
    CCadWindow* window = WindowOf(engine);
    if (window == nullptr)
        return 0;
    void* projection = nullptr;
    if (vlkInitTransform(&projection, centralLo, window->GetSafeHwnd()) == 0)
        return 0;
    window->gsSetPrompt(window->GetStandardPrompt().c_str());
    window->gsSetPrompt("Transforming drawing ... Please wait");
    cadSetWaitCursor(true);

    // The drawing's whole extent, the view left as it was.
    double v[4] = {}, all[4] = {};
    // The view must be read before gsZoomAll replaces it, and is put back as soon as the full
    // extent has been read.
    window->gsGetZoomRect(&v[0], &v[1], &v[2], &v[3]);
    window->gsZoomAll();
    window->gsGetZoomRect(&all[0], &all[1], &all[2], &all[3]);
    window->gsZoomRect(v[0], v[1], v[2], v[3]);
    // Sorting makes the result independent of which corners the zoom rectangle reports: {100, 50,
    // 0, 80} gives 100 and 0 for the first coordinate, 50 and 80 for the second.
    const double bigFirst = std::max(all[0], all[2]), smallFirst = std::min(all[0], all[2]);
    const double smallSecond = std::min(all[1], all[3]), bigSecond = std::max(all[1], all[3]);

    int result = 0;
    if (vlkInitCoordTransform(projection, bigFirst, smallSecond, smallFirst, bigSecond) != 0) {
        // Must start at zero, because the walk only adds to it.
        int failures[kTransformKindCount] = {};
        // Unlike the common point transform, this walk goes on past a failing element: the others
        // are still converted and the failures are reported by kind. The turn of 0 leaves text
        // angles alone.
        cadTransformElements(
            *window, mode,
            [projection](double& first, double& second) {
                double y = 0, x = 0;
                if (vlkTransformCoord(projection, first, second, &y, &x) == 0)
                    return false;
                first = y, second = x;
                return true;
            },
            0, false, failures);
        const std::string report = cadTransformFailureReport(failures);
        if (!report.empty())
            InfoMessage(report.c_str(), nullptr);
        result = 1;
    }
    // Freed only after the walk, as the map calls into it for each point, and on the failed path
    // too.
    vlkFreeTransform(projection);
    FinishWalk(*window, result == 1);
    return result;
}

std::int32_t cadVlkTransform(tCadEngine& engine) {
    const int mode = cadAskTransformSelectionMode(engine);
    const std::string ini = GetAllPaths()->cadIniPath;
    // 19 is offered when the profile holds no UseLO yet.
    std::int32_t lo = static_cast<std::int32_t>(GetPrivateProfileInt("Transform", "UseLO", 19, ini.c_str()));
    for (;;) {
        // A cancelled question ends the command: the value kept may be one
        // that is asked again, which would ask for ever.
        if (engine.Commands().Prompts().AskInt("Central LO for drawing (must be positive and odd)", lo) != 0)
            return 1;
        // The sign is tested as well because the remainder of a negative odd number is -1 in C++.
        // Thus 19 passes, while 18, 0 and -19 ask again, offering the rejected value.
        if (lo > 0 && lo % 2 == 1)
            break;
    }
    // Stored only once it has passed the test, so the next run offers a usable value.
    WritePrivateProfileString("Transform", "UseLO", std::to_string(lo).c_str(), ini.c_str());
    cadTransformByProjection(engine, mode, lo);
    return 1;
}

namespace {

// Built during static initialisation, this makes both commands known under their names without any
// explicit call.
const tVerbRegistration kTransformVerbs{{"TRANSFORM", cadTransform}, {"VLKTRANSFORM", cadVlkTransform}};

}  // namespace
