#pragma once
// A random survey for the triangulation benchmarks: points scattered over a
// square site near 10^6 at one point a square metre, feature lines between
// points of disjoint cells of the site, and the order in which a point
// database laid out for the site hands the points out.

#include <vector>

// A point in the mesh's order: east is the database's y, north its x.
struct tSurveyPoint {
    double east = 0;
    double north = 0;
};

// A feature line between two points of the survey (indices into its points),
// owned by the first.
struct tFeatureLine {
    int from = 0;
    int to = 0;
};

struct tSurvey {
    std::vector<tSurveyPoint> points;  // in the order they were added to the database
    std::vector<tFeatureLine> lines;
    double west = 0;
    double south = 0;
    double side = 0;  // metres
};

// points scattered at random, lines of about 3 m each in its own cell of a
// grid over the site, so that no two cross or share an end.
tSurvey MakeSurvey(int points, int lines, unsigned seed);

// The point database the site is made with (the "Database Dimensions" of a
// new database): centred on the site, its diameter the site's side.
struct tSiteLayout {
    double centreY = 0;
    double centreX = 0;
    double diameter = 0;
};
tSiteLayout SiteLayoutOf(const tSurvey& survey);

// The survey's point indices in the order a walk of the whole database gives
// them: blocks in ascending number, each block's points in the order they
// were added.
std::vector<int> DatabaseWalkOrder(const tSurvey& survey);
