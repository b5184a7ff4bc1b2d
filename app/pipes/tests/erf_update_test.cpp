#include "pipes/erf_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "erf_update_fixture.h"

class ErfLevelUpdate : public ErfUpdateTest {
protected:
    // Runs the update on the open network; true when it walked.
    bool Update() {
        m_update = std::make_unique<CErfLevelUpdate>(
            dbfSewerGetIniFile(), [this](const std::string& m) { m_messages.push_back(m); });
        return m_update->UpdateLevels(m_previous);
    }
    const std::vector<UpdatedFixedNode>& Updated() const { return m_update->UpdatedNodes(); }

    // The node's link of 50 m from 100.00 at 1 % to the outfall at 99.50.
    static std::vector<SewerLink> FiftyMetreNetwork(int size, const std::string& outfallBottom,
                                                    double fixInvert = 0) {
        SewerLink n1{"N1", "OUT", 1, 1, 1, 100.0, 99.5, 50, 1.0, fixInvert};
        n1.size1 = size;
        SewerLink out{"OUT", "", 1, 1, 2, 99.5, 99.5, 0, 0};
        out.bottom = outfallBottom;
        out.size1 = size;
        return {n1, out};
    }

    std::unique_ptr<CErfLevelUpdate> m_update;
    UI_LIST m_previous;
    std::vector<std::string> m_messages;
};

namespace {

const ErfConnection kTenMetresIn{"N1", 100.20, 100.30, 10};  // r = 99.80 with the 0.40 increment

}  // namespace

TEST_F(ErfLevelUpdate, TheFiftyMetreLinkComesDownAsItsConnectionNeeds) {
    const struct {
        int size;  // 110: minimum slope 0.5, 160: 1.0
        const char* outfallBottom;
        double n1Invert, n1Slope, outInvert;
    } cases[] = {
        {110, "Invert", 99.825, 0, 99.5},
        {110, "Drop", 99.825, 0.65, 99.5},
        {160, "Invert", 99.85, 0, 99.35},
    };
    for (const auto& c : cases) {
        OpenNetwork(FiftyMetreNetwork(c.size, c.outfallBottom), {kTenMetresIn});
        m_messages.clear();
        ASSERT_TRUE(Update()) << c.size << c.outfallBottom;
        EXPECT_TRUE(m_messages.empty());
        EXPECT_NEAR(Field("N1", "FIX_INVERT"), c.n1Invert, 1e-9) << c.size << c.outfallBottom;
        EXPECT_NEAR(Field("N1", "FIX_SLOPE"), c.n1Slope, 1e-9) << c.size << c.outfallBottom;
        EXPECT_NEAR(Field("OUT", "FIX_INVERT"), c.outInvert, 1e-9) << c.size << c.outfallBottom;
        for (const char* node : {"N1", "OUT"}) {
            EXPECT_EQ(Field(node, "FIX_RSLOPE"), 0) << node;
            EXPECT_EQ(Field(node, "DONE"), 1) << node;
        }
        EXPECT_TRUE(Updated().empty());  // nothing was fixed before
    }
}

TEST_F(ErfLevelUpdate, ARunAgainKeepsItsValuesAndStillClearsARiseSlope) {
    // N1 holds the invert the update gives already, beside a rise slope the
    // update must still clear; a second run finds every value in place.
    OpenNetwork(FiftyMetreNetwork(110, "Invert", 99.825), {kTenMetresIn});
    ASSERT_EQ(Field("N1", "FIX_RSLOPE"), 1.5);
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(Update()) << run;
        EXPECT_TRUE(m_messages.empty()) << run;
        EXPECT_NEAR(Field("N1", "FIX_INVERT"), 99.825, 1e-9) << run;
        EXPECT_NEAR(Field("N1", "FIX_SLOPE"), 0, 1e-12) << run;
        EXPECT_NEAR(Field("OUT", "FIX_INVERT"), 99.5, 1e-9) << run;
        for (const char* node : {"N1", "OUT"}) {
            EXPECT_EQ(Field(node, "FIX_RSLOPE"), 0) << node << run;
            EXPECT_EQ(Field(node, "DONE"), 1) << node << run;
        }
    }
}

