#pragma once
// Quorvale road files written byte by byte from the format's table of
// offsets, for the import's tests and the fuzz target's seeds: 80-byte
// records, record n at byte n × 80, little-endian fields.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace oldroad {

struct Point {
    float offset = 0;
    float elevation = 0;
    std::uint8_t value = 0;
};

struct Layer {
    int layer = 1;             // old layer 1..20
    std::uint16_t record = 0;  // where the layer record lies
    std::int16_t words[6] = {};
    float values[8] = {};
    float results[4] = {};
    std::uint8_t byte = 0;
    // The point records of the layer: their numbers and points, chained in
    // this order; none leaves the layer without a first point record.
    std::vector<std::uint16_t> pointRecords;
    std::vector<Point> points;
};

struct Chainage {
    std::uint16_t record = 0;
    double chainage = 0;
    float value = 0;
    std::uint8_t type = 0;
    std::uint8_t key = 0;
    std::int16_t skew = 0;
    std::uint16_t nameRecord = 0;
    std::string name;  // its bytes, up to 67
    double x = 0;
    double y = 0;
    std::uint8_t passOver = 0;
    std::vector<Layer> layers;
};

class Writer {
public:
    static constexpr std::size_t kRecord = 80;

    template <class T>
    void Put(unsigned record, std::size_t offset, T value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        Grow(record);
        // Little-endian whatever the machine.
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            const std::size_t from = IsLittleEndian() ? i : sizeof(T) - 1 - i;
            m_bytes[record * kRecord + offset + i] = static_cast<char>(bytes[from]);
        }
    }

    void Header(std::uint16_t first) { Put<std::uint16_t>(0, 9, first); }

    // The chainages chained in the order given, the header naming the one at
    // entry (an index into chainages).
    void Road(const std::vector<Chainage>& chainages, std::size_t entry = 0) {
        Header(chainages.empty() ? 0 : chainages[entry].record);
        for (std::size_t i = 0; i < chainages.size(); ++i)
            Write(chainages[i], i > 0 ? chainages[i - 1].record : 0,
                  i + 1 < chainages.size() ? chainages[i + 1].record : 0);
    }

    void Write(const Chainage& c, std::uint16_t previous, std::uint16_t next) {
        const unsigned r = c.record;
        Put(r, 1, c.chainage);
        Put(r, 9, previous);
        Put(r, 11, next);
        Put(r, 13, c.value);
        Put(r, 17, c.type);
        Put(r, 18, c.key);
        Put(r, 19, c.skew);
        Put(r, 21, c.nameRecord);
        for (const Layer& layer : c.layers)
            Put(r, static_cast<std::size_t>(21 + 2 * layer.layer), layer.record);
        Put(r, 63, c.x);
        Put(r, 71, c.y);
        Put(r, 79, c.passOver);
        if (c.nameRecord != 0)
            Name(c.nameRecord, c.name);
        for (const Layer& layer : c.layers)
            Write(layer);
    }

    void Name(unsigned record, const std::string& name) {
        Grow(record);
        std::memcpy(&m_bytes[record * kRecord + 13], name.data(), std::min<std::size_t>(name.size(), 67));
    }

    void Write(const Layer& l) {
        const unsigned r = l.record;
        Put<std::uint16_t>(r, 11, l.pointRecords.empty() ? 0 : l.pointRecords.front());
        for (int i = 0; i < 6; ++i)
            Put(r, 14 + 2 * i, l.words[i]);
        for (int i = 0; i < 8; ++i)
            Put(r, 26 + 4 * i, l.values[i]);
        for (int i = 0; i < 4; ++i)
            Put(r, 60 + 4 * i, l.results[i]);
        Put(r, 76, l.byte);
        for (std::size_t k = 0; k < l.pointRecords.size(); ++k) {
            const std::size_t first = k * 6;
            const std::size_t count =
                first < l.points.size() ? std::min<std::size_t>(6, l.points.size() - first) : 0;
            Points(l.pointRecords[k], k + 1 < l.pointRecords.size() ? l.pointRecords[k + 1] : 0,
                   static_cast<std::int16_t>(count),
                   std::vector<Point>(l.points.begin() + first, l.points.begin() + first + count));
        }
    }

    // A point record claiming count points, the points given written (six at
    // most fit).
    void Points(unsigned record, std::uint16_t next, std::int16_t count, const std::vector<Point>& points) {
        Put(record, 11, next);
        Put(record, 14, count);
        for (std::size_t i = 0; i < points.size() && i < 6; ++i) {
            Put(record, 20 + 10 * i, points[i].offset);
            Put(record, 24 + 10 * i, points[i].elevation);
            Put<std::uint8_t>(record, 28 + 10 * i, 0xEE);  // not read
            Put(record, 29 + 10 * i, points[i].value);
        }
    }

    // The file's bytes, every record whole.
    const std::string& Bytes() const { return m_bytes; }

private:
    static bool IsLittleEndian() {
        const std::uint16_t one = 1;
        unsigned char first = 0;
        std::memcpy(&first, &one, 1);
        return first == 1;
    }
    void Grow(unsigned record) {
        if (m_bytes.size() < (record + 1) * kRecord)
            m_bytes.resize((record + 1) * kRecord, '\0');
    }

    std::string m_bytes = std::string(kRecord, '\0');
};

}  // namespace oldroad
