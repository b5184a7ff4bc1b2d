// Shoulder strings of a single road below its pivot: offsets at the edge
// widths, crossfalls of the development and their levels worked by hand,
// the template each vertex takes, a second run, the rebuild, the features
// hook after a recalculation and the edge level generation's build.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "database/road/chainage_names.h"
#include "database/strings/road_string_hooks.h"
#include "hor_alignment_fixture.h"
#include "shell/road_list.h"
#include "shell/road_state.h"
#include "shoulder_strings_fixture.h"

namespace {

// Offsets and crossfalls are stored as floats, so they are compared with this rather than with the
// 1e-9 used for chainages. Near 4.5 a float steps by about 5e-7, which leaves room for a few
// rounded operations.
constexpr double kFloatTolerance = 2e-5;

// The head of the single road designs here. It ends in a newline, so a test can append its next
// section header directly.
const std::string kSingleRoad = "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n";

// Reads the block count from the header on disk of the road's open strings file, so the road must
// be open. It returns -1 when the header cannot be read whole, and it moves the file position.
int StringBlocks() {
    STR_FILEHEADER header{};
    unsigned char image[kStrFileHeaderSize] = {};
    std::fseek(dbfRoadStringsFile(), 0, SEEK_SET);
    if (std::fread(image, 1, sizeof image, dbfRoadStringsFile()) != sizeof image)
        return -1;
    dbfDecodeFileHeader(image, header);
    return header.blocks;
}

// The hook is a plain function pointer and can carry no state of its own, so its call is noted
// here. Reset it before each case that looks at it.
bool HookRan = false;
void MarkingHook(FILE*) {
    HookRan = true;
}

}  // namespace