TEST_F(ErfLevelUpdate, TheFullBoreVelocityDecidesWhenTheSettingsSaySo) {
    std::vector<SewerLink> links = FiftyMetreNetwork(110, "Invert");
    links[0].velocity = 0.5;  // too slow to flatten the link: the outfall comes down
    OpenNetwork(links, {kTenMetresIn});
    ASSERT_TRUE(Update());
    EXPECT_NEAR(Field("OUT", "FIX_INVERT"), 99.325, 1e-9);
    // FULL_VELOC is set as VELOCITY by the fixture; a faster full bore keeps the outfall.
    OpenNetwork(links, {kTenMetresIn});
    char fast[] = "0.9";
    ASSERT_EQ(dbfSewerGetRecordNode(const_cast<char*>("N1")), 0);
    dbfSewerSetField(const_cast<char*>("FULL_VELOC"), fast);
    dbfSewerGetIniFile()->WriteString("Design Parameters", "Full Bore Velocity", "1");
    ASSERT_TRUE(Update());
    EXPECT_NEAR(Field("OUT", "FIX_INVERT"), 99.5, 1e-9);
}

TEST_F(ErfLevelUpdate, BranchesFlowingInAreUpdatedBeforeTheLinkLeavingTheirNode) {
    // Branch 2 (first in the table) joins branch 1 at J. Its connection
    // lowers J to 99.35; J's link then keeps 1 % and lowers O to 98.85,
    // which it would not do from J's own 99.50.
    SewerLink b{"B", "J", 1, 2, 1, 100.0, 99.5, 50, 1.0};
    SewerLink a{"A", "J", 1, 1, 1, 100.5, 99.5, 50, 2.0};
    SewerLink j{"J", "O", 1, 1, 2, 99.5, 99.0, 50, 1.0};
    SewerLink o{"O", "", 1, 1, 3, 99.0, 99.0, 0, 0};
    for (SewerLink* l : {&b, &a, &j, &o})
        l->size1 = 160;
    OpenNetwork({b, a, j, o}, {{"B", 100.20, 100.30, 10}}, ErfUpdateSettings("O"));
    ASSERT_TRUE(Update());
    EXPECT_TRUE(m_messages.empty());
    const struct {
        const char* node;
        double invert;
    } expected[] = {{"B", 99.85}, {"A", 100.5}, {"J", 99.35}, {"O", 98.85}};
    for (const auto& e : expected) {
        EXPECT_NEAR(Field(e.node, "FIX_INVERT"), e.invert, 1e-9) << e.node;
        EXPECT_EQ(Field(e.node, "DONE"), 1) << e.node;
    }
}

TEST_F(ErfLevelUpdate, UnselectedLinksKeepTheirValuesAndRisingMainsAndPumpsAreOnlyMarked) {
    SewerLink off{"N1", "N2", 1, 1, 1, 101, 100.5, 50, 1, 100.9, 0.3};
    off.selected = false;
    SewerLink main{"N2", "N3", 1, 1, 2, 100.5, 100, 50, 1, 50, 0.2};
    main.type = "Rising Main";
    SewerLink pump{"N3", "OUT", 1, 1, 3, 100, 99.5, 50, 1};
    pump.type = "Pump";
    SewerLink out{"OUT", "", 1, 1, 4, 99.5, 99.5, 0, 0};
    std::vector<ErfConnection> blocked;
    for (const char* node : {"N1", "N2", "N3"})
        blocked.push_back({node, 102, 102, 10});
    blocked.push_back({"OUT", 99.0, 99.0, 0, "Type 2"});  // drains already: not served
    OpenNetwork({off, main, pump, out}, blocked);
    ASSERT_TRUE(Update());
    const struct {
        const char* node;
        double invert, slope, rslope, done;
    } expected[] = {
        {"N1", 100.9, 0.3, 1.5, 0},
        {"N2", 50, 0.2, 1.5, 1},
        {"N3", 0, 0, 1.5, 1},
        {"OUT", 99.5, 0, 0, 1},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(Field(e.node, "FIX_INVERT"), e.invert, 1e-9) << e.node;
        EXPECT_NEAR(Field(e.node, "FIX_SLOPE"), e.slope, 1e-9) << e.node;
        EXPECT_NEAR(Field(e.node, "FIX_RSLOPE"), e.rslope, 1e-9) << e.node;
        EXPECT_EQ(Field(e.node, "DONE"), e.done) << e.node;
    }
}

