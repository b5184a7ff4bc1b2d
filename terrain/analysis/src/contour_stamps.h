#pragma once
// The stamps of the contour work file (contour_tracking.h) at one level
// stamp, for a level's many tests and marks: the memory that holds the
// filled work file's records is looked up when they are taken, not at every
// test. A record not held there is read and written in the file.

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "database/points/survey_coord.h"
#include "tin_contour_points.h"

class ContourStamps {
public:
    // The stamps of work, marking with stamp.
    ContourStamps(std::FILE* work, unsigned char stamp);
    // Looks the held records up again after a message poll. A guard: no
    // other contour run starts within a run's polls, so they stay the same.
    void Retake();

    unsigned char Stamp() const { return m_stamp; }

    // The stamps of the record of workNumber (not 0); false when they cannot
    // be read.
    bool Read(unsigned workNumber, unsigned char* stamps) const {
        if (const unsigned char* record = Held(workNumber)) {
            std::memcpy(stamps, record, kOwnLines);
            return true;
        }
        return ReadInFile(workNumber, stamps);
    }

    // Stamps the slot of a point's own line to other, the point's stamps
    // kept under workNumber; 1 when it held the stamp already.
    int StampLine(const std::uint32_t (&lines)[kOwnLines], unsigned workNumber, unsigned other) {
        if (workNumber == 0)
            return 0;
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (lines[slot] == other)
                return StampSlot(workNumber, slot);
        return 0;
    }

    // Stamps the line a-b in whichever end's slot holds it, from the ends'
    // points (null for none); 1 when it held the stamp already, 0 when a has
    // no work number.
    int Mark(const ContourPoints::Point* atA, unsigned a, const ContourPoints::Point* atB, unsigned b) {
        if (atA == nullptr || atA->work == 0)
            return 0;
        const int inA = StampLine(atA->lines, atA->work, b);
        const int inB = atB != nullptr ? StampLine(atB->lines, atB->work, a) : 0;
        return inA != 0 || inB != 0 ? 1 : 0;
    }
    // Mark for the side of a polygon kept with its slots: atA holds it in
    // slot atASlot, atB in atBSlot (ContourView::kNoSlot for none).
    int MarkSide(const ContourPoints::Point* atA, int atASlot, const ContourPoints::Point* atB, int atBSlot) {
        if (atA == nullptr || atA->work == 0)
            return 0;
        const int inA = StampSlot(atA->work, atASlot);
        const int inB = atB != nullptr ? StampSlot(atB->work, atBSlot) : 0;
        return inA != 0 || inB != 0 ? 1 : 0;
    }

private:
    // Stamps the slot of the record of workNumber; 1 when it held the stamp
    // already, 0 for no record or slot.
    int StampSlot(unsigned workNumber, int slot) {
        if (workNumber == 0 || slot == ContourView::kNoSlot)
            return 0;
        if (unsigned char* record = Held(workNumber)) {
            if (record[slot] == m_stamp)
                return 1;
            record[slot] = m_stamp;
            return 0;
        }
        return StampInFile(workNumber, slot);
    }
    unsigned char* Held(unsigned workNumber) const {
        const std::size_t at = static_cast<std::size_t>(workNumber - 1) * kOwnLines;
        return m_bytes != nullptr && at + kOwnLines <= m_size ? m_bytes + at : nullptr;
    }
    bool ReadInFile(unsigned workNumber, unsigned char* stamps) const;
    int StampInFile(unsigned workNumber, int slot);

    std::FILE* m_work;
    unsigned char m_stamp;
    unsigned char* m_bytes = nullptr;  // the held records, when m_work's are held
    std::size_t m_size = 0;
};
