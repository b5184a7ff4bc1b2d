#include "database/points/tracer_turns.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"

namespace {

constexpr double kPi = 3.141592653589793;

// fmod(x, 2π) without its cost where the turns lie: below 2π it is x, and
// from 2π to 4π x − 2π, which a subtraction gives exactly.
double ReducedTurn(double x) {
    if (x > -kTracerStartReference && x < 2 * kTracerStartReference)
        return x >= kTracerStartReference ? x - kTracerStartReference : x;
    return std::fmod(x, kTracerStartReference);
}

// The square of the sine of the least angle told by direction alone: 1e-9
// of a radian is far beyond the cross product's rounding (about 1e-16 of
// it) and the turns' rounding and tolerance (about 1e-11), so beyond it
// the turns order lines as directions do, and no two of them tie.
constexpr double kNearSineSquared = 1e-18;

// Beyond this a direction's squares, multiplied in NearLine,
// overflow, and a position of no number compares false: either way the
// angles decide.
constexpr double kMostTellable = 1e60;

bool Tellable(const tTracerDirection& d) {
    return std::fabs(d.x) < kMostTellable && std::fabs(d.y) < kMostTellable;
}

double Cross(const tTracerDirection& a, const tTracerDirection& b) {
    return a.x * b.y - a.y * b.x;
}

double Dot(const tTracerDirection& a, const tTracerDirection& b) {
    return a.x * b.x + a.y * b.y;
}

// Nearly the same or opposite direction, of two directions known tellable.
inline bool NearTold(const tTracerDirection& a, const tTracerDirection& b) {
    const double cross = Cross(a, b);
    return cross * cross <= kNearSineSquared * Dot(a, a) * Dot(b, b);
}

// The same, or beyond telling.
bool NearLine(const tTracerDirection& a, const tTracerDirection& b) {
    return !Tellable(a) || !Tellable(b) || NearTold(a, b);
}

// Where a line's turn from r lies: under a half turn, about a half turn (the
// line nearly opposite r) or over a half, each side of it well clear of r's
// line; kAlongReference when the line nearly runs along r, where a turn of
// nearly nothing and one of nearly a whole turn are not told apart.
enum class Turn { kAlongReference, kUnderHalf, kHalf, kOverHalf };

// Both directions tellable.
Turn TurnOf(const tTracerDirection& r, const tTracerDirection& line) {
    if (NearTold(r, line))
        return Dot(r, line) > 0 ? Turn::kAlongReference : Turn::kHalf;
    return Cross(r, line) > 0 ? Turn::kUnderHalf : Turn::kOverHalf;
}

// Whether a turns by less than b: by where their turns lie, and of two in
// the same place the one b lies anticlockwise of.
bool TurnsLess(Turn aTurn, Turn bTurn, const tTracerDirection& a, const tTracerDirection& b) {
    return aTurn != bTurn ? aTurn < bTurn : Cross(a, b) > 0;
}

// The quarter turn a direction lies in, anticlockwise from due east (its
// own axis included): no two lines of one quarter lie nearly opposite, so
// their cross product orders them.
int Quarter(const tTracerDirection& d) {
    if (d.x > 0 && d.y >= 0)
        return 0;
    if (d.x <= 0 && d.y > 0)
        return 1;
    return d.x < 0 && d.y <= 0 ? 2 : 3;
}

// Whether two directions known tellable lie near the same way by more than
// NearTold's rounding could tell apart either way round: twice its bound.
bool NearSameWay(const tTracerDirection& a, const tTracerDirection& b) {
    if (!(Dot(a, b) > 0))
        return false;
    const double cross = Cross(a, b);
    return cross * cross <= 2 * kNearSineSquared * Dot(a, a) * Dot(b, b);
}

}  // namespace

// Sorted round, each quarter by cross product. Where no two neighbours in
// that order lie near the same way their cross products had their true
// signs, so the order is the lines' own, and no two lines at all lie near
// the same way, as a line between them would lie nearer still. Then every
// cross product the turns compare has its true sign, a line near the
// reference's opposite lies between those anticlockwise of it and those
// clockwise, and the smallest turn from each line is the next one round.
bool dbfTracerNextLines(const tTracerDirection* lines, int count, std::uint8_t* next) {
    constexpr int kMostLines = 64;
    if (count > kMostLines)
        return false;
    int quarters[kMostLines];
    std::uint8_t order[kMostLines];
    for (int i = 0; i < count; ++i) {
        const tTracerDirection& line = lines[i];
        if (!Tellable(line))
            return false;
        quarters[i] = Quarter(line);
        int at = i;
        for (; at > 0; --at) {
            const int before = order[at - 1];
            if (quarters[before] < quarters[i] ||
                (quarters[before] == quarters[i] && Cross(lines[before], line) > 0))
                break;
            order[at] = order[at - 1];
        }
        order[at] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < count; ++i) {
        const int following = order[(i + 1) % count];
        if (count > 1 && NearSameWay(lines[order[i]], lines[following]))
            return false;
        next[order[i]] = static_cast<std::uint8_t>(following);
    }
    return true;
}

bool dbfTracerNearLine(const tTracerDirection& a, const tTracerDirection& b) {
    return NearLine(a, b);
}

// Wherever the choice could differ from the turns', two lines lie near in
// direction (or a line near r's), which the last check sends to the turns.
int dbfTracerSmallestTurn(const tTracerDirection& reference, const tTracerDirection* lines, int count) {
    constexpr int kMostLines = 64;
    if (count > kMostLines || !Tellable(reference))
        return -1;
    Turn turns[kMostLines];
    for (int i = 0; i < count; ++i) {
        if (!Tellable(lines[i]))
            return -1;
        turns[i] = TurnOf(reference, lines[i]);
        if (turns[i] == Turn::kAlongReference)
            return -1;
    }
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (TurnsLess(turns[i], turns[best], lines[i], lines[best]))
            best = i;
    for (int i = 0; i < count; ++i) {
        if (i == best)
            continue;
        const bool sameWay = NearTold(lines[i], lines[best]) && Dot(lines[i], lines[best]) > 0;
        if (sameWay || !TurnsLess(turns[best], turns[i], lines[best], lines[i]))
            return -1;
    }
    return best;
}

double dbfTracerReference(double angleFromPrevious) {
    return ReducedTurn(angleFromPrevious + kPi);
}

double dbfTracerTurn(double angle, double reference) {
    const double d = ReducedTurn(angle + kPi - reference);
    return d < 0 ? d + kTracerStartReference : d;
}

bool dbfTracerTurnBeats(double turn, double best) {
    return turn < best - coreTolerance(best);
}
