/*
 * Reads a counted text from the cursor, checking the count before any byte is taken and replacing
 * ill-formed UTF-8 instead of failing.
 */
#include "game/profile/FBReader.h"

#include <cstring>

#include "game/profile/FBUtf8.h"

bool FBReader::readStringUTF8(std::string& out)
{
    int32_t count;
    if (!readCount(count))
        return false;
    // Must precede the cast below, which would turn a negative count into a huge unsigned one.
    if (count < 0)
        return fail("Negative text length");
    if (static_cast<std::size_t>(count) > remaining())
        return fail("Text length past the end of data");
    const std::string_view bytes = take(static_cast<std::size_t>(count));
    // Most texts are short and plain ASCII: told by a look at each 8-byte word, without the
    // full check.
    if (bytes.size() <= 64) {
        uint64_t high = 0;
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + i, 8);
            high |= word;
        }
        for (; i < bytes.size(); ++i)
            high |= static_cast<uint8_t>(bytes[i]);
        // Non-ASCII bytes have their top bit set, and OR-ing keeps it; an empty text passes here
        // too.
        if (!(high & 0x8080808080808080ull)) {
            out.assign(bytes);
            return true;
        }
    }
    if (FBUtf8::IsValid(bytes)) {
        out.assign(bytes);
    } else {
        // `AppendSanitized` adds to `out`, so old content must go first.
        out.clear();
        FBUtf8::AppendSanitized(bytes, out);
    }
    return true;
}
