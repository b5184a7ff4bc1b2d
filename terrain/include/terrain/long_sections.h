#pragma once
// The ground long section commands (TERRAINLONGEXTRACT along named points or
// the road's chainages, TERRAINLONGFAST along picked positions,
// TERRAINLONGSTRING and TERRAINLONGSTRINGCHG along a line chain of the terrain
// model) and the worker the string command STRINGSLONGEXTRACT hands over to
// once its own checks have passed, which turns a line chain into a terrain
// string. Each needs an open terrain database and leaves any road function
// running only when the user agrees.

void terrainLongSectionExtract();
void terrainLongSectionFast();
void terrainLongSectionString();
void terrainLongSectionStringChainage();
void stringsLongExtractBegin();
