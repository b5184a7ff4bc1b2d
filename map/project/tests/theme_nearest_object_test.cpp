// The object nearest to a point over a project's visible themes against
// shapely's nearest geometry (each theme read independently, gindex's
// script), the theme chooser answering when several themes offer one.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "gindex_nearest_script.h"
#include "gindex_random_objects.h"
#include "map/project/theme_list_walk.h"
#include "map/themes/legend.h"
#include "platform/ui/modal_answers.h"

namespace {

// Asks FindNearestObject about 120 points and holds the answers against shapely's. SetUp loads and
// indexes three themes of random objects and then makes the points, which need the open project
// for their map coordinates. Shapely() gives each theme's own nearest object per point;
// CheckPoints works out from those offers which themes compete, queues the chooser's answer where
// more than one does, and compares. Points and offers share one index, so entry i of a theme's
// offers belongs to m_points[i].
constexpr const char* kThemeNames[] = {"Zones", "Roads", "Wells"};

// Each theme's nearest object to a point, as shapely has it; id -1 for none.
struct tOffer {
    int id = -1;
    double distance = 0;
};

class FindNearestObject : public GindexTest {
protected:
    void SetUp() override {
        GindexTest::SetUp();
        const CadRect area{17.2, -34.6, 19.9, -32.1};
        std::string sql;
        unsigned seed = 7;
        for (const char* name : kThemeNames) {
            // Seeds 18, 29 and 40 in turn, so the themes hold different objects.
            m_objects[name] = RandomObjects(seed += 11, 45, area);
            const std::string coords = std::string(name) + " Coords", attributes = std::string(name) + " Attributes";
            sql += CoordTable(coords) + "CREATE TABLE [" + attributes + "] (GG_ID LONG);" +
                   ThemeRow(name, name == std::string("Wells") ? 0 : name == std::string("Roads") ? 1 : 2, coords,
                            attributes) +
                   Rows(m_objects[name], coords);
        }
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        Index().Reindex();
        MakePoints(area);
    }

    // Points near vertices of any theme's objects, over the area and beyond it.
    void MakePoints(const CadRect& area) {
        m_pointInput.precision(17);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> unit(0, 1);
        for (int i = 0; i < 120; ++i) {
            double lon, lat;
            if (i % 2 == 0) {
                // Even i modulo 3 runs 0, 2, 1, so the 60 points near vertices fall 20 to each
                // theme.
                const std::vector<tMapObject>& objects = m_objects[kThemeNames[i % 3]];
                const tMapObject& o = objects[random() % objects.size()];
                const auto& v = o.rows[random() % o.rows.size()];
                lon = v.first + (unit(random) - 0.5) * 0.01;
                lat = v.second + (unit(random) - 0.5) * 0.01;
            } else {
                // The factor runs from -0.3 to 1.3, which puts points up to 0.3 of the area's
                // width or height outside it, where a theme may have nothing to offer.
                lon = area.left + area.Width() * (0.5 + 1.6 * (unit(random) - 0.5));
                lat = area.bottom + area.Height() * (0.5 + 1.6 * (unit(random) - 0.5));
            }
            _CadPt p;
            mapGetDatabase()->MapFromLonLat(lon, lat, p.x, p.y);
            // shapely gets the longitude and latitude of the map point itself, not the pair it was
            // made from, so rounding in the conversion does not set the two sides apart.
            double backLon, backLat;
            mapGetDatabase()->MapToLonLat(p.x, p.y, backLon, backLat);
            m_points.push_back(p);
            m_pointInput << "P " << backLon << " " << backLat << " " << p.x << " " << p.y << "\n";
        }
    }

    // Per theme, per point, shapely's answer.
    std::map<std::string, std::vector<tOffer>> Shapely() {
        std::map<std::string, std::vector<tOffer>> offers;
        for (const char* name : kThemeNames) {
            std::ostringstream input;
            input.precision(17);
            // The theme's objects come first, then the same P lines for each theme; one answer
            // line per point keeps the offers in step with m_points.
            input << GridInput(m_objects[name], true) << m_pointInput.str();
            const std::vector<std::string> lines = Python(std::string(kGridPython) + kNearestScript, input.str());
            EXPECT_EQ(lines.size(), m_points.size());
            for (const std::string& line : lines) {
                std::istringstream values(line);
                tOffer offer;
                values >> offer.id >> offer.distance;
                offers[name].push_back(offer);
            }
        }
        return offers;
    }

