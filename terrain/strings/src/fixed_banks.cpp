/*
 * Rebuilds the toes of a bank by casting a ground section out of the parent string's vertices and
 * meeting the cut or fill slope with it. Control has two stages: stringsRefreshBanks recognises a
 * toeline, works out its side and registers the hook on its parent, and the hook later does the
 * building and writing. The side travels between them in the shared strings settings, so it must
 * be set before the hook runs. Directions are bearings with x north and y east, and the side
 * multiplies each quarter turn and each offset. The toes are gathered in memory and written in one
 * step, so a failure leaves the stored bank as it was.
 */
#include "fixed_banks.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "bank_directions.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/numeric_functions.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/top_string_name.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "section_frame.h"
#include "string_offsets.h"
#include "string_vertex_utils.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct BankSettings {
    double search;
    std::uint16_t surface;
};

// The surface is the fifth field of the "FixedBanks" list, the same position the child string and
// range edit dialogs read it from, so the layout has to stay the same in both places.
BankSettings LoadBankSettings() {
    char text[255] = {};
    coreGetJobDefault("TerrainStrings", "FixedBanks", "", text, sizeof text);
    return {coreGetJobDefaultDouble("Banks", "SearchDist", 100.0),
            static_cast<std::uint16_t>(coreGetFieldInt(text, 1, 5, ','))};
}

PNT_2D_record PlanOf(const CVertexEle& vertex) {
    return {vertex.m_x, vertex.m_y};
}

double Side() {
    return terrainFamilies().strings.side;
}

// The turn from a to b on the bank's side.
double BankTurn(double a, double b) {
    return stringsAngleBetween(a, b, Side() == 1);
}

// Finds the toe as stringsBankToe does, with the settings given.
int BankToe(CVertexEle& toe, double direction, const BankSettings& settings);

// A toe vertex hanging from the parent vertex, with the old bank's slopes.
CVertexEle* NewToe(const CVertexEle& parent, CSlopesAtChainage& oldBank) {
    // The caller owns the toe. The slopes are given after the parent's data is copied, so that the
    // old bank's values are the ones that stay. m_vertexRef keeps the parent's chainage even when
    // the toe's own chainage is changed later, which ties all three toes of an outside corner to
    // one vertex.
    auto* toe = new CVertexEle;
    stringsCopyVertexData(&parent, toe);
    oldBank.Give(toe);
    toe->m_code = 'z';
    toe->m_vertexRef = parent.m_chainage;
    return toe;
}

// The new bank, kept in chainage order: its two end toes first, then each
// toe between them inserted before the last.
class BankBuilder {
public:
    explicit BankBuilder(const UI_LIST& oldBank) : m_oldBank(&oldBank), m_settings(LoadBankSettings()) {}

    // The first vertex's toe keeps that vertex's skew.
    bool AddEnd(const CVertexEle& parent, double direction, bool lastVertex) {
        return Place(parent, direction, parent.m_chainage, lastVertex ? 0 : parent.m_angle, nullptr);
    }
    // Inserts before the last toe, so both ends must already be in the list and the calls must
    // come in growing chainage. With ends at 0 and 100, adding 30 and then 60 gives 0, 30, 60,
    // 100.
    bool AddBetween(const CVertexEle& parent, double direction, double chainage, float skew) {
        return Place(parent, direction, chainage, skew, m_bank.Last());
    }
    UI_LIST& Bank() { return m_bank; }

private:
    // False when the toe cannot be found.
    bool Place(const CVertexEle& parent, double direction, double chainage, float skew, UI_ELEMENT* before) {
        // The toe belongs to this method until it enters the list, hence the delete on failure.
        // Chainage and skew are set here because NewToe knows only the parent vertex.
        CVertexEle* toe = NewToe(parent, m_oldBank);
        toe->m_chainage = chainage;
        toe->m_angle = skew;
        if (BankToe(*toe, direction, m_settings) == 0) {
            delete toe;
            return false;
        }
        m_bank.Add(before, toe);
        return true;
    }

    CSlopesAtChainage m_oldBank;
    const BankSettings m_settings;  // read once for the whole bank
    UI_LIST m_bank{dbfStringCompareFunc};
};

