/*
 * Indexes the zombie rows by id and turns each row's scale text into a vector once per load, so
 * users of a record need not parse it.
 */
#include "game/data/ConfigZombie.h"

#include <charconv>
#include <string_view>

namespace {

// True only when the whole piece is one number, spaces around it aside. "1x" returns false
// although out may already hold 1, so callers must check the result.
bool ReadFloat(std::string_view text, float& out)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

void ConfigZombie::OnDataLoaded()
{
    RebuildIndexField("zombieId");
    for (ZombieRecord& row : records) {
        std::string_view text = row.strLocalScale;
        float parts[3] = {0, 0, 0};
        int found = 0;
        bool ok = true;
        size_t start = 0;
        // Stops after three numbers: "1;1.2;1" gives (1, 1.2, 1), a fourth is ignored, and "1;2;"
        // fails on its empty last piece.
        while (found < 3) {
            const size_t stop = text.find(';', start);
            const std::string_view piece =
                text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
            if (!ReadFloat(piece, parts[found])) {
                ok = false;
                break;
            }
            ++found;
            if (stop == std::string_view::npos)
                break;
            start = stop + 1;
        }
        if (ok && found == 3)
            row.localScale = engine::Vector3(parts[0], parts[1], parts[2]);
    }
}

template class GConfigDataTable<ZombieRecord>;
