#pragma once
// SURVEYIMPORTBLK: the point files of the older terrain product (Quorvale
// 4.3 and 5, "blk") into the point database. Every record becomes a point
// on the surface the file gives it, moved by the constants typed; the
// records' links become plain lines once every point is in.

void surveyImportBLK();
