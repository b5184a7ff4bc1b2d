#pragma once
// SURVEYIMPORTMODELMAKER: a ModelMaker model file's points added to the
// destination surface and every edge of its triangles made a plain line
// between its points, so that the model's triangulation comes with them.
// In the import frame: the file, "ModelMaker TOT Import" (the constants),
// the destination surface, the scan and rescale, then the points pass (with
// progress and Escape) and the triangles pass. The table from the file's
// point numbers to the points added lives in a reference map on disk.
void surveyImportModelMaker();
