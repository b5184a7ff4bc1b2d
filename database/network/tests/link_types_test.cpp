#include "database/network/link_types.h"

#include <cstring>

#include "net_record_fixture.h"
#include "platform/ui/controls.h"

namespace {

// Link Type 2 is missing: the walks to the first gap stop before 3 and 4.
const char* kGappedTypes =
    "[Link Type 1]\nName=PVC-U\nType=Pipe\nManning=0.0095\n"
    "Set1=110,100,110,0.500,10.000,300,1\nSet2=160,150,160,0.400,8.000,300,1\nSet3=160,999,999\n"
    "[Link Type 3]\nName=Concrete\nType=Pipe\nSet1=300,290,360,0.3,5,400,1\n"
    "[Link Type 4]\nName=Culvert\nType=Box\n"
    "[Link Type 5]\nName=Pump\nType=Pipe\n"
    "[Link Type 6]\nName=Swale\nType=Open Drain\n"
    "[Link Type 7]\nName=Untyped\n"
    "[Link Type 8]\nName=Odd\nType=Egg\n"
    "[Link Type 15]\nName=Last\nType=Portal\n"
    "[Link Type 16]\nName=Beyond\nType=Custom\n";

// Without gaps, for the walks to the first section without a Name.
const char* kWalkedTypes =
    "[Link Type 1]\nName=Culvert\nType=Box\nManning=0.013\n"
    "Set1=1200,600,1400,800,0.2,4,300,1\nSet2=1200,900,1400,1100,0.2,4,300,1\nSet3=1500,900,1700\n"
    "[Link Type 2]\nName=Swale\nType=Open Drain\n"
    "Set1=Grass,2000,600,3.000,3.000,0.1,2,0.0350,1\nSet2=Concrete lined,1000,500,1,1,0.1,2,0.0150,1\n"
    "[Link Type 3]\nName=Clay\n"
    "Set1=150,145,180\nSet2=1500,1450,1700\nSet3=150\n"
    "[Link Type 4]\nName=Clay\nType=Pipe\nSet1=225,220,260\n"
    "[Link Type 5]\nName=Arch\nType=Portal\nSet1=1800,1200,2000,1400,600,300,0.2,4,300,1\n"
    "[Link Type 6]\nName=Untyped Sets\nSet1=100\n"
    "[Link Type 8]\nName=Hidden\nType=Pipe\nSet1=100,90,120\n";

std::vector<std::string> Items(const CComboBox& combo) {
    std::vector<std::string> items(static_cast<std::size_t>(combo.GetCount()));
    for (int i = 0; i < combo.GetCount(); ++i)
        combo.GetLBText(i, items[static_cast<std::size_t>(i)]);
    return items;
}

}  // namespace

class LinkTypes : public NetRecordTest {
protected:
    void SetUp() override {
        NetRecordTest::SetUp();
        ASSERT_TRUE(m_combo.Create(CBS_DROPDOWNLIST | WS_CHILD, RECT{0, 0, 100, 200}, &Frame(), 100));
    }
    void TearDown() override {
        m_combo.DestroyWindow();
        NetRecordTest::TearDown();
    }
    CComboBox m_combo;
};

