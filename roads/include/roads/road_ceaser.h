#pragma once
// The road's exchange with the road design program Ceaser: its design file
// taken as a road's design data, and the current road written as Ceaser's
// ten tables.

// ROADIMPORTCEASER: a Ceaser design file (".des") chosen and copied, byte
// for byte, over the design file of the road chosen for it.
void ImportCeaser();
// ROADEXPORTCEASER: the current road's layer chosen and its tables written
// beside the project's road files.
void ExportCeaser();
