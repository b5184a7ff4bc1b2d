#pragma once
// The chainage index of the current road's section file: its chainage
// records and the layer records of a layer listed over a range, one field
// set over a range, chainages switched on or off in steps, and layer fields
// copied from one layer to another, each listed in the report window.

void roadIndexListChainageRecords();
void roadIndexListSurfaceRecords();
void roadIndexSetSurfaceField();
void roadIndexTransferSurfaceFields();
void roadIndexSetChainageField();
void roadIndexBatchSwitch();
