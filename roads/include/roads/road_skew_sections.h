#pragma once
// Skew sections, cross sections whose line is turned from the square to the
// alignment: inserted into the chainage index, given their ground from the
// terrain along the turned line, then their vertical levels, edge levels
// and template, and opened in the section editor.

// ROADINDEXGRAPHICALINSERT: at positions indicated on the drawing, with a
// typed skew angle or along a line indicated through two points.
void roadInsertSkewSection();
// ROADINDEXINSERTFROMPIPES: wherever a pipe of a chosen pipe database
// crosses the alignment, skewed along the pipe.
void roadInsertSkewSectionsFromPipes();
