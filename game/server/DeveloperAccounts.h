#pragma once

#include <string_view>

// Whether the live settings' list of developer accounts names this account. Entries are
// separated by ",", ";" or white space and compared whole: a user id that merely appears inside
// the list text (or inside an entry) does not count, nor does an empty id. Only a developer build
// honours the list: a release build never opens its developer tools, whatever a reply says.
bool IsDeveloperAccount(std::string_view list, std::string_view userId, bool developerBuild);
