#pragma once

#include <cstdint>

// Type tags of the tagged binary key-value message. Every entry starts with one of these bytes;
// the tag fixes the layout of the payload that follows the key. The server reads and writes the
// same numbers, so they never change.
class FBType
{
public:
    static constexpr int FBTYPE_BOOLEAN_TRUE = 0;
    static constexpr int FBTYPE_BOOLEAN_FALSE = 1;
    static constexpr int FBTYPE_UINT32 = 2;
    static constexpr int FBTYPE_SINT32 = 3;
    static constexpr int FBTYPE_UINT64 = 4;
    static constexpr int FBTYPE_SINT64 = 5;
    static constexpr int FBTYPE_FLOAT = 6;
    static constexpr int FBTYPE_DOUBLE = 7;
    static constexpr int FBTYPE_STRING_UTF8 = 8;
    static constexpr int FBTYPE_BINARY = 9;
    static constexpr int FBTYPE_ARRAY_SHORT = 10;
    static constexpr int FBTYPE_ARRAY_INT = 11;
    static constexpr int FBTYPE_ARRAY_LONG = 12;
    static constexpr int FBTYPE_ARRAY_FLOAT = 13;
    static constexpr int FBTYPE_ARRAY_DOUBLE = 14;
    static constexpr int FBTYPE_ARRAY_STRING_UTF8 = 15;
    static constexpr int FBTYPE_ARRAY_BINARY = 16;
    static constexpr int FBTYPE_OBJECT_START = 17;
    // Closes a nested message; the only tag that is not followed by a key.
    static constexpr int FBTYPE_OBJECT_END = 18;
    static constexpr int FBTYPE_ARRAY_OBJECT = 19;

    // Time entries travel as seconds since 2014-01-01 02:00:00 UTC (this many Unix seconds), which
    // keeps their varints a byte or two shorter than plain Unix times.
    static constexpr int64_t FBTYPE_SHIFT_TIME = 1388541600;
};
