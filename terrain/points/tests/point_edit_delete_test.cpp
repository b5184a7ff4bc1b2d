// Deleting a picked point once the user confirms: the question lists it in
// the order the window shows coordinates, No leaves it and its lines.

#include <string>

#include "database/points/surfaces.h"
#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

class PointEditDelete : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Line(Point("A1", 1100.25, 2100.5, 12.125, 2), Point("B1", 1150, 2120, 13, 2));
    }
};

}  // namespace

TEST_F(PointEditDelete, TheQuestionListsThePointInTheWindowsOrderAndYesRemovesItWithItsLines) {
    const std::string surface = dbfSurfaceName(2);
    const struct {
        bool northEast;
        std::string question;  // with H and V for the axis letters
    } cases[] = {
        {false, "Ok to delete A1\nH = 1100.250\nV = 2100.500\nZ = 12.125\nSurface = " + surface},
        {true, "Ok to delete A1\nV = 2100.500\nH = 1100.250\nZ = 12.125\nSurface = " + surface},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.northEast);
        NorthEast(c.northEast);
        Start(terrainDeletePoint);
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        Click(1097, 2104);
        const std::vector<ModalRecord> asked = Boxes("Delete");
        ASSERT_EQ(asked.size(), 1u);
        std::string question = c.question;
        const PointFamily& family = terrainFamilies().point;
        question[question.find("H =")] = family.horizontalAxis;
        question[question.find("V =")] = family.verticalAxis;
        EXPECT_EQ(asked[0].text, question);
        EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_EQ(asked[0].owner, m_frame->GetSafeHwnd());
        // No: the point and its line stay.
        EXPECT_EQ(LinedWith("B1"), std::set<std::string>{"A1"});
        End();
    }
    Start(terrainDeletePoint);
    uiQueueAnswer(IDYES);
    Click(1097, 2104);
    EXPECT_EQ(Names(), std::vector<std::string>{"B1"});
    EXPECT_TRUE(LinedWith("B1").empty());
    EXPECT_EQ(Prompt(), "Snap on point to delete");
    // The next pick goes on.
    uiQueueAnswer(IDYES);
    Click(1150, 2120);
    EXPECT_TRUE(Names().empty());
}
