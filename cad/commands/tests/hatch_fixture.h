#pragma once
// A drawing with a small hatch pattern table and a view a metre wide, points
// typed in world units from drawing coordinates, and copies of the stored
// objects to look at.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/view_port.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "edit_prompts.h"
#include "macro_fixture.h"

class HatchTest : public MacroTest {
public:
    static constexpr double kMm = DrawingUnitsPerMm;

    void SetUp() override {
        MacroTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n3,0,0,0,0.5,0,1\n";
        cadLoadHatchTable(m_folder.string());
        ASSERT_NE(nullptr, cadHatchTable());
        cadSetCurrentEngine(&Engine());
        tViewPort& view = Engine().GetViewPort();
        view.SetDeviceRect(RECT{0, 0, 1000, 1000});
        view.SetWindowWidth(1000 * kMm, 0, 0);
        view.UpdateFromClient();
    }
    void TearDown() override {
        cadFreeHatchTable();
        MacroTest::TearDown();
    }
    // Typed-ahead answers, as a text macro line gives them.
    void Type(const std::string& text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text.c_str()));
        state.TextActive = 1;
    }
    // "[x,y]" in world units of a point in drawing units.
    std::string Pt(double x, double y) {
        Engine().DrawingToWorld(x, y);
        char text[100];
        std::snprintf(text, sizeof text, "[%.9g,%.9g]", x, y);
        return text;
    }
    // A closed square of lines stored as an object of its own with that hatch.
    void Square(double x0, double y0, double size, std::int32_t hatch, float scale = 1) {
        Drawing().addpat("_");
        AddLine(x0, y0, x0 + size, y0);
        AddLine(x0 + size, y0, x0 + size, y0 + size);
        AddLine(x0 + size, y0 + size, x0, y0 + size);
        AddLine(x0, y0 + size, x0, y0);
        tPatternHeader h(Drawing().CurrentObject());
        h.SetHatch(hatch);
        cadPut(h.Bytes(), PatternLayout::kScaleX, scale);
        Drawing().addpat("_");
    }
    // Copies of the stored objects that hold elements, in drawing order.
    std::vector<std::vector<std::uint8_t>> Objects() {
        std::vector<std::vector<std::uint8_t>> objects;
        tPatternWalk walk;
        walk.data = &objects;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                if (h.HasElements())
                    static_cast<std::vector<std::vector<std::uint8_t>>*>(w->data)->emplace_back(
                        w->object, w->object + h.GetObjectLength());
            },
            &walk);
        return objects;
    }
    static std::vector<const std::uint8_t*> Elements(std::vector<std::uint8_t>& object) {
        std::vector<const std::uint8_t*> elements;
        cadForEachElement(object.data(), [&](std::uint8_t* e) {
            elements.push_back(e);
            return true;
        });
        return elements;
    }
};

// The same with the user's answers scripted (an empty queue cancels).
class PromptedHatchTest : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        HatchTest::TearDown();
    }

    EditPrompts user;
};
