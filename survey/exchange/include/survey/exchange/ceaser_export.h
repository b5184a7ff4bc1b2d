#pragma once
// SURVEYEXPORTCEASER: the triangulated terrain of one surface, as far as the
// terrain view shows it, as a Ceaser ASCII TIN file, one line per triangle
// (ceaser_triangles.h). The triangles are the faces the lines between the
// points close: the surface's perimeter is traced first from the leftmost
// point in view and its links are marked as handled, so that the outside is
// never traced (in a view of part of the terrain that point may lie inside
// it, and what was traced there is a face, left to be written); then every
// unhandled link of each point of the surface in the view leads to a face,
// whose links are marked (link_marks.h), so that each face is written once.
// Each triangle is painted into the CAD window as it is written. The file
// replaces the chosen one whole at the end, holding the triangles written up
// to Escape or a failure to trace; after a failed write the old file stays.

#include <cstdio>

enum class CeaserEnd {
    kCompleted,
    // Escape, No to going on past a face that could not be traced, or no
    // perimeter found: the triangles so far are kept.
    kCancelled,
    // A write failed (told): nothing is kept.
    kWriteFailed,
};

// The export of the exchange state's Ceaser settings onto file.
CeaserEnd surveyWriteCeaserTin(FILE* file);

void surveyExportCeaser();
