#pragma once

#include <string_view>

// Whether a text from outside (a reply, a downloaded list, a stored profile) may become part of a
// file name or a resource path: letters, digits, "_", "." and "-" only, and not "." or "..", so it
// can never leave the folder it is joined to.
inline bool IsSafeNamePart(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '.' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}
