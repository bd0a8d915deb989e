#include "game/profile/FBReader.h"

#include "game/profile/FBUtf8.h"

bool FBReader::readStringUTF8(std::string& out)
{
    int32_t count;
    if (!readCount(count))
        return false;
    if (count < 0)
        return fail("Negative text length");
    if (static_cast<std::size_t>(count) > remaining())
        return fail("Text length past the end of data");
    const std::string_view bytes = take(static_cast<std::size_t>(count));
    if (FBUtf8::IsValid(bytes)) {
        out.assign(bytes);
    } else {
        out.clear();
        FBUtf8::AppendSanitized(bytes, out);
    }
    return true;
}
