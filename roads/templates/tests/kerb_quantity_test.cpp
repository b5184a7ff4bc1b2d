// Kerb quantities read from real kerb library files, and kerbs found by name
// across a road's libraries.

#include "templates/kerb_quantity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/kerb_group.h"
#include "kerb_fixture.h"
#include "vazuv_fixture.h"

namespace {

// Writes small kerb library files into the job folder and reads them back through CKerbGroup,
// CKerbQuantity and roadFindKerbByName. One test follows quantity lines from the file to their
// parsed fields. The other lists libraries in the road's [KerbFiles], fills m_groups from them
// with dbfReadKerbs and looks kerbs up by name, so files and paths have to be written before the
// list is read.
class KerbQuantityTest : public VazuvTest {
protected:
    std::string Library(const std::string& name, const std::string& text) {
        const std::string path = (m_jobs / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    UI_LIST m_groups;
};

TEST_F(KerbQuantityTest, AQuantityTakesTypeDescriptionAndFactorOfItsLine) {
    const std::string path = Library("Urban.krb",
                                     "[Lookup]\nkerb1=Barrier\n[Barrier]\ngeom0=0,0,0\n"
                                     "eq1=0,{1-2-3}*1.05,Concrete (m3),0.0472500000\n"
                                     "eq2=1,{2-3},Paint (m2),0.2500000000\n");
    // With base 300 the library's first kerb, Barrier, is kerb 300.
    CKerbGroup group(path.c_str(), 300);
    const struct {
        int line;
        int type;
        const char* description;
        double factor;
    } cases[] = {
        {0, 2, "Total Length (m)", 1.0},
        {1, 0, "Concrete (m3)", 0.04725},
        {2, 1, "Paint (m2)", 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line;
        ASSERT_EQ(group.GetKerbQuantity(300, c.line, line), 1);
        CKerbQuantity quantity(300, line);
        EXPECT_EQ(quantity.m_kerbIndex, 300);
        EXPECT_EQ(quantity.m_type, c.type);
        EXPECT_EQ(quantity.m_description, c.description);
        EXPECT_DOUBLE_EQ(quantity.m_factor, c.factor);
        EXPECT_EQ(quantity.m_total, 0);
    }
    std::string line;
    EXPECT_EQ(group.GetKerbQuantity(300, 3, line), 0);
    // Missing fields read as nothing.
    const CKerbQuantity bare(101, "1");
    EXPECT_EQ(bare.m_type, 1);
    EXPECT_EQ(bare.m_description, "");
    EXPECT_EQ(bare.m_factor, 0);
}

TEST_F(KerbQuantityTest, AKerbIsFoundByNameInTheFirstLibraryThatHoldsIt) {
    coreSetJobDefaultInt("Global", "RoadId", 1);
    // A name in [Lookup] after a gap is out of the walk's reach.
    const std::string rural = Library("Rural.krb", "[Lookup]\nkerb1=Edge\nkerb2=Barrier\nkerb4=Hidden\n");
    std::string many = "[Lookup]\n";
    for (int n = 1; n <= 101; ++n)
        many += "kerb" + std::to_string(n) + "=K" + std::to_string(n) + "\n";
    dbfSetRoadDefault("KerbFiles", "path1", Library("Urban.krb", kThreeKerbs).c_str());
    dbfSetRoadDefault("KerbFiles", "path2", rural.c_str());
    // A listed library whose file is missing still uses up its hundred: path3 takes 300, so K1 of
    // path4 is 400 and K100 is 499.
    dbfSetRoadDefault("KerbFiles", "path3", (m_jobs / "Missing.krb").string().c_str());
    dbfSetRoadDefault("KerbFiles", "path4", Library("Many.krb", many).c_str());
    dbfSetRoadDefault("KerbFiles", "path6", Library("Beyond.krb", "[Lookup]\nkerb1=Far\n").c_str());
    ASSERT_EQ(dbfReadKerbs(&m_groups), 1);
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"Barrier", 100},         // also in the second library
        {"Semi Mountable", 102},  //
        {"Edge", 200},
        {"barrier", 0},  // names are compared exactly
        {"Hidden", 0},
        {"K1", 400},
        {"K100", 499},
        {"K101", 0},  // a library addresses 100 kerbs
        {"Far", 0},   // the list ends at its first gap
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roadFindKerbByName(&m_groups, c.name), c.index) << c.name;
    // No list at all gives 0, the same answer as an unknown name.
    EXPECT_EQ(roadFindKerbByName(nullptr, "Barrier"), 0);
}

}  // namespace