// The toes at a vertex between two others: one square to a straight run or
// along the bisector of an inside corner, three fanning about an outside one.
bool AddCornerToes(BankBuilder& builder, const CVertexEle& before, const CVertexEle& vertex, const CVertexEle& after) {
    const double side = Side();
    // Both bearings look away from the vertex, c forward and b back. On a string running north c
    // is 0 and b is pi, so side 1 puts the toe square out at pi / 2, to the east.
    const double c = stringsBearing(PlanOf(vertex), PlanOf(after));
    const double b = stringsBearing(PlanOf(vertex), PlanOf(before));
    if (stringsIsOpposite(c, b))
        return builder.AddBetween(vertex, stringsNormalDirection(c + side * kPi / 2), vertex.m_chainage, 0);
    const double m = stringsBisector(PlanOf(vertex), c, b, side == 1);
    // The angle is measured on the bank's side from the forward leg round to the back leg, so more
    // than pi means an outside corner. Running north and then turning west with side 1, c is 3 pi
    // / 2 and b is pi, the turn is 3 pi / 2, and three toes are needed. The tolerance keeps a
    // nearly straight vertex at a single toe.
    const double corner = BankTurn(c, b);
    if (!(corner > kPi + coreTolerance(kPi)))
        return builder.AddBetween(vertex, m, vertex.m_chainage, 0);
    // In the same example outB points east, square to the leg arriving, outC points north, square
    // to the leg leaving, and the bisector m lies between them at pi / 4. The two outer toes then
    // get skews of -pi / 4 and +pi / 4.
    const double outB = stringsNormalDirection(b - side * kPi / 2);
    const double outC = stringsNormalDirection(c + side * kPi / 2);
    const double e = BankTurn(outC, m);
    // The outer toes need chainages of their own to keep the bank in order. A vertex at 60 between
    // neighbours at 30 and 90 gets toes at 50, 60 and 70. Taking a third leaves room for the
    // neighbour's own fan, whose nearest toe would be at 80.
    const double before3 = vertex.m_chainage - (vertex.m_chainage - before.m_chainage) / 3;
    const double after3 = vertex.m_chainage + (after.m_chainage - vertex.m_chainage) / 3;
    return builder.AddBetween(vertex, outB, before3, static_cast<float>(-side * e)) &&
           builder.AddBetween(vertex, m, vertex.m_chainage, 0) &&
           builder.AddBetween(vertex, outC, after3, static_cast<float>(side * e));
}

// The position is handed back as well because the hook writes the new bank to the block its header
// was found at. It is 0 when the string does not exist.
bool ReadString(const char* name, FILE* file, STR_HEADER& header, UI_LIST& vertices, std::uint32_t& position) {
    position = dbfGetStringHeader(name, &header, file);
    return position != 0 && dbfGetStringData(position, &vertices, 0, 0, file) != 0;
}

}  // namespace

void stringsSetBanksHook(const char* name) {
    dbfSetBatterHook(stringsFixedBanksHook, name);
}

namespace {

int BankToe(CVertexEle& toe, double direction, const BankSettings& settings) {
    direction = stringsNormalDirection(direction);
    const PNT_2D_record from = PlanOf(toe);
    const double search = settings.search;
    // The section runs from the vertex along the direction.
    tSectionFrame frame = {};
    // Each row holds a point with east before north, the first row the start and the second the
    // end, with the length in front. From north 10, east 20 with a search of 100 and a direction
    // of pi / 2, the end is north 10, east 120.
    frame[0][2] = from.y;
    frame[0][3] = from.x;
    frame[1][0] = search;
    frame[1][2] = from.y + search * std::sin(direction);
    frame[1][3] = from.x + search * std::cos(direction);
    terrainTwoPointTransform(frame);
    // The crossings just beyond both ends are kept, so that the ground is
    // known from the vertex itself: a toe nearer than the first line crossing
    // would otherwise never be met. Crossings only behind the vertex are no
    // ground along the bank.
    LongSection section;
    if (dbfLongSectionFromLines(from.y, from.x, search, 0, search, 1, settings.surface, 0, frame, &section) == 0 ||
        section.Count() == 0 || section.Last()->chainage < 0) {
        ErrorMessage("Unable to extract long section", terrainMainWindow());
        return 0;
    }
    double cut = toe.m_grade;
    double fill = toe.m_grade2;
    // Without a second grade the first one serves both cut and fill, turned from a percentage into
    // a ratio with its sign dropped: a grade of -50 gives 2 for each.
    if (coreNear(toe.m_grade2, kNotSet)) {
        cut = std::fabs(coreDoubleDivide(100.0, toe.m_grade));
        fill = cut;
    }
    // These start at the vertex itself, so if the intersection leaves them alone the toe gets no
    // offset and no height change and still counts as found.
    double distance = 0;
    double height = toe.m_z;
    terrainIntersectProfile(&section, search, cut, fill, distance, height);
    // The distance is measured along the section and carries no side. On side -1 a distance of
    // 12.5 is stored as -12.5.
    toe.m_offset = static_cast<float>(Side() * distance);
    toe.m_heightChange = static_cast<float>(height - toe.m_z);
    return 1;
}

}  // namespace

