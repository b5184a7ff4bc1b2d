/*
 * Writes a survey's points and then its lines into the point database, and reads back the order in
 * which a database walk meets the points. The refs link the two steps: refs[i] belongs to survey
 * point i, and WalkedOrder maps refs back to those indices.
 */
#include "survey_database.h"

#include <cstdio>
#include <unordered_map>

#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"

// A plane rising 1 cm a metre eastwards: 250 m east of survey.west gives 102.5.
double SurveyHeight(const tSurvey& survey, double east) {
    return 100.0 + 0.01 * (east - survey.west);
}

std::vector<unsigned> AddSurveyToDatabase(const tSurvey& survey) {
    std::vector<unsigned> refs(survey.points.size());
    const int previous = dbfSafeBucketChangeMode(0);  // as bulk additions run
    SURVCOORD rec{};
    char name[17];
    for (std::size_t i = 0; i < survey.points.size(); ++i) {
        const tSurveyPoint& p = survey.points[i];
        std::snprintf(name, sizeof name, "P%d", static_cast<int>(i + 1));
        dbfPackStruct(name, p.east, p.north, SurveyHeight(survey, p.east), 1, rec);
        dbfAddCoord(rec, refs[i]);
    }
    // Lines name their ends by point index, so every point needs its ref first.
    for (const tFeatureLine& line : survey.lines)
        dbfAddLine(refs[static_cast<std::size_t>(line.from)], refs[static_cast<std::size_t>(line.to)], 1, 0);
    dbfSafeBucketChangeMode(previous);
    return refs;
}

std::vector<int> WalkedOrder(const std::vector<unsigned>& refs) {
    std::unordered_map<unsigned, int> index;
    for (std::size_t i = 0; i < refs.size(); ++i)
        index.emplace(refs[i], static_cast<int>(i));
    std::vector<int> order;
    SURVCOORD rec;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        order.push_back(index.at(ref));
    return order;
}