// Each case gives edge rows and a function working out the widths and crossfalls expected at a
// chainage. The strings are built from the rows and each vertex is held against that function.
TEST_F(ShoulderStringsTest, ASingleRoadsShouldersAreItsPivotsChildrenAtTheEdgeWidthsAndCrossfalls) {
    // Widths and crossfalls as the edge rows give them, in the file's signs
    // (falling away from the centre line negative), linear between rows.
    struct Expected {
        // Widths are in metres and positive on both sides, crossfalls in percent. The sign of the
        // side is put on where the offsets are compared.
        double leftWidth, rightWidth, leftGrade, rightGrade;
    };
    // The functions capture nothing, which is what lets a lambda be held in a plain function
    // pointer. In the first case at chainage 50 the left side is 4.0 wide at +1 percent and the
    // right side 3.0 wide at -3 percent.
    const struct {
        const char* name;
        std::string rows;
        Expected (*at)(double c);
    } cases[] = {
        {"widening with superelevation",
         "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,4,-4,0,0\n[SuperElevation_Width]\n0,3.5,3\n100,4.5,3\n",
         [](double c) { return Expected{3.5 + c / 100, 3.0, -2 + 6 * c / 100, -2 - 2 * c / 100}; }},
        {"a zero width stays 0.001 from the pivot",
         "[SuperElevation_Grade]\n0,-3,-2.5,0,0\n100,-3,-2.5,0,0\n[SuperElevation_Width]\n0,0,2\n100,0,4\n",
         [](double c) { return Expected{0.001, 2.0 + c / 50, -3.0, -2.5}; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CEdgeControl* control = Road(kSingleRoad + k.rows);
        ASSERT_NE(control, nullptr);
        // This comes after Road, which opens the strings file these strings are written to, and
        // before Build, which makes no shoulders without the main string.
        SingleRoadStrings();
        Build(*control);

        const Read pivot = ReadString("M_LPIVOT");
        // SingleRoadStrings wrote the pivot with both child names empty, so these names can have
        // come from the build alone.
        EXPECT_STREQ(pivot.header.child1, "L_SHOULDER");
        EXPECT_STREQ(pivot.header.child2, "R_SHOULDER");
        const Read left = ReadString("L_SHOULDER");
        const Read right = ReadString("R_SHOULDER");
        ASSERT_TRUE(left.found && right.found);
        // The code is held in an unsigned byte, where -100 reads as 156, so it is cast back to
        // signed before comparing.
        EXPECT_EQ(static_cast<signed char>(left.header.carried1), -100);
        EXPECT_EQ(static_cast<signed char>(right.header.carried1), 100);
        ASSERT_EQ(left.vertices.size(), pivot.vertices.size());
        ASSERT_EQ(right.vertices.size(), pivot.vertices.size());
        // The three strings are matched by index. The size checks above are fatal so that no index
        // here runs past the end of a shoulder.
        for (std::size_t i = 0; i < pivot.vertices.size(); ++i) {
            const CVertexEle& p = pivot.vertices[i];
            const CVertexEle& l = left.vertices[i];
            const CVertexEle& r = right.vertices[i];
            const Expected e = k.at(p.m_chainage);
            SCOPED_TRACE(p.m_chainage);
            EXPECT_NEAR(l.m_chainage, p.m_chainage, 1e-9);
            EXPECT_NEAR(l.m_vertexRef, p.m_chainage, 1e-9);
            EXPECT_NEAR(l.m_offset, -e.leftWidth, kFloatTolerance);
            EXPECT_NEAR(r.m_offset, e.rightWidth, kFloatTolerance);
            EXPECT_NEAR(l.m_grade, e.leftGrade, kFloatTolerance);
            EXPECT_NEAR(r.m_grade, e.rightGrade, kFloatTolerance);
            // The level is the pivot's plus width times crossfall over 100. At chainage 50 of the
            // first case that is 100 + 4.0 * 1 / 100 = 100.04 on the left and 100 - 3.0 * 3 / 100
            // = 99.91 on the right.
            EXPECT_NEAR(l.m_z, 100.0 + e.leftWidth * e.leftGrade / 100, 1e-4);
            EXPECT_NEAR(r.m_z, 100.0 + e.rightWidth * e.rightGrade / 100, 1e-4);
            // Northwards (X up), left is west (Y less).
            EXPECT_NEAR(l.m_x, p.m_x, 1e-6);
            EXPECT_NEAR(l.m_y, p.m_y - e.leftWidth, 1e-4);
            EXPECT_NEAR(r.m_y, p.m_y + e.rightWidth, 1e-4);
        }
        // The next case makes its own control and files of the same names, so this one's must be
        // gone, or its shoulders could be read as the next one's.
        Fresh();
    }
}

TEST_F(ShoulderStringsTest, AVertexAtAnEdgePointsChainageTakesThatPointsTemplate) {
    // Narrow (single) up to 50, Wide (dual, told on the prompt and kept
    // when the template paths are left) from 50: a single road's dual
    // layout has no widths, so its edges lie on the pivot.
    const std::string narrow = TemplateFile("Narrow", kTemplateSingle);
    const std::string wide = TemplateFile("Wide", kTemplateDual);
    CEdgeControl* control =
        Road(kSingleRoad + "[TemplateIndex]\n1," + narrow + ",Narrow\n2," + wide +
             ",Wide\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n[SuperElevation_Width]\n0,3,3\n"
             "[SuperElevation_Template]\n0,Narrow,,,,,,,,,\n50,Wide,,,,,,,,,\n");
    ASSERT_NE(control, nullptr);
    SingleRoadStrings();
    uiClearAnswers();
    // The dialogs open inside Build, so their answers have to be queued before it. Cancel leaves
    // the template paths as they are.
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDCANCEL);
    Build(*control);
    const Read left = ReadString("L_SHOULDER");
    ASSERT_EQ(left.vertices.size(), 11u);
    // The row's own chainage belongs to the new template: the vertex at 40 still has offset -3,
    // the one at 50 already has 0.
    for (const CVertexEle& v : left.vertices)
        EXPECT_NEAR(v.m_offset, v.m_chainage < 50 ? -3.0 : 0.0, kFloatTolerance) << v.m_chainage;
    EXPECT_EQ(roadState().prompt, "Dual carriageway template specified for single carriageway road");
    // Fatal, because the next line takes the first record without looking whether there is one.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].caption, "Road Template Paths");
}

// The same road as in the test before, but the template paths are accepted instead of cancelled.
// The wide template is still dual afterwards, and this time that is an error that cuts the
// shoulder short.
TEST_F(ShoulderStringsTest, ATemplateStillOfTheOtherLayoutAfterTheTemplatePathsEndsTheSideAtIt) {
    const std::string narrow = TemplateFile("Narrow", kTemplateSingle);
    const std::string wide = TemplateFile("Wide", kTemplateDual);
    CEdgeControl* control =
        Road(kSingleRoad + "[TemplateIndex]\n1," + narrow + ",Narrow\n2," + wide +
             ",Wide\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n[SuperElevation_Width]\n0,3,3\n"
             "[SuperElevation_Template]\n0,Narrow,,,,,,,,,\n50,Wide,,,,,,,,,\n");
    ASSERT_NE(control, nullptr);
    SingleRoadStrings();
    uiClearAnswers();
    // The answers must cover each box opened during the build. Two are checked below, and more may
    // follow them.
    for (int i = 0; i < 4; ++i)
        uiQueueAnswer(IDOK);
    Build(*control);
    std::vector<std::string> shown;
    // Caption and text are joined in the order the boxes came up, so the checks below also fix
    // that the paths are offered before the error is told.
    for (const ModalRecord& record : uiModalRecords())
        shown.push_back(record.caption + ": " + record.text);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Road Template Paths: 171");
    EXPECT_EQ(shown[1], "Error: Dual carriageway template specified for single carriageway road");
    // The design file now names the templates through their keys.
    const std::string design = Contents(RoadFile(1, "des"));
    EXPECT_NE(design.find("[TemplateIndex]\n1,Path1,Narrow\n2,Path2,Wide\n"), std::string::npos) << design;
    // The side stops before the vertex of the template that does not fit.
    const Read left = ReadString("L_SHOULDER");
    // An empty shoulder would pass the loop below without a single comparison. With vertices every
    // 10 m, the last one allowed is at 40.
    ASSERT_FALSE(left.vertices.empty());
    for (const CVertexEle& v : left.vertices)
        EXPECT_LT(v.m_chainage, 50.0) << v.m_chainage;
}

TEST_F(ShoulderStringsTest, ATemplateThatCannotBeLoadedIsToldOnceAndTheRoadGoesOnAsSingle) {
    // Gone.tem is named in the index but never written, so loading it must fail.
    CEdgeControl* control =
        Road(kSingleRoad + "[TemplateIndex]\n1," + (m_folder / "Gone.tem").string() +
             ",Gone\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n[SuperElevation_Width]\n0,3,3\n"
             "[SuperElevation_Template]\n0,Gone,,,,,,,,,\n");
    ASSERT_NE(control, nullptr);
    SingleRoadStrings();
    uiClearAnswers();
    Build(*control);
    // One message for the whole build, although two shoulders of 11 vertices each ask for the
    // template.
    EXPECT_EQ(EdgeMessagesShown("Error loading template 1\nProcessing without template"), 1);
    const Read right = ReadString("R_SHOULDER");
    ASSERT_EQ(right.vertices.size(), 11u);
    // The width row is at 0 and has no successor, so its 3 m hold as far as the last vertex at
    // 100.
    for (const CVertexEle& v : right.vertices)
        EXPECT_NEAR(v.m_offset, 3.0, kFloatTolerance) << v.m_chainage;
}

TEST_F(ShoulderStringsTest, ASecondRunReplacesTheShouldersAndLeavesOtherStringsAlone) {
    CEdgeControl* control = Road(kSingleRoad + "[SuperElevation_Grade]\n0,-2,-2,0,0\n200,-2,-2,0,0\n"
                                               "[SuperElevation_Width]\n0,3,3\n200,5,5\n");
    ASSERT_NE(control, nullptr);
    // Over 50 vertices: the shoulders take a second section of the file.
    SingleRoadStrings(600.0);
    // A string outside the road's family, written before the first build so that both runs have it
    // in the file while they write the shoulders.
    PutString("FENCE", 0, "", "", {{0, 10, 10, 1}, {5, 20, 10, 2}});
    Build(*control);
    const int blocks = StringBlocks();
    const Read first = ReadString("L_SHOULDER");
    // Vertices every 10 m from 0 to 600, both ends counted, make 61.
    ASSERT_EQ(first.vertices.size(), 61u);

    Build(*control);
    // An unchanged count shows that the second run did not make the file grow by another set of
    // shoulders.
    EXPECT_EQ(StringBlocks(), blocks);
    const Read again = ReadString("L_SHOULDER");
    ASSERT_EQ(again.vertices.size(), first.vertices.size());
    for (std::size_t i = 0; i < again.vertices.size(); ++i)
        EXPECT_NEAR(again.vertices[i].m_offset, first.vertices[i].m_offset, 1e-9) << i;
    const Read fence = ReadString("FENCE");
    ASSERT_EQ(fence.vertices.size(), 2u);
    EXPECT_NEAR(fence.vertices[1].m_z, 2.0, 1e-9);
}

// Two separate lacks are tried in turn: first a pivot without M_STRING above it, then the full
// strings with an empty list of edge points.
TEST_F(ShoulderStringsTest, NothingIsBuiltWithoutTheMainStringOrEdgePoints) {
    CEdgeControl* control = Road(kSingleRoad + "[SuperElevation_Width]\n0,3,3\n");
    ASSERT_NE(control, nullptr);
    PutString("M_LPIVOT", -101, "", "", {{0, 0, 0, 1}, {10, 10, 0, 1}});
    Build(*control);
    EXPECT_FALSE(ReadString("L_SHOULDER").found);

    SingleRoadStrings();
    CRoadStrings builder;
    UI_LIST none;
    CrossfallBreak record{};
    // Called directly, since Build passes the control's own list. The count is 1 and a record is
    // supplied, so the empty list is what must hold the build back.
    builder.BuildShoulderStrings(*dbfGetDesFile(), &none, &record, 1, 0);
    EXPECT_FALSE(ReadString("L_SHOULDER").found);
}

TEST_F(ShoulderStringsTest, TheFeaturesHookDropsTheShouldersTemplateStringsOnlyForIntersectionsToLayAgain) {
    const struct {
        const char* name;
        std::string design;
        bool marked;
        bool dropped;
    } cases[] = {
        {"no intersections", kSingleRoad, false, false},
        {"intersections to lay again", kSingleRoad + "[Intersections]\nInt1=1\n", false, true},
        {"intersections laid already", kSingleRoad + "[Intersections]\nInt1=1\n", true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CEdgeControl* control = Road(k.design);
        ASSERT_NE(control, nullptr);
        // Each string names the next as its first child, from the shoulder through L_COMP and
        // L_BANK to L_TOE, so dropping the template strings means following the chain to its end.
        PutString("L_SHOULDER", -100, "L_COMP", "", {{0, 0, 0, 1}, {10, 10, 0, 1}});
        PutString("L_COMP", 0, "L_BANK", "", {{0, 0, 0, 1}});
        PutString("L_BANK", 0, "L_TOE", "", {{0, 0, 0, 1}});
        PutString("L_TOE", 0, "", "", {{0, 0, 0, 1}});
        // A vertex coded 'i' on the shoulder is what tells intersections already laid. PutString
        // codes its vertices 's', so the last one is read, recoded and written back at the same
        // header position.
        if (k.marked) {
            STR_HEADER header;
            UI_LIST list(dbfStringCompareFunc);
            const std::uint32_t position = dbfGetStringHeader("L_SHOULDER", &header, nullptr);
            dbfGetStringData(position, &list, 0, 0, nullptr);
            static_cast<CVertexEle*>(list.Last())->m_code = 'i';
            ASSERT_EQ(dbfAddStringData(position, &list, 0, nullptr), 1);
        }
        HookRan = false;
        // Armed before RoadFeaturesHook runs, so that a later call of the template application
        // shows whether this hook is still the one in place.
        dbfSetApplyTemHook(&MarkingHook);
        RoadFeaturesHook(dbfRoadStringsFile());
        for (const char* name : {"L_COMP", "L_BANK", "L_TOE"})
            EXPECT_EQ(ReadString(name).found, !k.dropped) << name;
        // Dropped, the template application is armed to make them again.
        dbfApplyStrTemplate(dbfRoadStringsFile(), 1);
        // After a drop the marking hook must not run, because RoadFeaturesHook has armed another
        // in its place. With nothing dropped it stays armed and sets the flag.
        EXPECT_EQ(HookRan, !k.dropped);
        // The hook is shared by the whole program, so left armed it would be called in later
        // tests.
        dbfSetApplyTemHook(nullptr);
        Fresh();
    }
}

TEST_F(ShoulderStringsTest, TheRebuildReplacesTheShouldersFromAFreshEdgeControlAndClosesIt) {
    CEdgeControl* control =
        Road(kSingleRoad + "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n[SuperElevation_Width]\n0,4,4\n");
    ASSERT_NE(control, nullptr);
    SingleRoadStrings();
    // A stale shoulder of one vertex at the origin. Finding 11 vertices afterwards shows that it
    // was replaced and not kept or added to.
    PutString("L_SHOULDER", -100, "", "", {{0, 0, 0, 1}});
    // With the control gone and the road closed, RebuildShoulders has to make its own control and
    // open the files itself.
    dbfKillCurrentClass();
    dbfRoadClose();

    CRoadStrings builder;
    EXPECT_EQ(builder.RebuildShoulders(), 1);
    EXPECT_EQ(edgeState().current, nullptr);
    // The strings are read through the open road, so it is opened again here for ReadString.
    ASSERT_EQ(dbfRoadOpen(), 1);
    const Read left = ReadString("L_SHOULDER");
    ASSERT_EQ(left.vertices.size(), 11u);
    // Index 3 is the vertex at chainage 30. The left offset is negative, so the width of 4 reads
    // as -4.
    EXPECT_NEAR(left.vertices[3].m_offset, -4.0, kFloatTolerance);
    dbfRoadClose();

    // Without a design file the rebuild must report 0 and still leave no control behind. The reset
    // follows the removal so that the library does not go on with the file it had.
    std::filesystem::remove(RoadFile(1, "des"));
    dbfResetDesFile();
    EXPECT_EQ(builder.RebuildShoulders(), 0);
    EXPECT_EQ(edgeState().current, nullptr);
}

TEST_F(ShoulderStringsTest, LevelGenerationBuildsTheShouldersOnlyWhenTheRoadMakesStrings) {
    const std::vector<double> chainages = {0, 20, 40, 60, 80, 100};
    for (const bool strings : {true, false}) {
        SCOPED_TRACE(strings);
        // The first flag decides whether the road makes strings, and it is the one thing that
        // differs between the two rounds.
        roadSetOutputFlags(1, {strings ? 1 : 0, 1});
        CEdgeControl* control = Made(kSingleRoad + "[Vazuv]\nRange=0,0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n"
                                                   "100,-2,-2,0,0\n[SuperElevation_Width]\n0,3,3.5\n");
        ASSERT_NE(control, nullptr);
        MakeSections(chainages, std::vector<Points>(chainages.size(), Points{{0, 100.0}}));
        ASSERT_EQ(dbfRoadOpen(), 1);
        SingleRoadStrings();
        // Hidden beforehand, so that finding the pivot shown at the end must be the work of the
        // level generation.
        roadShowString("M_LPIVOT", false);
        EXPECT_EQ(control->GenerateLevels(0), 1);
        // Levels stored either way; the shoulders only with strings on, the
        // pivot then shown.
        int edges = 0;
        // The edge points in a section carry the same codes as the shoulder strings, -100 on the
        // left and 100 on the right, so one of each makes 2.
        for (const Stored& p : SectionAt(40, 2))
            edges += p.code == -100 || p.code == 100;
        EXPECT_EQ(edges, 2);
        ASSERT_EQ(dbfRoadOpen(), 1);
        const Read right = ReadString("R_SHOULDER");
        EXPECT_EQ(right.found, strings);
        if (strings) {
            ASSERT_EQ(right.vertices.size(), 11u);
            EXPECT_NEAR(right.vertices[5].m_offset, 3.5, kFloatTolerance);
            EXPECT_TRUE(Shown("M_LPIVOT"));
            EXPECT_TRUE(Shown("R_SHOULDER"));
        }
        Fresh();
    }
}

// Gives the test a suite of its own on the alignment sheet's fixture. ShoulderStringsTest's
// TearDown does not run here, so the test closes the road and deletes its RoadOutput entry itself.
class ShoulderRebuildOnSave : public HorAlignmentTest {};

TEST_F(ShoulderRebuildOnSave, SavingTheAlignmentRebuildsTheShouldersAndTheAlignmentIsStillReleasedWithItsSheet) {
    coreSetJobDefault("RoadOutput", "Road1", "1,1");
    WriteDesign(1, "[HorizontalAlignment]\nS,0,0,0,1000,2000,0,0\nP,50,0,0,1000,2100,1,0\n"
                   "E,0,0,0,1100,2100,2,0\n[LeftVertAlignment]\n0,10,0\n200,12,0\n" +
                       kSingleRoad + "[SuperElevation_Grade]\n0,-2,-2,0,0\n[SuperElevation_Width]\n0,3,3\n");
    // Shoulders of an earlier alignment, which the save replaces.
    ASSERT_EQ(dbfRoadOpen(), 1);
    // Headers without vertices are enough: the counts compared at the end can match only if the
    // save has filled the shoulder.
    for (const char* name : {"L_SHOULDER", "R_SHOULDER"}) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        ASSERT_NE(dbfAddStringHeader(&header, nullptr, ""), 0u);
    }
    // Closed before the save, so that the rebuild starts from a road that is not open.
    dbfRoadClose();
    // A fatal failure inside a helper returns from the helper alone. The wrapper makes it end this
    // test too.
    ASSERT_NO_FATAL_FAILURE(SaveEditedSheet());
    // The sheet's close let the alignment go, the edges' control with it.
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_EQ(edgeState().current, nullptr);
    EXPECT_TRUE(dbfKillCurrentClass());

    ASSERT_EQ(dbfRoadOpen(), 1);
    STR_HEADER header;
    UI_LIST pivot(dbfStringCompareFunc);
    UI_LIST shoulder(dbfStringCompareFunc);
    ASSERT_EQ(dbfGetStringData(dbfGetStringHeader("M_LPIVOT", &header, nullptr), &pivot, 0, 0, nullptr), 1);
    ASSERT_EQ(dbfGetStringData(dbfGetStringHeader("L_SHOULDER", &header, nullptr), &shoulder, 0, 0, nullptr), 1);
    // With more than two vertices on the pivot, the equal counts below cannot come from two empty
    // or nearly empty strings.
    EXPECT_GT(pivot.Count(), 2);
    EXPECT_EQ(shoulder.Count(), pivot.Count());
    ASSERT_GT(shoulder.Count(), 0);
    EXPECT_NEAR(static_cast<CVertexEle*>(shoulder.First())->m_offset, -3.0, kFloatTolerance);
    dbfRoadClose();
    coreDeleteJobItem("RoadOutput", "Road1");
}

TEST_F(ShoulderStringsTest, OverAChainageEquationTheShouldersTakeTheRowsAtTheRoadsChainages) {
    // The equations are the road library's own: none left for the next test.
    const struct Forget {
        // Runs its function on leaving the test, also when a fatal check returns early, and before
        // the fixture's TearDown since it is a local of the test body.
        std::function<void()> clear;
        ~Forget() { clear(); }
    } forget{[this] {
        // The empty design is written first, because loading the equations reads them from the
        // design file: none there, none kept.
        WriteDesign(1, "");
        dbfLoadChgEquations();
    }};
    // From 40 on the chainages read lie 20 behind the running ones: the row
    // at 100 stands at 120. As in the road's sections, the widths run
    // linearly in running chainage between the rows, the crossfalls in the
    // chainages read.
    WriteDesign(1, kSingleRoad + "[LongShort]\n40,1000,20\n"
                                 "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,4,-4,0,0\n"
                                 "[SuperElevation_Width]\n0,3.5,3\n100,4.5,3\n");
    // The equations are loaded between writing the design and creating the control, which is why
    // the control is created directly here and not through Road.
    dbfLoadChgEquations();
    CEdgeControl* control = CEdgeControl::Create(0);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(dbfRoadOpen(), 1);
    SingleRoadStrings();
    Build(*control);

    const Read pivot = ReadString("M_LPIVOT");
    const Read left = ReadString("L_SHOULDER");
    const Read right = ReadString("R_SHOULDER");
    ASSERT_EQ(left.vertices.size(), pivot.vertices.size());
    ASSERT_EQ(right.vertices.size(), pivot.vertices.size());
    for (std::size_t i = 0; i < pivot.vertices.size(); ++i) {
        const double c = pivot.vertices[i].m_chainage;
        // Turns a chainage read into a running one. The small margin keeps the vertex at 40 itself
        // on the near side of the equation, so 40 stays 40 while 50 becomes 70.
        const double r = c > 40 + 1e-9 ? c + 20 : c;
        SCOPED_TRACE(c);
        // The width grows by 1 over the 120 m of running chainage between the rows. At 60 the
        // running chainage is 80, so the width is 3.5 + 80 / 120 = 4.1667, while the crossfall
        // goes by the 60 itself: -2 + 6 * 60 / 100 = 1.6.
        EXPECT_NEAR(left.vertices[i].m_offset, -(3.5 + r / 120), kFloatTolerance);
        EXPECT_NEAR(left.vertices[i].m_grade, -2 + 6 * c / 100, kFloatTolerance);
        EXPECT_NEAR(right.vertices[i].m_grade, -2 - 2 * c / 100, kFloatTolerance);
    }
}
