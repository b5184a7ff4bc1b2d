/*
 * Copies a string's vertices, steps between them on their list and turns them into and out of the
 * packed record kept in a strings file. Both constructors and the assignment go through
 * CopyVertex, which takes the values but no list links. Encode and Decode mirror each other offset
 * by offset, so a change to one needs the same change in the other.
 */
#include "database/strings/string_records.h"

#include "cad/store/byte_io.h"

// The pointer is dereferenced unchecked, so it must not be null.
CVertexEle::CVertexEle(const CVertexEle* other) {
    CopyVertex(*other);
}

// A copy is on no list, whatever list the original is on.
CVertexEle::CVertexEle(const CVertexEle& other) : UI_ELEMENT() {
    CopyVertex(other);
}

// The vertex keeps its place on its own list, even when the chainage it takes on differs.
CVertexEle& CVertexEle::operator=(const CVertexEle& other) {
    CopyVertex(other);
    return *this;
}

CVertexEle::~CVertexEle() = default;

void CVertexEle::CopyVertex(const CVertexEle& other) {
    m_chainage = other.m_chainage;
    m_x = other.m_x;
    m_y = other.m_y;
    m_z = other.m_z;
    m_offset = other.m_offset;
    m_heightChange = other.m_heightChange;
    m_grade = other.m_grade;
    m_grade2 = other.m_grade2;
    m_carried = other.m_carried;
    m_code = other.m_code;
    m_gap = other.m_gap;
    m_pointRef = other.m_pointRef;
    m_vertexRef = other.m_vertexRef;
    m_angle = other.m_angle;
    m_sectionBreak = other.m_sectionBreak;
    m_active = other.m_active;
}

// With all false, inactive vertices are passed over; null comes back at the list's end.
CVertexEle* CVertexEle::Next(bool all) const {
    auto* next = static_cast<CVertexEle*>(UI_ELEMENT::Next());
    while (!all && next != nullptr && !next->m_active)
        next = static_cast<CVertexEle*>(next->UI_ELEMENT::Next());
    return next;
}

// Inactive vertices are always passed over here, so a spike test after a dropped vertex measures
// from the last one kept.
CVertexEle* CVertexEle::Previous() const {
    auto* previous = static_cast<CVertexEle*>(UI_ELEMENT::Previous());
    while (previous != nullptr && !previous->m_active)
        previous = static_cast<CVertexEle*>(previous->UI_ELEMENT::Previous());
    return previous;
}

// Fields are packed without alignment: the four-byte reference at 58 is followed directly by a
// double at 62. m_sectionBreak and m_active are not stored.
void CVertexEle::Encode(unsigned char* image) const {
    cadPut(image, 0, m_chainage);
    cadPut(image, 8, m_x);
    cadPut(image, 16, m_y);
    cadPut(image, 24, m_z);
    cadPut(image, 32, m_offset);
    cadPut(image, 36, m_heightChange);
    cadPut(image, 40, m_grade);
    cadPut(image, 44, m_grade2);
    cadPut(image, 48, m_carried);
    image[56] = static_cast<unsigned char>(m_code);
    image[57] = m_gap;
    cadPut(image, 58, m_pointRef);
    cadPut(image, 62, m_vertexRef);
    cadPut(image, 70, m_angle);
}

// m_sectionBreak and m_active keep the values they had before the call.
void CVertexEle::Decode(const unsigned char* image) {
    m_chainage = cadGet<double>(image, 0);
    m_x = cadGet<double>(image, 8);
    m_y = cadGet<double>(image, 16);
    m_z = cadGet<double>(image, 24);
    m_offset = cadGet<float>(image, 32);
    m_heightChange = cadGet<float>(image, 36);
    m_grade = cadGet<float>(image, 40);
    m_grade2 = cadGet<float>(image, 44);
    m_carried = cadGet<double>(image, 48);
    m_code = static_cast<char>(image[56]);
    m_gap = image[57];
    m_pointRef = cadGet<std::uint32_t>(image, 58);
    m_vertexRef = cadGet<double>(image, 62);
    m_angle = cadGet<float>(image, 70);
}

int CVertexEle::InsertEditDTM(std::uint16_t) {
    m_pointRef = 0;
    return 0;
}

int CVertexEle::DTMSurfaceChange(std::uint16_t, std::uint16_t) {
    return 0;
}

void CVertexEle::RemoveFromDTM(std::uint16_t) {}
