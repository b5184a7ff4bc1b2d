#pragma once
// Drawings exchanged with DXF and DWG files, the wizards switched off (tests
// of their own run them): files written by ezdxf, and the drawing exported.

#include <cstdlib>
#include <fstream>
#include <string>

#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_export.h"
#include "cad/store/hatch_table.h"
#include "cad/store/record_stream.h"
#include "drg_fixture.h"
#include "dwg_test_support.h"
#include "platform/ui/modal_answers.h"
#include "../../../testing/missing_tools.h"

class ExchangeTest : public DrgTest {
protected:
    void SetUp() override {
        DrgTest::SetUp();
        cadSystemSettings().EnableDwgWizard = 0;
    }
    void TearDown() override {
        cadSystemSettings().EnableDwgWizard = 1;
        uiClearAnswers();
        DrgTest::TearDown();
    }
    // A DXF file made by the ezdxf statements given (doc and msp are set up).
    std::string Write(const std::string& name, const std::string& statements,
                      const std::string& version = "R2000") {
        const std::string script = PathOf(name + ".py"), path = PathOf(name + ".dxf");
        std::ofstream(script) << "import ezdxf\ndoc = ezdxf.new('" << version << "')\nmsp = doc.modelspace()\n"
                              << statements << "\ndoc.saveas(r'" << path << "')\n";
        EXPECT_EQ(std::system(("/usr/bin/python3 '" + script + "'").c_str()), 0) << statements;
        return path;
    }
    // The drawing exported to the test folder under that name, the closing message answered.
    std::string Export(const std::string& name) {
        const std::string path = PathOf(name);
        uiQueueAnswer(IDOK);  // the closing message
        EXPECT_EQ(cadExportDwg(Engine(), path), 0);
        uiClearAnswers();
        return path;
    }
    // Every element of the drawing's objects in turn.
    template <class F>
    void ForEachElement(F&& f) {
        tPatternWalk walk;
        walk.data = &f;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    (*static_cast<F*>(w->data))(e);
                    return true;
                });
            },
            &walk);
    }
    int Count(int type) {
        int n = 0;
        ForEachElement([&](std::uint8_t* e) { n += cadRecordType(e) == type; });
        return n;
    }
};

// The same with ezdxf (skipped without it) and the hatch patterns the
// program ships (ANSI31 among them) loaded.
class ShippedHatchesTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (!dwgtest::HaveEzdxf())
            TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";
        cadLoadHatchTable(std::string(TV_SOURCE_DIR) + "/data/Vellmora Software/Users/Guest");
        ASSERT_NE(cadHatchTable(), nullptr);
    }
    void TearDown() override {
        cadFreeHatchTable();
        ExchangeTest::TearDown();
    }
};