TEST_F(LinkTypes, ANameIsOfTheKindItsSectionTypesOrOfAFixedKind) {
    TINIFile* settings = Settings(kGappedTypes);
    const struct {
        const char* name;
        LinkKind kind;
        bool found;
        const char* type;
    } cases[] = {
        {"PVC-U", kLinkPipe, true, "Pipe"},
        {"Concrete", kLinkPipe, true, "Pipe"},  // after the gap at 2
        {"Culvert", kLinkBox, true, "Box"},
        {"Swale", kLinkOpenDrain, true, "Open Drain"},
        {"Last", kLinkPortal, true, "Portal"},
        {"Untyped", kLinkNone, true, "Pipe"},  // no Type: none for the kind, Pipe for the lookup
        {"Odd", kLinkNone, true, "Egg"},
        {"Beyond", kLinkNone, false, "Pipe"},  // Link Type 16 is past the fifteen
        {"Pump", kLinkPump, true, "Pipe"},     // the fixed name wins over the section
        {"Reservoir", kLinkReservoir, false, "Pipe"},
        {"Rising Main", kLinkRisingMain, false, "Pipe"},
        {"pvc-u", kLinkNone, false, "Pipe"},
        {"", kLinkNone, false, "Pipe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(netGetLinkKind(settings, c.name), c.kind) << c.name;
        char type[256] = "";
        EXPECT_EQ(netLookupLinkType(settings, c.name, type), c.found) << c.name;
        EXPECT_STREQ(type, c.type) << c.name;
    }
}

TEST_F(LinkTypes, ANameOfMoreThanFifteenCharactersMatchesItsFirstFifteen) {
    TINIFile* settings = Settings("[Link Type 1]\nName=Reinforced Concrete\nType=Custom\n");
    EXPECT_EQ(netGetLinkKind(settings, "Reinforced Conc"), kLinkCustom);
    EXPECT_EQ(netGetLinkKind(settings, "Reinforced Concrete"), kLinkNone);
}

TEST_F(LinkTypes, SetLookupsWalkToTheFirstSectionWithoutAName) {
    TINIFile* gapped = Settings(kGappedTypes);
    TINIFile* walked = Settings(kWalkedTypes);
    int value = -1;
    EXPECT_EQ(netGetPipeSetValue(gapped, "PVC-U", 160, value), 150);
    EXPECT_EQ(value, 150);  // the first set of the size
    value = -1;
    EXPECT_EQ(netGetPipeSetValue(gapped, "Concrete", 300, value), 0);  // hidden by the gap
    EXPECT_EQ(value, -1);
    EXPECT_EQ(netGetPipeSetValue(gapped, "PVC-U", 200, value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(netGetPipeSetValue(walked, "Culvert", 1200, value), 0);  // no pipe
    EXPECT_EQ(netGetPipeSetValue(walked, "Clay", 1500, value), 1450);  // no Type is a pipe
    EXPECT_EQ(netGetPipeSetValue(walked, "Clay", 225, value), 220);    // on in the next section of the name
    EXPECT_EQ(netGetPipeSetValue(walked, "Hidden", 100, value), 0);
    EXPECT_EQ(netGetPipeSetValue(walked, "Clay", 150, value), 145);

    const struct {
        const char* name;
        int first;
        int second;
        int result;
        int secondField;
        int thirdField;
    } cases[] = {
        {"Clay", 150, 0, 180, 145, 180},        {"Clay", 225, 0, 260, 220, 260},
        {"Culvert", 1200, 900, 1100, -1, 1100}, {"Culvert", 1200, 600, 800, -1, 800},
        {"Culvert", 1500, 900, 0, -1, 0},  // a set of four fields: the missing one is 0
        {"Culvert", 1200, 700, 0, -1, -1},      {"Arch", 1800, 1200, 1400, -1, 1400},
        {"Swale", 2000, 600, 0, -1, -1},  // open drains never match
        {"Untyped Sets", 100, 0, 0, 0, 0},      {"Hidden", 100, 0, 0, -1, -1},
    };
    for (const auto& c : cases) {
        int second = -1;
        int third = -1;
        EXPECT_EQ(netGetLinkSetData(walked, c.name, c.first, c.second, second, third), c.result)
            << c.name << " " << c.first << " " << c.second;
        EXPECT_EQ(second, c.secondField) << c.name << " " << c.first;
        EXPECT_EQ(third, c.thirdField) << c.name << " " << c.first;
    }
}

TEST_F(LinkTypes, MinimumSlopesComeFromTheSetOfTheSizesInTheKindsOwnField) {
    TINIFile* walked = Settings(kWalkedTypes);
    TINIFile* gapped = Settings(kGappedTypes);
    TINIFile* custom = Settings(
        "[Link Type 1]\nName=Special\nType=Custom\nSet1=900,450,950,500,0.35,4\nSet2=900,600,950,650,0.45\n"
        "[Link Type 2]\nName=Short\nType=Pipe\nSet1=100,90,110\n");
    const struct {
        TINIFile* settings;
        const char* name;
        int size1, size2;
        double slope;
    } cases[] = {
        {gapped, "PVC-U", 160, 0, 0.4},       // pipe: field 4 of the first set of the size
        {gapped, "PVC-U", 110, 777, 0.5},     // a pipe's second size is not compared
        {walked, "Culvert", 1200, 900, 0.2},  // box: field 5 of the set of both sizes
        {walked, "Culvert", 1200, 700, 0.5},  // no set of both sizes
        {walked, "Arch", 1800, 1200, 0.2},    // portal: field 7
        {custom, "Special", 900, 600, 0.45},  // custom sets read as box sets
        {custom, "Special", 900, 450, 0.35}, {custom, "Short", 100, 0, 0.5},  // a set without the field
        {walked, "Swale", 2000, 600, 0.5},                                    // open drains keep the default
        {walked, "Clay", 225, 0, 0.5},    // sets of three fields, on in the next section
        {walked, "Hidden", 100, 0, 0.5},  // behind the gap
        {walked, "Nothing", 100, 0, 0.5},    {gapped, "", 110, 0, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(netGetLinkMinimumSlope(c.settings, c.name, c.size1, c.size2), c.slope)
            << c.name << " " << c.size1 << " " << c.size2;
}

TEST_F(LinkTypes, ManningFactorsComeFromTheTypeOrAnOpenDrainsSet) {
    TINIFile* walked = Settings(kWalkedTypes);
    const struct {
        const char* name;
        const char* size;
        double manning;
    } cases[] = {
        {"Culvert", "", 0.013},    {"Clay", "150", 0.011},     {"Swale", "Concrete lined", 0.015},
        {"Swale", "Grass", 0.035}, {"Swale", "Gravel", 0.011}, {"Hidden", "", 0.011},
        {"Nothing", "", 0.011},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(netGetLinkManning(walked, c.name, c.size), c.manning) << c.name << " " << c.size;
    EXPECT_DOUBLE_EQ(netGetLinkManning(Settings(kGappedTypes), "PVC-U", "110"), 0.0095);
}

TEST_F(LinkTypes, TheFirstSizeListHoldsEachFirstSizeOnceAfterItsChoiceForTheAnalysis) {
    TINIFile* settings = Settings(
        std::string(kWalkedTypes) +
        "[Link Type "
        "9]\nName=Mixed\nType=Pipe\nSet1=1500,1,1\nSet3=150,1,1\nSet4=150,2,2\nSet5=,1\nSet100=12345\n"
        "Set101=600\n"
        "[Reservoir]\nSet1=None\nSet2=Pond A\nSet3=Pond B,2\nSet4=Pond A\n"
        "[Pump]\nSet1=Station 1\n");
    const struct {
        const char* name;
        std::vector<std::string> items;
    } cases[] = {
        {"Mixed", {"0", "1500", "150", "1234"}},  // Set101 is past the list
        {"Culvert", {"0", "1200", "1500"}},
        {"Swale", {"None", "Grass", "Concrete lined"}},
        {"Reservoir", {"None", "Pond A", "Pond B"}},
        {"Pump", {"None", "Station 1"}},
        {"Untyped Sets", {"0"}},  // a section of no known type: no sizes
        {"Rising Main", {}},
        {"Unknown", {}},
    };
    for (const auto& c : cases) {
        m_combo.AddString("left over");
        netFillLinkSizeCombo(&m_combo, c.name, settings);
        EXPECT_EQ(Items(m_combo), c.items) << c.name;
    }
}

TEST_F(LinkTypes, TheSecondSizeListHoldsTheSecondSizesOfTheFirstSize) {
    TINIFile* settings = Settings(std::string(kWalkedTypes) +
                                  "[Link Type 9]\nName=Twice\nType=Box\n"
                                  "Set1=900,450\nSet2=900,450\nSet3=90,1\n");
    const struct {
        const char* name;
        const char* first;
        std::vector<std::string> items;
    } cases[] = {
        {"Culvert", "1200", {"0", "600", "900"}},
        {"Culvert", "1500", {"0", "900"}},
        {"Culvert", "999", {"0"}},
        {"Twice", "900", {"0", "450", "450"}},
        {"Swale", "Gras", {"2000"}},  // no choice for the analysis; names compared by four characters
        {"Unknown", "1200", {}},
    };
    for (const auto& c : cases) {
        netFillLinkSize2Combo(&m_combo, c.name, c.first, settings);
        EXPECT_EQ(Items(m_combo), c.items) << c.name << " " << c.first;
        if (!c.items.empty() && c.items[0] == "0") {
            EXPECT_EQ(m_combo.GetCurSel(), 0) << c.name;
        }
    }
}