    static bool ChooserShown() {
        for (const ModalRecord& record : uiModalRecords())
            if (record.caption == "Select Theme")
                return true;
        return false;
    }

    // Every point asked with the themes shown as they are: one offer taken
    // as it is, of several the user takes the farthest.
    void CheckPoints(const std::map<std::string, std::vector<tOffer>>& offers, int& none, int& one, int& several) {
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            SCOPED_TRACE(i);
            std::vector<std::string> candidates;
            for (CTheme* theme : mapThemesOf(*mapGetDatabase()->m_ThemeList))
                if (theme->IsVisible() != 0 && offers.at(theme->Name)[i].id >= 0)
                    candidates.push_back(theme->Name);
            // Starts at the first candidate in list order and moves only on a strictly greater
            // distance: offers at 3, 8 and 5 expect the one at 8. Taking the farthest shows that
            // the user's choice is returned, not the nearest object.
            std::string expected = candidates.empty() ? "" : candidates.front();
            for (const std::string& name : candidates)
                if (offers.at(name)[i].distance > offers.at(expected)[i].distance)
                    expected = name;
            // An answer is queued only where the chooser is expected; a leftover from the point
            // before must not reach this one.
            uiClearAnswers();
            if (candidates.size() > 1)
                uiQueueAnswer(IDOK, "select 3031 " + expected);
            // Marker values that no real offer has, so an output left alone can be told from one
            // that was written.
            std::string theme = "unset";
            int id = -7;
            double distance = -7;
            const int found = mapGetDatabase()->FindNearestObject(m_points[i].x, m_points[i].y, theme, id, distance);
            EXPECT_EQ(ChooserShown(), candidates.size() > 1);
            if (candidates.empty()) {
                ++none;
                EXPECT_EQ(found, 0);
                EXPECT_EQ(theme, "unset");
                continue;
            }
            ++(candidates.size() == 1 ? one : several);
            EXPECT_EQ(found, 1);
            EXPECT_EQ(theme, expected);
            EXPECT_EQ(id, offers.at(expected)[i].id);
            EXPECT_NEAR(distance, offers.at(expected)[i].distance, 1e-6);
        }
    }

    std::map<std::string, std::vector<tMapObject>> m_objects;
    std::vector<_CadPt> m_points;
    std::ostringstream m_pointInput;
};

TEST_F(FindNearestObject, OneOfferIsTakenAndOfSeveralTheUsersChoiceNotTheNearest) {
    const auto offers = Shapely();
    int none = 0, one = 0, several = 0;
    CheckPoints(offers, none, one, several);
    // Each kind of point has to turn up at least once, or its branch in CheckPoints would go
    // untested while the test passed.
    EXPECT_GT(none, 0);
    EXPECT_GT(one, 0);
    EXPECT_GT(several, 0);
}

TEST_F(FindNearestObject, AHiddenThemeIsNotAsked) {
    const auto offers = Shapely();
    // The offers still hold Roads; CheckPoints drops it through IsVisible, so a point where only
    // Roads has an offer must now find nothing.
    mapGetDatabase()->GetThemeByName("Roads")->Legend->Visible = 0;
    int none = 0, one = 0, several = 0;
    CheckPoints(offers, none, one, several);
    EXPECT_GT(one, 0);
    EXPECT_GT(several, 0);
}

TEST_F(FindNearestObject, CancellingTheChooserFindsNothing) {
    const auto offers = Shapely();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        int offering = 0;
        for (const auto& [name, perPoint] : offers)
            offering += perPoint[i].id >= 0 ? 1 : 0;
        if (offering < 2)
            continue;
        uiClearAnswers();
        // The answer names a theme and still cancels, so the selection must not count.
        uiQueueAnswer(IDCANCEL, "select 3031 Wells");
        std::string theme = "unset";
        int id = -7;
        double distance = -7;
        EXPECT_EQ(mapGetDatabase()->FindNearestObject(m_points[i].x, m_points[i].y, theme, id, distance), 0);
        EXPECT_EQ(id, -7);
        EXPECT_EQ(distance, -7);
        // One point with two or more offers is enough; reaching the end of the loop means none was
        // met.
        return;
    }
    FAIL() << "no point where several themes offer an object";
}

}  // namespace