int stringsBankToe(CVertexEle& toe, double direction) {
    return BankToe(toe, direction, LoadBankSettings());
}

void stringsFixedBanksHook(FILE* file) {
    // Each toe's ground sampling polls Escape at every point that meets its section line.
    const CPacedMessagePolls paced;
    char parentName[kStringNameSize] = {};
    std::strncpy(parentName, dbfTopStringName(), sizeof parentName - 1);
    STR_HEADER parentHeader{};
    UI_LIST parent(dbfStringCompareFunc);
    std::uint32_t parentPosition = 0;
    if (!ReadString(parentName, file, parentHeader, parent, parentPosition))
        return;
    STR_HEADER bankHeader{};
    UI_LIST oldBank(dbfStringCompareFunc);
    std::uint32_t bankPosition = 0;
    if (!ReadString(parentHeader.child1, file, bankHeader, oldBank, bankPosition))
        return;
    auto* first = static_cast<CVertexEle*>(parent.First());
    while (first && !first->m_active)
        first = first->Next(true);
    CVertexEle* second = first ? first->Next(false) : nullptr;
    if (second == nullptr)
        return;
    auto* last = static_cast<CVertexEle*>(parent.Last());
    // Needs no null test: an active vertex was found above, so the walk back stops there at the
    // latest. The base class step is named because the vertex class has a Previous of its own.
    while (!last->m_active)
        last = static_cast<CVertexEle*>(last->UI_ELEMENT::Previous());
    const double side = Side();
    BankBuilder builder(oldBank);
    // An end vertex has only one leg, so its toe lies square to that leg. A first leg running
    // east, at pi / 2, with side 1 sends the toe to pi, which is south.
    const double firstOut = stringsBearing(PlanOf(*first), PlanOf(*second)) + side * kPi / 2;
    const double lastOut = stringsBearing(PlanOf(*last->Previous()), PlanOf(*last)) + side * kPi / 2;
    // Both ends go in before the loop because AddBetween places its toes ahead of the last one.
    if (!builder.AddEnd(*first, firstOut, false) || !builder.AddEnd(*last, lastOut, true))
        return;
    // With just two vertices second is already last, so the bank consists of the two end toes.
    for (CVertexEle* vertex = second; vertex != last; vertex = vertex->Next(false)) {
        const CVertexEle* before = vertex->Previous();
        const CVertexEle* after = vertex->Next(false);
        if (before == nullptr || after == nullptr)
            return;
        if (!AddCornerToes(builder, *before, *vertex, *after))
            return;
    }
    dbfAddStringData(bankPosition, &builder.Bank(), 0, file);
    // The side is used up by a successful rebuild. stringsRefreshBanks sets it again before the
    // next one.
    terrainFamilies().strings.side = 0;
}

bool stringsIsToeline(std::uint32_t position, FILE* file) {
    UI_LIST vertices(dbfStringCompareFunc);
    if (position == 0 || dbfGetStringData(position, &vertices, 1, 0, file) == 0)
        return false;
    const auto* first = static_cast<const CVertexEle*>(vertices.First());
    // The first vertex is enough to tell, since NewToe gives every toe the same code.
    return first != nullptr && first->m_code == 'z';
}

bool stringsRefreshBanks(FILE* file, const char* name) {
    STR_HEADER leaf{};
    const std::uint32_t position = dbfGetLeafHeader(1, name, &leaf, file);
    if (!stringsIsToeline(position, file))
        return false;
    UI_LIST vertices(dbfStringCompareFunc);
    dbfGetStringData(position, &vertices, 0, 0, file);
    // The side is taken from the toes still stored, which the hook will replace. It is set only
    // once the string is known to be a toeline, so refreshing another kind of string leaves the
    // shared side alone.
    terrainFamilies().strings.side = stringsChildSide(&vertices, dbfIsStringClosed(file));
    STR_HEADER parent{};
    if (dbfGetParentHeader(leaf.name, &parent, file) == 0)
        return false;
    stringsSetBanksHook(parent.name);
    return true;
}

// Only the registration outlasts this call; the toes are built when the hook is run. False means
// either that the file did not open or that nothing was registered.
bool stringsRefreshBanksInFile(const char* path, const char* name) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return false;
    dbfResetStringFile(file, path);
    const bool registered = stringsRefreshBanks(file, name);
    stringsCloseFamilyFile();
    dbfStringsClose();
    return registered;
}