TEST_F(ErfLevelUpdate, SubnetworksAreWalkedFromTheHighestDownAndOneWithoutOutfallIsSaid) {
    std::vector<SewerLink> links;
    for (int s = 1; s <= 3; ++s) {
        const std::string n = std::to_string(s);
        links.push_back({"S" + n, "O" + n, s, 1, 1, 100, 99.5, 50, 1, 99.9});
        links.push_back({"O" + n, "", s, 1, 2, 99.5, 99.5, 0, 0});
    }
    std::vector<ErfConnection> blocked;
    for (const char* node : {"S1", "S2", "S3"})
        blocked.push_back({node, 100.20, 100.30, 10});
    OpenNetwork(links, blocked,
                "[Link Type 1]\nName=PVC\nSet1=110,100,110,0.5\n"
                "[ErfConType Increment]\nSet1=0.4\n[Analysis]\nOutfall1=O1\nOutfall3=O3\n");
    ASSERT_TRUE(Update());
    EXPECT_EQ(m_messages, std::vector<std::string>{"Could not find the outfall node for subnetwork 2.\n"
                                                   "Continuing with the previous subnetwork."});
    ASSERT_EQ(Updated().size(), 2u);
    EXPECT_EQ(Updated()[0].node, "S3");
    EXPECT_EQ(Updated()[1].node, "S1");
    EXPECT_NEAR(Field("S2", "FIX_INVERT"), 99.9, 1e-9);  // not walked
    EXPECT_EQ(Field("S2", "DONE"), 0);
}

TEST_F(ErfLevelUpdate, OnlyNodesWhoseEarlierFixedValuesChangeAreListed) {
    // N1 had 99.825 and gets it again; N2 had 99.900 and comes down to 99.825.
    SewerLink n1{"N1", "OUT", 1, 1, 1, 100.0, 99.5, 50, 1.0, 99.825};
    SewerLink n2{"N2", "OUT", 1, 2, 1, 100.0, 99.5, 50, 1.0, 99.9};
    SewerLink out{"OUT", "", 1, 1, 2, 99.5, 99.5, 0, 0};
    OpenNetwork({n1, n2, out}, {kTenMetresIn, {"N2", 100.20, 100.30, 10}});
    ASSERT_TRUE(Update());
    ASSERT_EQ(Updated().size(), 1u);
    const UpdatedFixedNode& row = Updated()[0];
    EXPECT_EQ(row.node, "N2");
    EXPECT_NEAR(row.previousInvert, 99.9, 1e-9);
    EXPECT_NEAR(row.previousSlope, 0, 1e-12);
    EXPECT_NEAR(row.invert, 99.825, 1e-9);
    EXPECT_NEAR(row.slope, 0, 1e-12);
    EXPECT_NEAR(row.x, 1001, 1e-9);
    EXPECT_NEAR(row.y, 2002, 1e-9);
    // The list of earlier values holds both nodes, in table order.
    ASSERT_EQ(m_previous.Count(), 2);
    EXPECT_STREQ(static_cast<FixedParmEle*>(m_previous.Get(0))->node, "N1");
    EXPECT_STREQ(static_cast<FixedParmEle*>(m_previous.Get(1))->node, "N2");
    // A second run reports against what the first one wrote.
    ASSERT_TRUE(Update());
    EXPECT_TRUE(Updated().empty());
}

