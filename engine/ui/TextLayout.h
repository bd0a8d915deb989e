#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Label layout into room kept from one layout to the next: what UIText::StripSymbols and
// UIText::Wrap give, written into strings the caller keeps, so that laying out a text whose
// lines fit in the room an earlier layout left allocates nothing.

// The text without codes into `out` (emptied first).
void StripSymbolsInto(std::string_view text, std::string& out);

// UIText::Wrap's lines into `lines`, whose strings are written again in place. The strings of
// lines no longer needed move to `spare`, and new lines take their room from there first. The
// text is read in place.
void WrapInto(std::string_view text, int fontSize, float spacingX, float maxWidth, int maxLines,
              std::vector<std::string>& lines, std::vector<std::string>& spare, bool* fits = nullptr);

} // namespace engine
