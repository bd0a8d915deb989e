#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text forms of byte strings for the user id: base 36, base 62 and hexadecimal.
namespace BaseX {

// A bit-addressed view over a byte array; bit 8k is the most significant bit of byte k.
class BitStream
{
public:
    explicit BitStream(int capacity) : Source(static_cast<size_t>(capacity > 0 ? capacity : 0), 0) {}
    explicit BitStream(std::vector<uint8_t> bytes) : Source(std::move(bytes)) {}

    int64_t Length() const { return static_cast<int64_t>(Source.size()) * 8; }
    // Reads up to `count` bits from Position + offset into buffer from bit 7 of buffer[0] down;
    // the number of bits read.
    int Read(std::vector<uint8_t>& buffer, int offset, int count);
    // Writes up to `count` bits of buffer, from buffer bit `offset`, at Position.
    void Write(const std::vector<uint8_t>& buffer, int offset, int count);
    enum class SeekOrigin
    {
        Begin,
        Current,
        End
    };
    int64_t Seek(int64_t offset, SeekOrigin origin);
    // The stream writes straight into its array, which keeps its length: there is nothing to
    // flush and no length to change, so both are refused (false) and change nothing.
    [[nodiscard]] bool Flush() { return false; }
    [[nodiscard]] bool SetLength(int64_t /*bits*/) { return false; }

    std::vector<uint8_t> Source;
    int64_t Position = 0;
};

class EncodingExtensions
{
public:
    static constexpr std::string_view Base62CodingSpace =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view Base36CodingSpace = "0123456789abcdefghijklmnopqrstuvwxyz";
    // The big-number reader takes at most 70 words of 32 bits.
    static constexpr size_t kMaxBase36Bytes = 280;

    // The bytes as one number, first byte most significant (bigEndian reverses them first).
    // Empty for zero, for no bytes, and for more than kMaxBase36Bytes bytes.
    static std::string ToBase36(std::vector<uint8_t> bytes, bool bigEndian);
    // Empty for 0 and for negative numbers (which the id never holds).
    static std::string LongToBase36(int64_t value);
    static int64_t Base36ToLong(std::string_view text);
    static std::string Reverse(std::string_view text);
    static std::string ToBase62(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> FromBase62(std::string_view text);
    // Nothing-like digits give an empty array.
    static std::vector<uint8_t> HexaStringToByteArray(std::string_view hex);
    static std::string HexaStringToBase62(std::string_view hex) { return ToBase62(HexaStringToByteArray(hex)); }
    static std::string ByteArrayToHexaString(const std::vector<uint8_t>& bytes);
};

} // namespace BaseX
