#pragma once
// The editing verbs run from typed-ahead answers: undo recorded as for clicks,
// the user's prompts scripted (an empty queue cancels), points typed in world
// units, and the stored objects as bytes for comparisons across UNDO.

#include <cstdio>
#include <string>
#include <vector>

#include "cad/edit/selection.h"
#include "cad/engine/element_adding.h"
#include "edit_prompts.h"
#include "macro_fixture.h"

class EditVerbTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadMacroUndo = 1;  // typed-ahead answers record undo as clicks do
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        cadMacroUndo = 0;
        MacroTest::TearDown();
    }
    int Run(const char* verb, const std::string& answers = "") {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    // A point in drawing units typed as the point input reads it: "[x,y]" in world units.
    std::string World(double x, double y) {
        Engine().DrawingToWorld(x, y);
        char text[80];
        std::snprintf(text, sizeof text, "[%.17g,%.17g]", x, y);
        return text;
    }
    // Every stored object, as bytes, as every recount of the selection leaves
    // them (UNDO ends with one): objects' mark bytes follow their elements.
    std::vector<std::uint8_t> Stored() {
        cadUpdateHandles(Engine(), -1);
        return std::vector<std::uint8_t>(Drawing().FirstObject(), Drawing().TopOfObjects());
    }

    EditPrompts user;
};
