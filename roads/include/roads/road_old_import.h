#pragma once
// ROADIMPORTRD: a road of the older Quorvale product (its binary road file
// "r??" and its design file beside it) converted into the current road.

// With a terrain open and no other road function running: the old road
// file asked for, the constants, the current road's sections rebuilt from
// the old file's chainages, and its design file rewritten from the old one.
void roadImportRD();
