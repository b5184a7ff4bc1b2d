#pragma once
// Edge levels on a real road: the edge control made on a design file, the
// road's section file holding the chainages with their vertical alignment
// levels in layer 128, a report window for the listing, and what the run
// stored read back.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/road/section_file.h"
#include "edge_control_fixture.h"
#include "edges/edge_levels.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

class EdgeLevelsTest : public EdgeControlTest {
protected:
    using Points = std::vector<std::pair<double, double>>;
    struct Stored {
        double offset;
        double level;
        int code;
    };

    void SetUp() override {
        EdgeControlTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        roadModules().edge.levelLayer = 2;
        roadModules().edge.layerWorkDepth = 0.0;
    }
    void TearDown() override {
        edgeSetLevelListing(nullptr);
        coreDeleteJobItem("KerbFiles", "SubtractKerbs");
        EdgeControlTest::TearDown();
        m_report.reset();
    }

    // The chainages in the road's section file, each with the layer 128
    // points (offset, level) given for it (none when the list is short).
    static void MakeSections(const std::vector<double>& chainages, const std::vector<Points>& alignment) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (std::size_t i = 0; i < chainages.size(); ++i) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(chainages[i], &record), 0u) << chainages[i];
            if (i >= alignment.size() || alignment[i].empty())
                continue;
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->chainage = chainages[i];
            for (const auto& [offset, level] : alignment[i])
                ASSERT_EQ(dbfAddOffsetElevation(offset, level, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(chainages[i], 128, section.get()), 1);
        }
        dbfRoadClose();
    }
    // The section of a layer at the chainage as the run left it; the road's
    // section file is opened (again) for the look and left open.
    static std::vector<Stored> SectionAt(double chainage, short layer) {
        std::vector<Stored> points;
        if (!dbfRoadOpen())
            return points;
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        section->count = 0;
        double found = chainage;
        if (dbfFindChainage(found, 1) != 0 && found == dbfRoundChg(chainage) &&
            dbfGrabSect(chainage, layer, section.get()))
            for (int i = 0; i < section->count; ++i)
                points.push_back({section->points[i].offset, section->points[i].elevation, section->points[i].code});
        return points;
    }
    // The layer record's image bytes as the section file keeps them.
    static std::vector<unsigned char> LayerImage(double chainage, short layer) {
        std::vector<unsigned char> image(568, 0);
        LAYBASE record{};
        double found = chainage;
        if (dbfFindChainage(found, 1) != 0 && dbfGrabLayer(chainage, layer, &record))
            dbfEncodeLayBase(record, image.data());
        return image;
    }
    static int Word(const std::vector<unsigned char>& image, int at) {
        return static_cast<std::int16_t>(image[at] | (image[at + 1] << 8));
    }
    std::vector<std::string> ReportLines() const {
        return tReportWindowLines(*m_report);
    }

    std::unique_ptr<COutputWnd> m_report;
};
