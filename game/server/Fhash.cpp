#include "game/server/Fhash.h"

namespace {

// The server computes on signed 32-bit integers: additions wrap and right shifts copy the sign
// bit in. Additions and left shifts are done on the unsigned pattern (where wrapping is defined)
// and the right shift is written out, so the result never hangs on how a compiler treats signed
// overflow or shifts.
uint32_t Add(uint32_t a, uint32_t b)
{
    return a + b;
}

uint32_t Shl(uint32_t value, int by)
{
    return value << by;
}

uint32_t Sar(uint32_t value, int by)
{
    const uint32_t shifted = value >> by;
    // A negative value (top bit set) gets ones in the places the shift emptied.
    return (value & 0x80000000u) ? shifted | ~(0xFFFFFFFFu >> by) : shifted;
}

uint32_t Get16(const uint8_t* data)
{
    return static_cast<uint32_t>(data[0]) + 256u * static_cast<uint32_t>(data[1]);
}

} // namespace

int32_t Fhash::hash(std::span<const uint8_t> data, int32_t key)
{
    const std::size_t n = data.size();
    uint32_t h = Add(static_cast<uint32_t>(n), static_cast<uint32_t>(key));
    const uint8_t* p = data.data();
    for (std::size_t blocks = n / 4; blocks > 0; --blocks, p += 4) {
        h = Add(h, Get16(p));
        h = h ^ Shl(h, 16) ^ Shl(Get16(p + 2), 11);
        h = Add(h, Sar(h, 11));
    }
    switch (n % 4) {
    case 3:
        h = Add(h, Get16(p));
        h ^= Shl(h, 16);
        h ^= Shl(static_cast<uint32_t>(p[2]), 18);
        h = Add(h, Sar(h, 11));
        break;
    case 2:
        h = Add(h, Get16(p));
        h ^= Shl(h, 11);
        h = Add(h, Sar(h, 17));
        break;
    case 1:
        h = Add(h, static_cast<uint32_t>(p[0]));
        h ^= Shl(h, 10);
        h = Add(h, Sar(h, 1));
        break;
    default:
        break;
    }
    h ^= Shl(h, 3);
    h = Add(h, Sar(h, 5));
    h ^= Shl(h, 4);
    h = Add(h, Sar(h, 17));
    h ^= Shl(h, 25);
    h = Add(h, Sar(h, 6));
    return static_cast<int32_t>(h);
}

int32_t Fhash::hashString(std::string_view text)
{
    return hash(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
