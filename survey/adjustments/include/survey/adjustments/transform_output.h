#pragma once
// What the point transformation commands share once their transformation is
// made: the comma-separated file of moved points, the status and Escape
// while they move, and the walk over the points a filter passes.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "database/points/survey_coord.h"

class AtomicFile;
struct NAMEFILT;

// The moved points' file: chosen by the user, written whole or not at all,
// and in place once the points are written.
class TransformPointFile {
public:
    TransformPointFile();
    ~TransformPointFile();
    // False when the choice is cancelled or the file cannot be made (told).
    bool Choose();
    FILE* Stream() const { return m_stream; }
    // What was written replaces the chosen file; told when it could not.
    void Commit();

private:
    void Tell(const char* what) const;

    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
    FILE* m_stream = nullptr;
};

// "Transforming points (Esc to cancel)" in the status bar.
void surveyShowTransforming();
// An empty line to the report and the status cleared.
void surveyEndTransforming();
// Whether Escape was pressed during the command (remembered once seen).
bool surveyTransformEscaped();
// The points the filter passes, numbered 1, 2, 3 ... in the order the walk
// meets them: each with its number and the numbers of the points its lines
// reach (0 where none); stops after a point when Escape is pressed.
using TransformPointVisit = std::function<void(const SURVCOORD&, unsigned number, const unsigned (&lines)[kOwnLines])>;
void surveyTransformNumberedPoints(NAMEFILT& filter, const TransformPointVisit& visit);