TEST_F(ErfLevelUpdate, ATableNotToBeWalkedEndsBeforeTheWalkWithItsFlagsReset) {
    OpenNetwork({}, {});
    EXPECT_FALSE(Update());
    EXPECT_TRUE(m_messages.empty());

    std::vector<SewerLink> unnumbered = FiftyMetreNetwork(110, "Invert", 99.9);
    for (SewerLink& l : unnumbered)
        l.subnet = l.branch = l.link = 0;
    OpenNetwork(unnumbered, {kTenMetresIn});
    ASSERT_EQ(dbfSewerGetRecord(2), 0);
    EXPECT_FALSE(Update());
    EXPECT_EQ(m_messages,
              std::vector<std::string>{"The highest subnetwork number is zero.\nPlease analyze the Sewer "
                                       "network with the \"Renumber branches and links\" option "
                                       "selected."});
    EXPECT_EQ(Field("N1", "DONE"), 0);
    EXPECT_NEAR(Field("N1", "FIX_INVERT"), 99.9, 1e-9);
}

TEST_F(ErfLevelUpdate, TheHighestSubnetworkIsReadWithoutMovingTheRecord) {
    std::vector<SewerLink> links = FiftyMetreNetwork(110, "Invert");
    links[1].subnet = 12;
    OpenNetwork(links, {});
    CErfLevelUpdate update(dbfSewerGetIniFile(), [](const std::string&) {});
    ASSERT_EQ(dbfSewerGetRecord(1), 0);
    EXPECT_EQ(update.GetHighestSubnet(), 12);
    EXPECT_EQ(dbfSewerGetRecordNo(), 1);
    EXPECT_EQ(CErfLevelUpdate::MakeLinkOrderKey(1, 23, 456), "000100230456");
}

TEST_F(ErfLevelUpdate, ANextNodeCycleIsNamedAndEveryLinkUpdatedOnce) {
    // C flows into A of branch 1, and B of branch 1 flows back into C.
    OpenNetwork({{"A", "B", 1, 1, 1, 100, 99.5, 50, 1},
                 {"B", "C", 1, 1, 2, 99.5, 99, 50, 1},
                 {"C", "A", 1, 2, 1, 99, 98.5, 50, 1}},
                {}, ErfUpdateSettings("B"));
    ASSERT_TRUE(Update());
    EXPECT_EQ(m_messages,
              std::vector<std::string>{"The sewer network runs in a circle: node B flows into node C, "
                                       "which lies downstream of it.\nThat branch is not walked again."});
    for (const char* node : {"A", "B", "C"}) {
        EXPECT_EQ(Field(node, "DONE"), 1) << node;
        EXPECT_TRUE(std::isfinite(Field(node, "FIX_INVERT"))) << node;
    }
}

TEST_F(ErfLevelUpdate, ALinkWhoseValuesGiveNoLevelIsNamedAndLeftAsItWas) {
    std::vector<SewerLink> links = FiftyMetreNetwork(110, "Invert", 99.9);
    OpenNetwork(links, {{"N1", -1e308, -1e308, 10}});
    char huge[] = "1e308";
    ASSERT_EQ(dbfSewerGetRecordNode(const_cast<char*>("N1")), 0);
    dbfSewerSetField(const_cast<char*>("INLEVEL"), huge);
    ASSERT_EQ(Field("N1", "INLEVEL"), 1e308);
    ASSERT_TRUE(Update());
    EXPECT_EQ(m_messages,
              std::vector<std::string>{"The levels of the link from node N1 cannot be worked out from "
                                       "its values; it is left as it was."});
    EXPECT_EQ(FieldText("N1", "FIX_INVERT"), "99.9");  // as the table held it
    EXPECT_EQ(Field("OUT", "DONE"), 1);
}

