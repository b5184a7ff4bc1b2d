#pragma once
// The site of the benchmarks that run a section command over a long road:
// the tests' job and terrain with a report window of its own, and a road
// of evenly spaced chainages whose sections the benchmark stores.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "hor_alignment_fixture.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"

struct tRoadOfSectionsBench : HorAlignmentTerrainTest {
    void TestBody() override {}
    // The report window is named for the benchmark so its settings are its own.
    void Start(const char* reportName) {
        SetUp();
        coreSetDefaultInt(reportName, "MaxLines", 1 << 23);
        coreSetDefaultInt(reportName, "Warn", 0);
        report = std::make_unique<COutputWnd>(reportName, 0);
        initRoadAPI(m_frame.get(), m_cad.get(), report.get());
    }
    void Stop() {
        dbfKillCurrentClass();
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        report.reset();
        TearDown();
    }

    // The range "0,last" of a road of chainages spacing apart.
    static std::string Range(int chainages, double spacing) {
        return "0," + std::to_string(spacing * (chainages - 1));
    }

    // A new road 1 whose design holds the range and the lines given after
    // it, with chainages spacing apart, storeSections(chainage) storing each
    // one's sections; then made current as a command finds it, its work
    // file (which holds the sections just written) taken up.
    template <class StoreSections>
    void MakeRoad(int chainages, double spacing, const std::string& designAfterRange,
                  StoreSections&& storeSections) {
        std::vector<double> at;
        for (int i = 0; i < chainages; ++i)
            at.push_back(spacing * i);
        MakeRoadAt(Range(chainages, spacing), at, designAfterRange, storeSections);
    }

    // The same with the range text and the chainages given, in order.
    template <class StoreSections>
    void MakeRoadAt(const std::string& range, const std::vector<double>& chainages,
                    const std::string& designAfterRange, StoreSections&& storeSections) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Vazuv]\nRange=" + range + "\n" + designAfterRange);
        // The design's template index read afresh.
        dbfDestroyTemplList();
        if (dbfRoadOpen() != 1)
            std::abort();
        dbfRoadHoldWrites();
        for (const double c : chainages) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.x = 1000 + c;
            record.y = 5000;
            dbfStoreChg(at, &record);
            storeSections(c);
        }
        if (dbfRoadReleaseWrites() == 0)
            std::abort();
        dbfRoadClose();
        uiQueueAnswer(IDYES);
        dbfRoadInit(1, 0);
        uiClearAnswers();
    }

    std::unique_ptr<COutputWnd> report;
};
