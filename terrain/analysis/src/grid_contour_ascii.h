#pragma once
// The grid exports apart from the report window.

// Where an export lists what it writes: the heading (its title and rule),
// each line and the end, and the message for a project without a grid file.
// Any may be none.
struct GridAsciiListing {
    void (*start)(const char* title, const char* rule) = nullptr;
    void (*line)(const char* text) = nullptr;
    void (*end)() = nullptr;
    void (*noGrid)() = nullptr;
};

// terrainGridToAscii and terrainDatumContourToAscii, listing through listing.
void terrainGridToAscii(const GridAsciiListing& listing);
void terrainDatumContourToAscii(const GridAsciiListing& listing);
