/*
 * Walks the list one entry at a time, without copying, until an entry equals the account id.
 */
#include "game/server/DeveloperAccounts.h"

bool IsDeveloperAccount(std::string_view list, std::string_view userId, bool developerBuild)
{
    if (!developerBuild || userId.empty())
        return false;
    constexpr std::string_view separators = ",; \t\r\n";
    std::size_t start = list.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = list.find_first_of(separators, start);
        // In "ab;cd" the first entry is substr(0, 2); the last has no separator after it, so npos
        // takes the rest.
        if (list.substr(start, end == std::string_view::npos ? end : end - start) == userId)
            return true;
        start = end == std::string_view::npos ? end : list.find_first_not_of(separators, end);
    }
    return false;
}
