#pragma once
// SURVEYTOOLSFILE and SURVEYTOOLSVIEW: text files worked on without the
// point database.

// A text file rewritten from one layout into another: the kinds and
// details of both sides asked, the point filter's name patterns when the
// source filters, then the files; every line kept is listed as built and
// written without its trailing blanks, a delimited line longer than 255
// characters cut and the cut told. The file written replaces the chosen one
// whole, with the lines up to Escape; after a failed write the old file
// stays, told.
void surveyFileFormat();

// The first 25 lines of a text file listed under a column ruler, whole.
void surveyViewAscii();
