/*
 * Converts between bytes or numbers and text in base 36, base 62 and hexadecimal. BitStream gives
 * bit-level access, highest bit first, through a Position that Read, Write and Seek share; the
 * base 62 pair uses it to take and put groups of five or six bits. The functions that write base
 * 36 divide by 36 instead, collect the lowest digit first and then turn the text round with
 * Reverse.
 */
#include "game/core/BaseX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StringUtil.h"
#include "engine/log/Log.h"

namespace BaseX {

// Here offset counts bits from Position in the stream, whereas in Write it counts bits into the
// buffer. Fewer than count bits come back when the stream or the buffer ends, and ToBase62 uses
// that number to spot the end.
int BitStream::Read(std::vector<uint8_t>& buffer, int offset, int count)
{
    int read = 0;
    int64_t pos = Position + offset;
    for (; read < count && pos < Length(); ++read, ++pos) {
        const size_t dst = static_cast<size_t>(read);
        if (dst / 8 >= buffer.size())
            break;
        const bool bit = (Source[static_cast<size_t>(pos / 8)] >> (7 - pos % 8)) & 1;
        const uint8_t mask = static_cast<uint8_t>(1u << (7 - dst % 8));
        buffer[dst / 8] = static_cast<uint8_t>(bit ? buffer[dst / 8] | mask : buffer[dst / 8] & ~mask);
    }
    Position = pos;
    return read;
}

void BitStream::Write(const std::vector<uint8_t>& buffer, int offset, int count)
{
    for (int i = 0; i < count; ++i) {
        const size_t src = static_cast<size_t>(offset + i);
        if (src / 8 >= buffer.size())
            break;
        if (Position < Length()) {
            const bool bit = (buffer[src / 8] >> (7 - src % 8)) & 1;
            uint8_t& b = Source[static_cast<size_t>(Position / 8)];
            const uint8_t mask = static_cast<uint8_t>(1u << (7 - Position % 8));
            b = static_cast<uint8_t>(bit ? b | mask : b & ~mask);
        }
        // Position advances even for bits that fell past the end, so it can exceed Length();
        // FromBase62 therefore caps its final size.
        ++Position;
    }
}

int64_t BitStream::Seek(int64_t offset, SeekOrigin origin)
{
    switch (origin) {
    case SeekOrigin::Begin: Position = offset; break;
    case SeekOrigin::Current: Position += offset; break;
    case SeekOrigin::End: Position = Length() + offset; break;
    }
    return Position;
}

std::string EncodingExtensions::ToBase36(std::vector<uint8_t> bytes, bool bigEndian)
{
    if (bigEndian)
        std::reverse(bytes.begin(), bytes.end());
    if (bytes.size() > kMaxBase36Bytes)
        return {};
    // Long division of the base-256 number by 36, digit by digit.
    std::string digits;
    std::vector<uint8_t> number = bytes;
    auto isZero = [](const std::vector<uint8_t>& n) { return std::all_of(n.begin(), n.end(), [](uint8_t b) { return b == 0; }); };
    while (!isZero(number)) {
        unsigned remainder = 0;
        for (uint8_t& b : number) {
            // The remainder is at most 35, so value is at most 9215 and the quotient fits a byte.
            // For a number of 256, held as the bytes 1 and 0, the passes leave remainders 4 and 7,
            // since 256 is 7 * 36 + 4.
            const unsigned value = remainder * 256u + b;
            b = static_cast<uint8_t>(value / 36u);
            remainder = value % 36u;
        }
        digits.push_back(Base36CodingSpace[remainder]);
    }
    return Reverse(digits);
}

std::string EncodingExtensions::LongToBase36(int64_t value)
{
    if (value < 0) {
        engine::Log::Error("input cannot be negative");
        return {};
    }
    std::string digits;
    // Zero never enters the loop, so it yields an empty string, the same result as a negative
    // value.
    for (int64_t n = value; n > 0; n /= 36)
        digits.push_back(Base36CodingSpace[static_cast<size_t>(n % 36)]);
    std::string out = Reverse(digits);
    engine::Log::Warning("input: {}", value);
    engine::Log::Warning("output: {}", out);
    return out;
}

int64_t EncodingExtensions::Base36ToLong(std::string_view text)
{
    double sum = 0.0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char c = text[n - 1 - i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        const size_t index = Base36CodingSpace.find(c);
        // A character outside the alphabet counts as -1, so the sum can go negative and needs the
        // lower limit below too.
        const double digit = index == std::string_view::npos ? -1.0 : static_cast<double>(index);
        sum += digit * std::trunc(std::pow(36.0, static_cast<double>(i)));
    }
    // Beyond the 64-bit range the value saturates instead of wrapping into garbage.
    if (sum >= 9.2233720368547758e18)
        return INT64_MAX;
    if (sum <= -9.2233720368547758e18)
        return INT64_MIN;
    return static_cast<int64_t>(sum);
}

std::string EncodingExtensions::Reverse(std::string_view text)
{
    return std::string(text.rbegin(), text.rend());
}

std::string EncodingExtensions::ToBase62(const std::vector<uint8_t>& bytes)
{
    BitStream stream(bytes);
    std::string out;
    std::vector<uint8_t> buffer(1);
    while (true) {
        buffer[0] = 0;
        const int read = stream.Read(buffer, 0, 6);
        if (read < 6) {
            // A short read ends the text, even one of 0 bits, so empty input still gives one
            // digit. The shift moves the bits to the low end: the three bits 111 become 7.
            out.push_back(Base62CodingSpace[static_cast<size_t>(buffer[0] >> (8 - read)) & 0x3F]);
            break;
        }
        const int v = buffer[0] >> 2;
        if (v < 60) {
            out.push_back(Base62CodingSpace[static_cast<size_t>(v)]);
        } else {
            // 60..63 share their first five bits with one of two digits: only five are used.
            out.push_back(v < 62 ? 'y' : 'z');
            // The sixth bit goes back to open the next group. The single byte 0xFF gives 63,
            // written as 'z', and its last three bits then give index 7; FromBase62 joins 11111
            // and 111 again.
            stream.Seek(-1, BitStream::SeekOrigin::Current);
        }
    }
    return out;
}

std::vector<uint8_t> EncodingExtensions::FromBase62(std::string_view text)
{
    BitStream stream(static_cast<int>(text.size() * 6 / 8));
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t index = Base62CodingSpace.find(text[i]);
        const int c = index == std::string_view::npos ? 0 : static_cast<int>(index);
        if (i + 1 == text.size()) {
            // The current byte already has m bits, so the last character supplies the other 8 - m.
            // At m = 0 the bytes are complete and the character adds nothing.
            const int m = static_cast<int>(stream.Position % 8);
            if (m >= 1)
                stream.Write({static_cast<uint8_t>(c << m)}, 0, 8 - m);
        } else if (c == 61) {
            stream.Write({0xF8}, 0, 5);
        } else if (c == 60) {
            stream.Write({0xF0}, 0, 5);
        } else {
            stream.Write({static_cast<uint8_t>(c << 2)}, 0, 6);
        }
    }
    std::vector<uint8_t> out = stream.Source;
    out.resize(std::min(out.size(), static_cast<size_t>(stream.Position / 8)));
    return out;
}

std::vector<uint8_t> EncodingExtensions::HexaStringToByteArray(std::string_view hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = engine::HexDigitValue(hex[i]);
        if (hi < 0)
            return {};
        // A lone last digit becomes a byte by itself: "ABC" gives 0xAB and 0x0C.
        if (i + 1 == hex.size()) {
            out.push_back(static_cast<uint8_t>(hi));
            break;
        }
        const int lo = engine::HexDigitValue(hex[i + 1]);
        if (lo < 0)
            return {};
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return out;
}

std::string EncodingExtensions::ByteArrayToHexaString(const std::vector<uint8_t>& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

} // namespace BaseX
