// The template strings' edges: the shoulder vertices' template indexes from
// the design file's rows, and the runs that leave the strings as they were
// or skip what cannot be treated, each told as the user sees it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_earthworks.h"
#include "string_template_fixture.h"
#include "strings/template_strings.h"

namespace {

std::vector<std::string> StrTplMessages() {
    std::vector<std::string> texts;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            texts.push_back(r.text);
    return texts;
}

}  // namespace

class StringTemplateCases : public StringTemplateTest {
protected:
    std::string StringsBytes() {
        std::fflush(File());
        return Contents(RoadFile(1, "sbk"));
    }
};

TEST_F(StringTemplateCases, EachShoulderVertexTakesTheTemplateOfTheRowItStandsAtOrBeyond) {
    Design({{"A", "a.tem"}, {"B", "b.tem"}},
           {"50.000,A,,,,,,,,,", "100.000,Unknown", "not a chainage,B", "120.000,B"});
    const struct {
        double chainage;
        char code;
        int index;
    } cases[] = {
        {20, 0, 0},                    // before the first row
        {20, 'i', 1},                  // an independent vertex before it takes the first row's
        {50, 0, 1},                    // at a row's chainage
        {75, 'i', 1},    {100, 0, 0},  // a name the index does not hold
        {119.999, 0, 0}, {120, 0, 2},  // the damaged row places nothing
        {500, 0, 2},                   // beyond the last row
    };
    UI_LIST vertices(dbfStringCompareFunc);
    for (const auto& c : cases) {
        auto* v = new CVertexEle();
        v->m_chainage = c.chainage;
        v->m_code = c.code;
        v->m_carried = 7;
        vertices.Add(nullptr, v);
    }
    roadAssignTemplateIndexes(*dbfGetDesFile(), vertices);
    const auto* v = static_cast<CVertexEle*>(vertices.First());
    for (const auto& c : cases) {
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_carried, c.index) << c.chainage << " " << c.code;
        v = v->Next(true);
    }

    // Without the section the vertices keep what they hold.
    WriteDesign(1, "[TemplateIndex]\n1,a.tem,A\n");
    roadAssignTemplateIndexes(*dbfGetDesFile(), vertices);
    EXPECT_EQ(static_cast<CVertexEle*>(vertices.First())->m_carried, 0);
    EXPECT_EQ(static_cast<CVertexEle*>(vertices.Last())->m_carried, 2);
}

TEST_F(StringTemplateCases, WithoutADesignFileTheStringsAreLeftAsTheyAre) {
    MakeTerrain();
    Design({{"Bare", CompulsoryTemplate("Bare", {})}}, {"0,Bare"});
    WriteRoad(tArcRoad(), 11);
    dbfRecalcStrings("M_STRING", 0, File(), 0, 0);
    std::filesystem::remove(RoadFile(1, "des"));
    dbfResetDesFile();
    const std::string before = StringsBytes();
    RoadApplyTemplateHook(File());
    EXPECT_EQ(StringsBytes(), before);
    EXPECT_TRUE(StrTplMessages().empty());
}

TEST_F(StringTemplateCases, ATemplateThatCannotBeReadIsToldOnceAShoulderAndItsVerticesGetNoStrings) {
    MakeTerrain();
    Design({{"Bare", CompulsoryTemplate("Bare", {})}, {"Gone", (m_folder / "gone.tem").string()}},
           {"0,Bare", "100,Gone"});
    WriteRoad(tArcRoad(), 41);
    uiClearAnswers();
    Recalculate();
    // Read again only where the template changes: not at each of its 21 vertices.
    EXPECT_EQ(StrTplMessages(), std::vector<std::string>(
                                    2, "Template " + (m_folder / "gone.tem").string() + " does not exist"));
    const std::vector<CVertexEle> toe = Vertices("L_TOE");
    ASSERT_EQ(toe.size(), 20u);
    EXPECT_EQ(toe.back().m_chainage, 95);
    EXPECT_EQ(Vertices("R_TOE").size(), 20u);
}

TEST_F(StringTemplateCases, AShoulderOfOneVertexHasNoNeighboursToCrossTheRoadBy) {
    MakeTerrain();
    Design({{"Bare", CompulsoryTemplate("Bare", {})}}, {"0,Bare"});
    CVertexEle lone;
    lone.m_chainage = 40;
    lone.m_x = 100;
    lone.m_y = 100;
    lone.m_z = 100;
    lone.m_offset = -7.5f;
    WriteString("L_SHOULDER", "", "", {lone});
    uiClearAnswers();
    RoadApplyTemplateHook(File());
    EXPECT_EQ(StrTplMessages(), std::vector<std::string>{"No connections for 40"});
    STR_HEADER header;
    EXPECT_EQ(dbfGetStringHeader("L_COMP", &header, File()), 0u);
    EXPECT_EQ(dbfGetStringHeader("L_TOE", &header, File()), 0u);
}

TEST_F(StringTemplateCases, TheStringTemplateWordOfOlderMenusChangesNothing) {
    MakeTerrain();
    Design({{"Bare", CompulsoryTemplate("Bare", {})}}, {"0,Bare"});
    WriteRoad(tArcRoad(), 11);
    const std::string strings = StringsBytes();
    const std::string design = Contents(RoadFile(1, "des"));
    const std::string project = Contents(m_project);
    roadAreaVolApplyStrTem();
    EXPECT_EQ(StringsBytes(), strings);
    EXPECT_EQ(Contents(RoadFile(1, "des")), design);
    EXPECT_EQ(Contents(m_project), project);
    STR_HEADER header;
    EXPECT_EQ(dbfGetStringHeader("L_COMP", &header, File()), 0u);
}
