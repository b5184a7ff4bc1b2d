#pragma once
// A road for the trench volumes: chainages whose ground (layer 1), hard
// (layer 2) and rock (layer 3) sections are level across at the levels
// given, each layer left out where its level is none; a report window; the
// pipe settings at their defaults with the hard layer 2, rock 3, trench 4.

#include <optional>
#include <string>
#include <vector>

#include "pipes/pipe_control.h"
#include "range_run_fixture.h"

struct tTrenchChainage {
    double chainage;
    std::optional<double> ground;
    std::optional<double> hard = std::nullopt;
    std::optional<double> rock = std::nullopt;
};

class tTrenchRoadTest : public tRoadReportTest {
protected:
    void MakeTrenchRoad(const std::vector<tTrenchChainage>& road) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double at = -1e6; dbfFindChainage(at, 1) != 0 && at != kNoChainage; at = -1e6)
            ASSERT_EQ(dbfDelChainage(at), 1);
        for (const tTrenchChainage& c : road) {
            ASSERT_NO_FATAL_FAILURE(tStoreChainage(c.chainage, 1000 + c.chainage, 2000));
            for (auto [layer, level] : {std::pair{short{1}, c.ground}, {short{2}, c.hard}, {short{3}, c.rock}})
                if (level) {
                    ASSERT_EQ(dbfStoreSect(c.chainage, layer, Level(c.chainage, *level).get()), 1);
                }
        }
        dbfRoadClose();
    }

    static std::unique_ptr<XSECTION> Level(double chainage, double level) {
        auto section = tEmptySection(chainage);
        for (double offset : {-20.0, 0.0, 20.0})
            dbfAddOffsetElevation(offset, level, 0, 0, section.get());
        return section;
    }

    static PIPE_NODE Node(const char* name, double chainage, double in, double out = 0, int type = 1) {
        return {name, chainage, in, type != 0 && out == 0 ? in : out, type};
    }

    std::vector<std::string> Lines() const { return tReportWindowLines(*m_report); }
    // The report's lines from the first that starts with the text, count
    // of them (fewer where the report ends).
    std::vector<std::string> LinesFrom(const std::string& start, std::size_t count) const {
        const std::vector<std::string> all = Lines();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].rfind(start, 0) == 0)
                return {all.begin() + static_cast<long>(i),
                        all.begin() + static_cast<long>(std::min(all.size(), i + count))};
        return {};
    }
    bool Reports(const std::string& line) const {
        for (const std::string& l : Lines())
            if (l == line)
                return true;
        return false;
    }
};
