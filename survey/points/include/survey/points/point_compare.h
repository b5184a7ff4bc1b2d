#pragma once
// SURVEYSCREEN: lists the points of the project's point database that have
// a neighbour within a plan distance (and, when asked, within a height
// difference), each examined point with the first such neighbour. Only the
// marks of the points listed are written to the database.

void surveyPointCompare();
