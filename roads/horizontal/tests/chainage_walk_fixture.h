#pragma once
// The alignment tests' fixture with a report window for the walk's lines,
// the walk's settings and state started afresh, and the road's chainage
// index read back.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "hor_alignment_fixture.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/walk_state.h"
#include "output/output_wnd.h"
#include "shell/module_resets.h"
#include "shell/walk_settings.h"

// A report line of a centre-line listing: a key point's "chainage Y X
// name" or an interval point's "name Y X".
struct ListedPoint {
    std::string name;
    double chainage = 0.0;
    double y = 0.0;
    double x = 0.0;
};

class ChainageWalkTest : public HorAlignmentTerrainTest {
protected:
    void SetUp() override {
        HorAlignmentTerrainTest::SetUp();
        // Long listings kept whole.
        coreSetDefault("Report", "MaxLines", "100000");
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        roadWalkSettings() = WalkSettings{};
        horWalk() = HorWalkState{};
        horState().escape = 0;
        horState().operation = kHorCoordinate;
    }
    void TearDown() override {
        dbfRoadClose();
        HorAlignmentTerrainTest::TearDown();
        m_report.reset();
    }
    // The PI rows ("name,radius,in,out,y,x,number,offset") stored and
    // computed, the road's section file open; the alignment.
    CHorAlignment* Computed(const std::string& rows, const std::string& more = "") {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n" + more + "[HorizontalAlignment]\n" + rows);
        dbfLoadChgEquations();
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        if (!alignment)
            return nullptr;
        InitHorizontalGlobals();
        horState().rowsRead = alignment->ReadAlignment();
        m_count = alignment->Compute(0);
        dbfRoadOpen();
        // A new alignment starts the horizontal state afresh.
        horState().operation = kHorCoordinate;
        return alignment;
    }
    std::vector<std::string> ReportLines() const {
        return tReportWindowLines(*m_report);
    }
    // The centre-line lines of the report (operation 3), headings skipped.
    std::vector<ListedPoint> Listed() const {
        std::vector<ListedPoint> points;
        for (const std::string& line : ReportLines()) {
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string word; in >> word;)
                words.push_back(word);
            if (words.size() < 3 || words.size() > 4 || words[0] == "Chainage" || words[0][0] == '=')
                continue;
            ListedPoint p;
            const bool key = words.size() == 4;
            p.name = key ? words[3] : words[0];
            p.chainage = std::stod(words[0]);
            p.y = std::stod(words[1]);
            p.x = std::stod(words[2]);
            points.push_back(p);
        }
        return points;
    }
    // Every record of the open chainage index, lowest first.
    static std::vector<CHGBASE> IndexRecords() {
        std::vector<CHGBASE> records;
        double chainage = kFirstChainage;
        for (unsigned at = dbfFindChainage(chainage, 1); at != 0; at = dbfNextChainage(chainage, 1)) {
            CHGBASE record{};
            dbfGrabChg(at, &record);
            records.push_back(record);
        }
        return records;
    }

    std::unique_ptr<COutputWnd> m_report;
    int m_count = 0;
};
