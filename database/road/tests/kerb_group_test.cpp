#include <gtest/gtest.h>

#include <string>

#include "database/road/kerb_group.h"
#include "kerb_fixture.h"

namespace {

// The second library of a road: kerbs 200, 201, 202.
class KerbGroupTest : public KerbFolder {
protected:
    std::string m_path;
    void SetUp() override {
        KerbFolder::SetUp();
        m_path = Write("Urban.krb", kThreeKerbs);
    }
};

struct Step {
    double dx;
    double dy;
    int flag;
};

void ExpectStep(CKerbGroup& group, int kerb, int point, Step expected) {
    PNT_2D_record step{};
    int flag = -1;
    ASSERT_EQ(group.GetKerbGeom(kerb, point, step, flag), 1) << kerb << " point " << point;
    EXPECT_NEAR(step.x, expected.dx, 1e-9) << kerb << " point " << point;
    EXPECT_NEAR(step.y, expected.dy, 1e-9) << kerb << " point " << point;
    EXPECT_EQ(flag, expected.flag) << kerb << " point " << point;
}

TEST_F(KerbGroupTest, KerbNumbersCountFromTheGroupBase) {
    CKerbGroup group(m_path.c_str(), 200);
    EXPECT_EQ(group.GetCount(), 3);
    EXPECT_EQ(group.GetGroupBase(), 200);
    EXPECT_EQ(group.GetGroupFileName(), m_path);
    const struct {
        int kerb;
        const char* name;
    } cases[] = {{200, "Barrier"}, {201, "Mountable"}, {202, "Semi Mountable"},
                 {203, ""},        {199, ""},          {100, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(group.GetKerbName(c.kerb), c.name) << c.kerb;
}

TEST_F(KerbGroupTest, NamesAreReadUpTo20Characters) {
    const std::string path = Write("Long.krb", "[Lookup]\nkerb1=A name of thirty characters.\n");
    CKerbGroup group(path.c_str(), 100);
    EXPECT_EQ(group.GetKerbName(100), "A name of thirty cha");
}

TEST_F(KerbGroupTest, AFileWithoutLookupHasNoKerbs) {
    const std::string path = Write("Empty.krb", "[Barrier]\ngeom0=0,0,0\n");
    CKerbGroup group(path.c_str(), 100);
    EXPECT_EQ(group.GetCount(), 0);
    PNT_2D_record step{};
    int flag = 0;
    EXPECT_EQ(group.GetKerbGeom(100, 0, step, flag), 0);
    EXPECT_EQ(group.WriteKerbGeom(100, 0, PNT_2D_record{1, 1}, 0), 0);
    std::string text = "stale";
    EXPECT_EQ(group.GetKerbQuantity(100, 0, text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(KerbGroupTest, ShapePointsAreStepsWithTheBackFlagged) {
    CKerbGroup group(m_path.c_str(), 200);
    ExpectStep(group, 200, 0, {-0.15, 0, 0});
    ExpectStep(group, 200, 2, {0.15, 0, 1});
    ExpectStep(group, 202, 1, {0.05, 0.12, 1});
    PNT_2D_record step{9, 9};
    int flag = 0;
    EXPECT_EQ(group.GetKerbGeom(200, 4, step, flag), 0);
    EXPECT_EQ(step.x, 0);
    EXPECT_EQ(step.y, 0);
    EXPECT_EQ(group.GetKerbGeom(203, 0, step, flag), 0);
}

TEST_F(KerbGroupTest, DamagedShapePointsReadAsWellAsTheyCan) {
    const std::string path = Write("Damaged.krb",
                                   "[Lookup]\nkerb1=K\n[K]\n"
                                   "geom0=0.5\n"         // fields missing
                                   "geom1=abc,0.25,x\n"  // not numbers
                                   "geom2=nan,0,0\n"     // no finite step
                                   "geom3=0.1,inf,1\n"
                                   "geom4=\n");
    CKerbGroup group(path.c_str(), 100);
    ExpectStep(group, 100, 0, {0.5, 0, 0});
    ExpectStep(group, 100, 1, {0, 0.25, 0});
    PNT_2D_record step{};
    int flag = 0;
    for (int point : {2, 3, 4})
        EXPECT_EQ(group.GetKerbGeom(100, point, step, flag), 0) << point;
}

TEST_F(KerbGroupTest, AKerbWhoseSectionCannotBeFoundTakesNoWrites) {
    const std::string path = Write("Split.krb", "[Lookup]\nkerb1=Kerb=150\n[Kerb=150]\ngeom0=0,0,0\n");
    CKerbGroup group(path.c_str(), 100);
    EXPECT_EQ(group.GetKerbName(100), "Kerb=150");
    EXPECT_EQ(group.WriteKerbGeom(100, 1, PNT_2D_record{0.1, 0.1}, 1), 0);
    EXPECT_EQ(group.WriteKerbQuantity(100, 1, "1,0.1,Concrete (m3),1.000"), 0);
}

TEST_F(KerbGroupTest, AKerbNamedLikeTheLookupHasNoSectionOfItsOwn) {
    const std::string path = Write("Named.krb", "[Lookup]\nkerb1=Edge\nkerb2=lookup\n[Edge]\ngeom0=0,0,0\n");
    CKerbGroup group(path.c_str(), 100);
    EXPECT_EQ(group.WriteKerbGeom(101, 0, PNT_2D_record{0.1, 0.1}, 0), 0);
    EXPECT_EQ(group.RenameKerb(1, "Renamed"), 0);
    EXPECT_EQ(group.GetCount(), 2);
    group.DeleteKerb(101);
    EXPECT_EQ(group.GetCount(), 1);
    EXPECT_EQ(group.GetKerbName(100), "Edge");
    EXPECT_EQ(group.GetKerbName(101), "");
}

TEST_F(KerbGroupTest, QuantityLineZeroIsAlwaysTheTotalLength) {
    CKerbGroup group(m_path.c_str(), 200);
    std::string text;
    // Mountable has no quantity lines at all.
    EXPECT_EQ(group.GetKerbQuantity(201, 0, text), 1);
    EXPECT_EQ(text, "2,0,Total Length (m),1.000");
    EXPECT_EQ(group.GetKerbQuantity(201, 1, text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(group.GetKerbQuantity(200, 1, text), 1);
    EXPECT_EQ(text, "1,0.045,Concrete (m3),1.000");
    EXPECT_EQ(group.GetKerbQuantity(200, 2, text), 0);
}

TEST_F(KerbGroupTest, ANamedKerbWithoutAFoundSectionStillHasItsTotalLength) {
    const std::string path = Write(
        "Unfound.krb", "[Lookup]\nkerb1=Kerb=150\nkerb2=Lookup\nkerb3=Ghost\neq1=1,1,In the lookup,1\n");
    CKerbGroup group(path.c_str(), 100);
    for (int kerb : {100, 101, 102}) {
        std::string text;
        EXPECT_EQ(group.GetKerbQuantity(kerb, 0, text), 1) << kerb;
        EXPECT_EQ(text, "2,0,Total Length (m),1.000") << kerb;
        EXPECT_EQ(group.GetKerbQuantity(kerb, 1, text), 0) << kerb;
        EXPECT_EQ(text, "") << kerb;
    }
}

TEST_F(KerbGroupTest, GeometryAndQuantitiesSurviveSavingAndOpeningAgain) {
    {
        CKerbGroup group(m_path.c_str(), 200);
        ASSERT_EQ(group.WriteKerbGeom(201, 2, PNT_2D_record{0.12345, -0.0456}, 1), 1);
        ASSERT_EQ(group.WriteKerbGeom(201, 3, PNT_2D_record{-1.5, 2.25}, 0), 1);
        ASSERT_EQ(group.WriteKerbQuantity(201, 1, "1,0.030,Concrete (m3),1.000"), 1);
        ASSERT_EQ(group.WriteKerbQuantity(201, 99, "3,12.5,Reinforcing (kg),0.500"), 1);
        EXPECT_EQ(group.AddKerbToLookup(4, "Channel"), 1);
    }
    const std::string text = Read(m_path);
    EXPECT_NE(text.find("geom2=0.123,-0.046,1"), std::string::npos) << text;
    EXPECT_NE(text.find("kerb4=Channel"), std::string::npos) << text;

    CKerbGroup again(m_path.c_str(), 200);
    ExpectStep(again, 201, 1, {0.2, 0.1, 0});
    ExpectStep(again, 201, 2, {0.123, -0.046, 1});
    ExpectStep(again, 201, 3, {-1.5, 2.25, 0});
    std::string quantity;
    EXPECT_EQ(again.GetKerbQuantity(201, 1, quantity), 1);
    EXPECT_EQ(quantity, "1,0.030,Concrete (m3),1.000");
    EXPECT_EQ(again.GetKerbQuantity(201, 99, quantity), 1);
    EXPECT_EQ(quantity, "3,12.5,Reinforcing (kg),0.500");
    EXPECT_EQ(again.GetCount(), 4);
    EXPECT_EQ(again.GetKerbName(203), "Channel");
    // The other kerbs came through untouched.
    ExpectStep(again, 200, 3, {0.3, -0.05, 0});
}

TEST_F(KerbGroupTest, AnUnchangedGroupLeavesItsFileAlone) {
    { CKerbGroup group(m_path.c_str(), 200); }
    EXPECT_EQ(Read(m_path), kThreeKerbs);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Urban.bak"));
}

TEST_F(KerbGroupTest, RenamingMovesTheNameAndTheSection) {
    const std::string stored = "Mountable with a lo";
    {
        CKerbGroup group(m_path.c_str(), 200);
        EXPECT_EQ(group.RenameKerb(1, "Mountable with a long new name"), 1);
        EXPECT_EQ(group.GetKerbName(201), stored);
        ExpectStep(group, 201, 1, {0.2, 0.1, 0});
        group.UpdateFile();  // drops the rename unsaved
        EXPECT_EQ(group.GetKerbName(201), "Mountable");
        ASSERT_EQ(group.RenameKerb(1, "Mountable with a long new name"), 1);
    }
    CKerbGroup group(m_path.c_str(), 200);
    const std::string text = Read(m_path);
    EXPECT_NE(text.find("kerb2=" + stored + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[" + stored + "]\ngeom0="), std::string::npos) << text;
    EXPECT_EQ(text.find("[Mountable]"), std::string::npos) << text;
    ExpectStep(group, 201, 2, {0.1, 0, 1});
}

// Names are UTF-8: the 19 bytes a new name keeps end between two characters,
// so the kerb file holds no broken one and the kerb is found by its name.
TEST_F(KerbGroupTest, ALongNameIsCutBetweenCharacters) {
    const std::string stored = "Randstein abgeschr";
    {
        CKerbGroup group(m_path.c_str(), 200);
        // The a-umlaut's two bytes would be bytes 19 and 20.
        ASSERT_EQ(group.RenameKerb(1, "Randstein abgeschr\xC3\xA4gt"), 1);
        EXPECT_EQ(group.GetKerbName(201), stored);
        ExpectStep(group, 201, 1, {0.2, 0.1, 0});
    }
    const std::string text = Read(m_path);
    EXPECT_NE(text.find("kerb2=" + stored + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[" + stored + "]\ngeom0="), std::string::npos) << text;
}

TEST_F(KerbGroupTest, RenamesThatWouldLoseAKerbAreRefused) {
    const std::string path = Write("NoSection.krb", std::string(kThreeKerbs) + "kerb4=Ghost\n");
    CKerbGroup group(m_path.c_str(), 200);
    const struct {
        int position;
        const char* name;
    } refused[] = {
        {3, "Anything"},     // no kerb there
        {-1, "Anything"},    //
        {0, "Mountable"},    // another kerb's section
        {0, "MOUNTABLE"},    // the same, section names ignore case
        {0, ""},             // a kerb nothing could find again
        {1, "Mount\nable"},  // the saved header would be split in two
    };
    for (const auto& c : refused)
        EXPECT_EQ(group.RenameKerb(c.position, c.name), 0) << c.position << " " << c.name;
    EXPECT_EQ(group.GetKerbName(200), "Barrier");
    EXPECT_EQ(group.GetKerbName(201), "Mountable");
    // A change of case only keeps the kerb's own section.
    EXPECT_EQ(group.RenameKerb(0, "BARRIER"), 1);
    ExpectStep(group, 200, 1, {0, 0.15, 0});

    // Blanks go as they would on reading the name back.
    EXPECT_EQ(group.RenameKerb(2, "  Dished   "), 1);
    EXPECT_EQ(group.GetKerbName(202), "Dished");
    ExpectStep(group, 202, 1, {0.05, 0.12, 1});

    CKerbGroup ghost(path.c_str(), 100);
    EXPECT_EQ(ghost.RenameKerb(3, "Found"), 0);  // named, but no section
}

TEST_F(KerbGroupTest, DeletingAKerbMovesTheLaterOnesUp) {
    const struct {
        int kerb;
        const char* names[3];
    } cases[] = {
        {200, {"Mountable", "Semi Mountable", ""}},
        {201, {"Barrier", "Semi Mountable", ""}},
        {202, {"Barrier", "Mountable", ""}},
    };
    for (const auto& c : cases) {
        Write("Urban.krb", kThreeKerbs);
        CKerbGroup group(m_path.c_str(), 200);
        group.DeleteKerb(c.kerb);
        EXPECT_EQ(group.GetCount(), 2) << c.kerb;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(group.GetKerbName(200 + i), c.names[i]) << c.kerb << " then " << 200 + i;
    }
}

TEST_F(KerbGroupTest, DeletingTheFirstKerbRemovesItsSectionAndTheLastKey) {
    {
        CKerbGroup group(m_path.c_str(), 200);
        group.DeleteKerb(200);
        // Its number now reaches the kerb that followed it.
        ExpectStep(group, 200, 1, {0.2, 0.1, 0});
    }
    const std::string text = Read(m_path);
    EXPECT_NE(text.find("kerb1=Mountable\nkerb2=Semi Mountable\n\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("kerb3"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Barrier]"), std::string::npos) << text;
    EXPECT_EQ(text.find("Concrete"), std::string::npos) << text;
}

TEST_F(KerbGroupTest, DeletingANumberThatIsNoKerbChangesNothing) {
    for (int kerb : {203, 250, 199, 100}) {
        {
            CKerbGroup group(m_path.c_str(), 200);
            group.DeleteKerb(kerb);
            EXPECT_EQ(group.GetCount(), 3) << kerb;
        }
        EXPECT_EQ(Read(m_path), kThreeKerbs) << kerb;
    }
}

TEST_F(KerbGroupTest, ClearingASectionDeletesItAlone) {
    CKerbGroup group(m_path.c_str(), 200);
    group.ClearFileSection("mountable");
    PNT_2D_record step{};
    int flag = 0;
    EXPECT_EQ(group.GetKerbGeom(201, 0, step, flag), 0);
    EXPECT_EQ(group.GetKerbName(201), "Mountable");
    ExpectStep(group, 202, 1, {0.05, 0.12, 1});
}

TEST_F(KerbGroupTest, UpdateFileReadsTheNewVersionAndDropsUnsavedEdits) {
    {
        CKerbGroup group(m_path.c_str(), 200);
        ASSERT_EQ(group.WriteKerbGeom(200, 1, PNT_2D_record{5, 5}, 0), 1);
        // The kerb editor copies its new version over the file.
        Write("Urban.krb", "[Lookup]\nkerb1=Edited\n[Edited]\ngeom0=0.250,0.000,0\n");
        group.UpdateFile();
        EXPECT_EQ(group.GetCount(), 1);
        ExpectStep(group, 200, 0, {0.25, 0, 0});
    }
    EXPECT_EQ(Read(m_path), "[Lookup]\nkerb1=Edited\n[Edited]\ngeom0=0.250,0.000,0\n");
}

TEST_F(KerbGroupTest, ChangeFileOpensAnotherFileOnlyWhenItExists) {
    const std::string other = Write("Rural.krb", "[Lookup]\nkerb1=Edge\n[Edge]\ngeom0=0,0,0\n");
    CKerbGroup group(m_path.c_str(), 200);
    ASSERT_EQ(group.WriteKerbGeom(200, 1, PNT_2D_record{5, 5}, 0), 1);
    group.ChangeFile((m_folder / "Missing.krb").c_str());
    EXPECT_EQ(group.GetGroupFileName(), m_path);
    ExpectStep(group, 200, 1, {5, 5, 0});

    group.ChangeFile(other.c_str());
    EXPECT_EQ(group.GetGroupFileName(), other);
    EXPECT_EQ(group.GetKerbName(200), "Edge");
    // The first file's edit was dropped, not written.
    EXPECT_EQ(Read(m_path), kThreeKerbs);
}

}  // namespace
