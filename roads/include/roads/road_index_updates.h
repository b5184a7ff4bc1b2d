#pragma once
// The index commands that change the current road's section file in bulk:
// batter slopes extracted from the sections into the layer records and
// adjusted over a range; chainages inserted and deleted one typed chainage
// at a time, or in batches over a range (new chainages given a level
// interpolated from a layer when asked). Each lists what it did in the
// report window.

void roadIndexBatterExtraction();
void roadIndexBatterAdjustment();
void roadIndexDeleteChainage();
void roadIndexInsertChainage();
void roadIndexBatchInsert();
void roadIndexBatchDelete();
