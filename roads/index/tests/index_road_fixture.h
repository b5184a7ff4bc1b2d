#pragma once
// A real road for the index commands: eleven chainages 0 to 100 (10 apart)
// with layer records on two layers, the one at 50 switched off, key-point
// labels at 0 and 100, a skew at 60; layer 1 has no record at 30. Its design
// file names two templates, the second 12 characters long. The report
// window the commands list into, and the index released after each test.

#include <cstdint>
#include <string>
#include <vector>

#include "database/points/database_app.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "index/chainage_index.h"
#include "section_road_fixture.h"

// One point at the centre line, so the layer has a section.
inline XSECTION tIndexOnePoint(double level) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.points[s.count++] = {0.0, level, 0.0, 0};
    return s;
}

class tIndexRoadTest : public tSectionRoadTest {
protected:
    static constexpr double kSkewedChainage = 60.0;

    void SetUp() override {
        tSectionRoadTest::SetUp();
        m_saved = chainageIndexSettings();
        std::vector<tSectionRoadStation> stations;
        for (int c = 0; c <= 100; c += 10)
            stations.push_back({double(c), c == 30 ? XSECTION{} : tIndexOnePoint(100 + c / 10.0),
                                tIndexOnePoint(99 + c / 10.0), c == 50});
        MakeSectionRoad(stations);
        WriteDesign(1, "[Vazuv]\nRange=0,100\nHorStartIndex=0\n[TemplateIndex]\n1,,Urban\n2,,Carriageway2\n");
        dbfDestroyTemplList();
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (int c = 0; c <= 100; c += 10)
            DesignLayers(c);
        dbfRoadClose();
        uiClearAnswers();
    }
    void TearDown() override {
        dbfKillCurrentClass();
        chainageIndexSettings() = m_saved;
        dbfDestroyTemplList();
        for (const char* key : {"WorkSurf", "BaseSurf", "Interval"})
            coreDeleteJobItem("Vazuv", key);
        tSectionRoadTest::TearDown();
    }

    // Layer 1: template 1, batters, slopes and offsets that tell the chainage
    // and the field apart; layer 2: template 2, other values.
    static void DesignLayers(int c) {
        double at = c;
        const unsigned number = dbfFindChainage(at, 1);
        ASSERT_NE(number, 0u);
        CHGBASE chainage{};
        ASSERT_EQ(dbfGrabChg(number, &chainage), 1);
        if (c == 0 || c == 100) {
            chainage.labelKind = c == 0 ? 1 : 4;
            chainage.keyPoint = 1;
        }
        chainage.skew = c == kSkewedChainage ? 5 : 0;
        ASSERT_EQ(dbfStoreChg(number, &chainage), 1);
        for (short layer : {short(1), short(2)}) {
            if (layer == 1 && c == 30)
                continue;
            LAYBASE r{};
            ASSERT_EQ(dbfGrabLayer(at, layer, &r), 1);
            const float base = layer == 1 ? 1.0f : 3.0f;
            r.areaIndicator = static_cast<std::int16_t>(layer);
            r.templateNumber = layer;
            r.userCode = static_cast<std::int16_t>(c + layer);
            r.batterFlag = 1;
            for (int side = 0; side < 4; ++side) {
                r.batterSlopes[side] = base + side * 0.5f;
                r.minBatterOffsets[side] = base + side + 0.25f;
            }
            ASSERT_EQ(dbfStoreLayer(at, layer, &r), 1);
        }
    }

    // The records as they stand on disk, the road opened for the look.
    static CHGBASE Chainage(double c) {
        EXPECT_EQ(dbfRoadOpen(), 1);
        double at = c;
        CHGBASE record{};
        EXPECT_EQ(dbfGrabChg(dbfFindChainage(at, 1), &record), 1);
        EXPECT_DOUBLE_EQ(at, c);
        return record;
    }
    static LAYBASE Layer(double c, short layer) {
        EXPECT_EQ(dbfRoadOpen(), 1);
        double at = c;
        dbfFindChainage(at, 1);
        LAYBASE record{};
        EXPECT_EQ(dbfGrabLayer(at, layer, &record), 1);
        return record;
    }

    // The report's rows: the lines after the heading's closing blank line,
    // without the report's closing blank line.
    std::vector<std::string> Rows(std::size_t headingLines) const {
        const std::vector<std::string> lines = Report();
        if (lines.size() < headingLines + 1)
            return {};
        return {lines.begin() + static_cast<std::ptrdiff_t>(headingLines), lines.end() - 1};
    }
    // The chainages the rows list, read from their first field.
    std::vector<double> RowChainages(std::size_t headingLines) const {
        std::vector<double> chainages;
        for (const std::string& row : Rows(headingLines))
            chainages.push_back(std::stod(row));
        return chainages;
    }

    static std::string Range(double start, double stop) {
        return "type 1019 " + std::to_string(start) + "; type 1020 " + std::to_string(stop);
    }

private:
    ChainageIndexSettings m_saved;
};

// The heading lines of the two listings, through their closing blank line.
inline constexpr std::size_t kChainageHeading = 5;
inline constexpr std::size_t kSurfaceHeading = 7;
