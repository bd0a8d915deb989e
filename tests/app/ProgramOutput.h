#pragma once

#include <cstdio>
#include <string>

// What a program run printed into its temporary file, read from the start; the file is closed.
inline std::string TakeOutput(std::FILE* out)
{
    std::string text;
    std::rewind(out);
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof(buffer), out)) > 0)
        text.append(buffer, count);
    std::fclose(out);
    return text;
}