TEST_F(ErfLevelUpdate, AFixedValueTheTableCannotHoldIsNamedNotStoredAsNotFixed) {
    // A backdrop of 1.5 m over 0.1 m (1500 %) into a drop manhole keeps its
    // own slope as the fixed slope, which FIX_SLOPE (to 999.999999) cannot
    // hold: the engine would keep asterisks that read as 0, "not fixed".
    std::vector<SewerLink> links = {{"N1", "OUT", 1, 1, 1, 100, 98.5, 0.1, 1500, 0, 0.25},
                                    {"OUT", "", 1, 1, 2, 98.5, 98.5, 0, 0}};
    links[1].bottom = "Drop";
    OpenNetwork(links, {});
    ASSERT_TRUE(Update());
    EXPECT_EQ(m_messages, std::vector<std::string>{"The fixed levels of the link from node N1 cannot be held "
                                                   "by the sewer table (a number too wide for its field, or "
                                                   "a level of 0.000, which stands for none); it is left as "
                                                   "it was."});
    // As the table held them.
    EXPECT_EQ(FieldText("N1", "FIX_INVERT"), "0");
    EXPECT_EQ(FieldText("N1", "FIX_SLOPE"), "0.25");
    EXPECT_EQ(FieldText("N1", "FIX_RSLOPE"), "1.5");
    EXPECT_TRUE(Updated().empty());
    EXPECT_EQ(Field("N1", "DONE"), 1);
    // A slope the field holds is kept.
    links[0] = {"N1", "OUT", 1, 1, 1, 100, 99.0, 0.1, 999.0};
    OpenNetwork(links, {});
    m_messages.clear();
    ASSERT_TRUE(Update());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_NEAR(Field("N1", "FIX_SLOPE"), 999.0, 1e-9);
}

TEST_F(ErfLevelUpdate, ALinkNamingItselfAsItsNextNodeEndsWithTheNextNodesInvertWrittenLast) {
    // Lowered to 99.50 at its inlet; as its own next node it keeps 99.70,
    // not above its outlet's need, and that is written after the link.
    OpenNetwork({{"N1", "N1", 1, 1, 1, 100, 99.5, 50, 1, 99.7}},
                {{"N1", 99.9, 100.3, 10}, {"N1", 100.2, 100.3, 40}}, ErfUpdateSettings("N1"));
    ASSERT_TRUE(Update());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_NEAR(Field("N1", "FIX_INVERT"), 99.7, 1e-9);
    EXPECT_NEAR(Field("N1", "FIX_SLOPE"), 0, 1e-12);
    EXPECT_EQ(Field("N1", "DONE"), 1);
}

TEST_F(ErfLevelUpdate, AListedNodeIsPlacedAtItsLinksRecordWhenAnotherRecordSharesItsName) {
    // The fixed value listed comes from the second N1 (unselected, elsewhere);
    // the row is the walked link's, at that record's position.
    std::vector<SewerLink> links = FiftyMetreNetwork(110, "Invert");
    SewerLink twin{"N1", "", 1, 3, 5, 100, 99.5, 50, 1, 99.9};
    twin.selected = false;
    links.push_back(twin);
    OpenNetwork(links, {kTenMetresIn});
    ASSERT_TRUE(Update());
    ASSERT_EQ(Updated().size(), 1u);
    EXPECT_NEAR(Updated()[0].invert, 99.825, 1e-9);
    EXPECT_NEAR(Updated()[0].x, 1001, 1e-9);
    EXPECT_NEAR(Updated()[0].y, 2001, 1e-9);
}

TEST_F(ErfLevelUpdate, ALevelBroughtToZeroWhichTheTableHoldsAsNotFixedIsNamed) {
    // The 50 m link at the 1 % minimum, 99.35 m lower: its outfall must come
    // down to 0.000, which FIX_INVERT keeps as "not fixed".
    std::vector<SewerLink> links = FiftyMetreNetwork(160, "Invert");
    for (SewerLink& l : links) {
        l.inLevel -= 99.35;
        l.outLevel -= 99.35;
    }
    OpenNetwork(links, {{"N1", 100.20 - 99.35, 100.30 - 99.35, 10}});
    ASSERT_TRUE(Update());
    EXPECT_EQ(m_messages, std::vector<std::string>{"The fixed levels of the link from node N1 cannot be held "
                                                   "by the sewer table (a number too wide for its field, or "
                                                   "a level of 0.000, which stands for none); it is left as "
                                                   "it was."});
    EXPECT_EQ(FieldText("N1", "FIX_INVERT"), "0");
    EXPECT_EQ(FieldText("N1", "FIX_RSLOPE"), "1.5");
    // The same network 1 m higher brings the outfall to 1.000.
    for (SewerLink& l : links) {
        l.inLevel += 1;
        l.outLevel += 1;
    }
    OpenNetwork(links, {{"N1", 100.20 - 98.35, 100.30 - 98.35, 10}});
    m_messages.clear();
    ASSERT_TRUE(Update());
    EXPECT_TRUE(m_messages.empty());
    EXPECT_NEAR(Field("N1", "FIX_INVERT"), 1.5, 1e-9);
    EXPECT_NEAR(Field("OUT", "FIX_INVERT"), 1.0, 1e-9);
}

