/*
 * Holds a layer's settings as raw record bytes, which the accessors read and write at fixed
 * offsets. Visibility, the lock and two further flags share one 16-bit word, so their setters go
 * through SetBits, which leaves the neighbouring bits alone. Pen, line type and magnification have
 * getters but no setters here; code that changes them writes into the public bytes at the same
 * offsets.
 */
#pragma once
// One layer definition record (type 30, 62 bytes) as it stands in the layer
// table and in drawing files.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_types.h"

struct LayerDefLayout {
    static constexpr std::int32_t kFlags = 10;             // uint16
    static constexpr std::int32_t kMagX = 12, kMagY = 16;  // floats
    static constexpr std::int32_t kPen = 20;               // int32
    static constexpr std::int32_t kLineType = 24;          // int16
    static constexpr std::int32_t kWidth = 26;             // float
    static constexpr std::int32_t kName = 30;              // char[32]
    static constexpr std::int32_t kNameSize = 32;
};
static_assert(LayerDefLayout::kName + LayerDefLayout::kNameSize == kLayerDefLength);

// The pen new and corrected layer records take (process-wide, 1 at start).
extern CAD_EXPORT std::int32_t cadDefaultPen;

class CAD_EXPORT tLayerDef {
public:
    tLayerDef();

    std::uint8_t bytes[kLayerDefLength];

    int GetVisibility() const { return Flags() & 3; }
    void SetVisibility(int value) { SetBits(0, 3, value); }
    // Visibility takes two bits, so the values 1, 2 and 3 all count as visible.
    bool IsVisible() const { return GetVisibility() != 0; }
    bool IsLocked() const { return (Flags() >> 2) & 1; }
    void SetLock(int value) { SetBits(2, 1, value); }
    int GetFlag3() const { return (Flags() >> 3) & 1; }
    void SetFlag3(int value) { SetBits(3, 1, value); }
    int GetFlag4() const { return (Flags() >> 4) & 1; }
    void SetFlag4(int value) { SetBits(4, 1, value); }

    float GetMagX() const { return cadGet<float>(bytes, LayerDefLayout::kMagX); }
    float GetMagY() const { return cadGet<float>(bytes, LayerDefLayout::kMagY); }
    std::int32_t GetPen() const { return cadGet<std::int32_t>(bytes, LayerDefLayout::kPen); }
    std::int16_t GetLineType() const { return cadGet<std::int16_t>(bytes, LayerDefLayout::kLineType); }
    const char* GetName() const { return cadTextField(bytes, LayerDefLayout::kName); }
    void SetName(const char* name) {
        cadPutTextField(bytes, LayerDefLayout::kName, LayerDefLayout::kNameSize, name);
    }

private:
    std::uint16_t Flags() const { return cadGet<std::uint16_t>(bytes, LayerDefLayout::kFlags); }
    // Clears the field's bits, then puts in the value cut to the mask. With flags 0x0003,
    // SetLock(1) clears bit 2 and adds 4, giving 0x0007 with visibility still 3. A value too large
    // for its field wraps: SetVisibility(4) stores 0 and so hides the layer.
    void SetBits(int shift, int mask, int value) {
        auto word = static_cast<std::uint16_t>((Flags() & ~(mask << shift)) | ((value & mask) << shift));
        cadPut(bytes, LayerDefLayout::kFlags, word);
    }
};
