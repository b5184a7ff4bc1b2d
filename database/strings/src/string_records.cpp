/*
 * Turns the strings file's headers into byte images and back, and sets up a blank string header.
 * Each field has a fixed byte offset, so the stored layout does not depend on how the structs are
 * padded in memory. The encode and decode functions of a header must agree on these offsets, and
 * the caller's image must hold kStrFileHeaderSize or kStrHeaderSize bytes.
 */
#include "database/strings/string_records.h"

#include <cstring>

#include "cad/store/byte_io.h"
#include "database/strings/strings_file.h"

namespace {

constexpr std::size_t kNameSize = 32;

static_assert(1 + 2 + 2 + 2 + 4 + 1 == kStrFileHeaderSize);
// The terms follow the order of the fields: 64 + 8 + 2 + 3 + 128 + 16 + 1 = 222, so the last
// offset used below is 221.
static_assert(2 * kNameSize + 8 + 2 + 3 + 4 * kNameSize + 4 * 4 + 1 == kStrHeaderSize);
static_assert(4 * 8 + 4 * 4 + 8 + 1 + 1 + 4 + 8 + 4 == kVertexRecordSize);
// 222 header bytes and 50 vertex records of 74 bytes make 3922.
static_assert(kStrBlockSize == 3922);

// A name field is used as a C string: one without its terminator (a damaged
// file) loses its last byte, while the bytes after a terminator stay as read.
void decodeName(const unsigned char* image, char (&name)[kNameSize]) {
    std::memcpy(name, image, kNameSize);
    if (std::memchr(name, '\0', kNameSize) == nullptr)
        name[kNameSize - 1] = '\0';
}

}  // namespace

void dbfEncodeFileHeader(const STR_FILEHEADER& header, unsigned char* image) {
    image[0] = header.state;
    cadPut(image, 1, header.version);
    cadPut(image, 3, header.blocks);
    cadPut(image, 5, header.surface);
    cadPut(image, 7, header.crdInterval);
    image[11] = header.closed;
}

void dbfDecodeFileHeader(const unsigned char* image, STR_FILEHEADER& header) {
    header.state = image[0];
    header.version = cadGet<std::int16_t>(image, 1);
    header.blocks = cadGet<std::int16_t>(image, 3);
    header.surface = cadGet<std::uint16_t>(image, 5);
    header.crdInterval = cadGet<float>(image, 7);
    header.closed = image[11];
}

// Names go out as full 32-byte fields, including whatever follows the terminator.
void dbfEncodeStrHeader(const STR_HEADER& header, unsigned char* image) {
    std::memcpy(image, header.name, kNameSize);
    std::memcpy(image + 32, header.text, kNameSize);
    std::memcpy(image + 64, header.type, sizeof header.type);
    cadPut(image, 72, header.count);
    image[74] = header.carried1;
    image[75] = header.carried2;
    image[76] = header.master;
    std::memcpy(image + 77, header.child1, kNameSize);
    std::memcpy(image + 109, header.child2, kNameSize);
    std::memcpy(image + 141, header.previous, kNameSize);
    std::memcpy(image + 173, header.next, kNameSize);
    cadPut(image, 205, header.minX);
    cadPut(image, 209, header.minY);
    cadPut(image, 213, header.maxX);
    cadPut(image, 217, header.maxY);
    image[221] = header.selected;
}

void dbfDecodeStrHeader(const unsigned char* image, STR_HEADER& header) {
    decodeName(image, header.name);
    // text and type are copied as they are, with no terminator added, so reading them needs a
    // length limit.
    std::memcpy(header.text, image + 32, kNameSize);
    std::memcpy(header.type, image + 64, sizeof header.type);
    header.count = cadGet<std::int16_t>(image, 72);
    header.carried1 = image[74];
    header.carried2 = image[75];
    header.master = image[76];
    decodeName(image + 77, header.child1);
    decodeName(image + 109, header.child2);
    decodeName(image + 141, header.previous);
    decodeName(image + 173, header.next);
    header.minX = cadGet<std::int32_t>(image, 205);
    header.minY = cadGet<std::int32_t>(image, 209);
    header.maxX = cadGet<std::int32_t>(image, 213);
    header.maxY = cadGet<std::int32_t>(image, 217);
    header.selected = image[221];
}

void dbfInitHeader(STR_HEADER& header) {
    std::memset(&header, 0, sizeof header);
    // Copies just the four letters; the zeros from memset end the string, so the memset has to
    // come first.
    std::memcpy(header.type, "LINE", 4);
    header.master = 1;
    // The zeros left by memset would describe a real box at the origin, so the extents get the
    // empty markers instead.
    header.minX = kEmptyExtentMin;
    header.minY = kEmptyExtentMin;
    header.maxX = kEmptyExtentMax;
    header.maxY = kEmptyExtentMax;
}