TEST_F(ErfLevelUpdate, ANextNodeLeftUnwalkedTakesItsFixedInvertAsItsFieldHoldsIt) {
    // OUT, not selected, holds more decimals than its field shows; N1 leaves
    // it where it is, which the field keeps as three decimals on every run,
    // unless they would make it 0.000, not fixed.
    const struct {
        double held;
        const char* kept;
    } cases[] = {{99.4996, "99.500"}, {0.0004, "0.0004"}};
    for (const auto& c : cases) {
        std::vector<SewerLink> links = FiftyMetreNetwork(110, "Invert");
        links[1].fixInvert = c.held;
        links[1].selected = false;
        OpenNetwork(links, {});
        ASSERT_EQ(Field("OUT", "FIX_INVERT"), c.held);
        for (int run = 1; run <= 2; ++run) {
            m_messages.clear();
            ASSERT_TRUE(Update()) << run;
            EXPECT_TRUE(m_messages.empty()) << run;
            EXPECT_EQ(FieldText("OUT", "FIX_INVERT"), c.kept) << run;
            EXPECT_NEAR(Field("N1", "FIX_INVERT"), 100, 1e-9) << run;
        }
    }
}

TEST_F(ErfLevelUpdate, AFixedFieldHoldingNoNumberIsWrittenWhereTheUpdateSetsIt) {
    // Blanks and asterisks read as 0 but hold no value: the link's fixed
    // slope of 0, its cleared rise slope and the outfall's DONE of 0 (not
    // selected) are written over them.
    const struct {
        const char* slopeText;
        const char* riseText;
    } cases[] = {{"", ""}, {"**********", "************"}, {"0", ""}};
    for (const auto& c : cases) {
        std::vector<SewerLink> links = FiftyMetreNetwork(110, "Invert");
        links[1].selected = false;
        OpenNetwork(links, {kTenMetresIn});
        ASSERT_EQ(dbfSewerGetRecordNode(const_cast<char*>("OUT")), 0);
        dbfSewerSetField(const_cast<char*>("DONE"), const_cast<char*>(*c.riseText ? "*" : ""));
        ASSERT_EQ(dbfSewerGetRecordNode(const_cast<char*>("N1")), 0);
        dbfSewerSetField(const_cast<char*>("FIX_SLOPE"), const_cast<char*>(c.slopeText));
        dbfSewerSetField(const_cast<char*>("FIX_RSLOPE"), const_cast<char*>(c.riseText));
        ASSERT_TRUE(Update()) << c.slopeText;
        EXPECT_EQ(FieldText("N1", "FIX_SLOPE"), "0.000000") << c.slopeText;
        EXPECT_EQ(FieldText("N1", "FIX_RSLOPE"), "0.00000") << c.riseText;
        EXPECT_NEAR(Field("N1", "FIX_INVERT"), 99.825, 1e-9);
        EXPECT_EQ(FieldText("OUT", "DONE"), "0") << c.riseText;
    }
}

TEST_F(ErfLevelUpdate, ARunAgainListsNoNodeWhoseFixedSlopeItsFieldHoldsAlready) {
    // N1 takes its own slope 1.2024996 % (its next node a drop manhole),
    // which FIX_SLOPE holds as 1.202500; rounded to three decimals the two
    // fall either side of 1.2025, yet the second run changes nothing.
    SewerLink n1{"N1", "OUT", 1, 1, 1, 100.0, 99.39875, 50, 1.2024996};
    SewerLink out{"OUT", "", 1, 1, 2, 99.0, 99.0, 0, 0};
    out.bottom = "Drop";
    OpenNetwork({n1, out}, {});
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(Update()) << run;
        EXPECT_EQ(FieldText("N1", "FIX_SLOPE"), "1.202500") << run;
        EXPECT_TRUE(Updated().empty()) << run;
    }
}
