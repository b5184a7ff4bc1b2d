#pragma once
// A project database of the test's points and lines, made and opened as the
// project commands do, and the triangulation command run on it with the
// settings given in the job's [Terrain] and the dialog answered OK.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "message_boxes.h"
#include "platform/ui/modal_answers.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"
#include "terrain/triangulate.h"

// A line of the database by its two ends, the smaller reference first.
using TriLine = std::pair<unsigned, unsigned>;

inline TriLine MakeTriLine(unsigned a, unsigned b) {
    return a < b ? TriLine{a, b} : TriLine{b, a};
}

struct TriSettings {
    int singlePass = 1;
    int retain = 0;
    double maxLength = 100000;
    int surface = 1;
};

class TriangulateTest : public DatabaseTest {
protected:
    // Survey coordinates of the site's corner; the test's points lie near it.
    static constexpr double kY = 1000;
    static constexpr double kX = 2000;

    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        uiQueueAnswer(IDOK, "type 1601 1200; type 1602 2200; type 1603 1000; press 1");
        ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        uiClearAnswers();
    }
    void TearDown() override {
        dbfSetErrorRedrawHook(nullptr);
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        DatabaseTest::TearDown();
    }

    // A point at (kY + dy, kX + dx), survey sense.
    unsigned Point(double dy, double dx, unsigned short surface = 1) {
        SURVCOORD rec;
        const std::string name = "P" + std::to_string(++m_named);
        dbfPackStruct(const_cast<char*>(name.c_str()), kY + dy, kX + dx, 10, surface, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1);
        return ref;
    }
    // Empties the database, for a test that runs the command on several sites.
    // One walk that removes as it goes: a walk begun again after each removal
    // would pass every emptied bucket again.
    static void RemoveAllPoints() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfRemCoord(ref)) {
        }
    }
    static void Feature(unsigned a, unsigned b) { EXPECT_EQ(dbfAddLine(a, b, 1, 0), 1); }
    static void Plain(unsigned a, unsigned b) { EXPECT_EQ(dbfAddLine(a, b, 0, 0), 1); }

    // Every line of the database, true for a feature line.
    static std::map<TriLine, bool> Lines() {
        std::map<TriLine, bool> lines;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (int slot = 0; slot < kOwnLines; ++slot)
                if (rec.lines[slot] != 0)
                    lines[MakeTriLine(ref, rec.lines[slot])] = (rec.features >> slot & 1) != 0;
        return lines;
    }
    static std::set<TriLine> PlainLines() {
        std::set<TriLine> plain;
        for (const auto& [line, feature] : Lines())
            if (!feature)
                plain.insert(line);
        return plain;
    }

    // The command with settings written to the job; further answers (the
    // failure box) are queued by the caller after this one's.
    static void Triangulate(const TriSettings& settings = {}, std::vector<int> answers = {}) {
        coreSetJobDefaultInt("Terrain", "BaseSurf", settings.surface);
        coreSetJobDefaultDouble("Terrain", "Search", settings.maxLength, 3);
        coreSetJobDefaultInt("Terrain", "TriRetain", settings.retain);
        coreSetJobDefaultInt("Terrain", "TriPass", settings.singlePass);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        for (int answer : answers)
            uiQueueAnswer(answer);
        terrainSuperTriangulate();
    }

    static std::vector<ModalRecord> Boxes(const std::string& caption) {
        return MessageBoxesCaptioned(caption);
    }

    int m_named = 0;
};
