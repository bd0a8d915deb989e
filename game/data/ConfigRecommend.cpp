/*
 * Picks offers and their life times from the loaded rows. Loading builds the id index that the
 * lookup by id relies on, while the searches for a first offer use table order and answer -1 when
 * no row fits. A life time is parsed on demand and cached in its shared row until ResetLifeTime
 * allows another parse.
 */
#include "game/data/ConfigRecommend.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/core/CDebug.h"

int64_t RecommendRecord::lifeTime(int32_t curPromoRepeat) const
{
    // Once a value is cached, later calls return it whatever repeat they pass.
    if (curPromoRepeat >= 1 && curPromoRepeat <= repeat && !lifeTime_change) {
        std::vector<std::string_view> parts;
        std::string_view rest = timePerRepeat;
        while (!rest.empty()) {
            const std::size_t cut = rest.find(';');
            std::string_view part = rest.substr(0, cut);
            // Empty parts are dropped, so "100;;200;" counts as two parts.
            if (!part.empty())
                parts.push_back(part);
            // Without the npos case, cut + 1 would wrap to 0 and the loop would never end.
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        }
        if (!parts.empty()) {
            // Repeats count from 1, and those past the last part reuse it: with "100;200" and
            // repeat = 3, repeat 1 gives 100, and 2 and 3 both give 200.
            const std::size_t at =
                std::min<std::size_t>(static_cast<std::size_t>(curPromoRepeat - 1), parts.size() - 1);
            int64_t value = 0;
            const std::string_view part = parts[at];
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
            // A part that is no number keeps the life time of the file.
            if (error == std::errc() && end == part.data() + part.size()) {
                lifeTime_ = value;
                lifeTime_change = true;
                CDebug::Log("-------------change lifeTime");
            }
        }
    }
    return lifeTime_;
}

void ConfigRecommend::OnDataLoaded()
{
    if (isUseCheat) {
        for (RecommendRecord& row : records)
            row.delayTime = 1;
    }
    RebuildIndexField("id");
}

const RecommendRecord* ConfigRecommend::GetConfigById(int32_t id) const
{
    return FindRecordByIndex("id", id);
}

int32_t ConfigRecommend::GetFirstPromoID() const
{
    return records.empty() ? -1 : records.front().id;
}

int32_t ConfigRecommend::GetFirstPromoIDByUserType(int32_t userType) const
{
    for (const RecommendRecord& row : records) {
        if (row.curUserType == userType)
            return row.id;
    }
    return -1;
}

int32_t ConfigRecommend::GetNextPromoID(int32_t id, int32_t userType) const
{
    const RecommendRecord* row = GetRecordAt(id);
    // The row's own successor counts only for the same user type; otherwise the chain starts again
    // at that type's first offer.
    if (row && row->curUserType == userType)
        return row->nextPromo;
    return GetFirstPromoIDByUserType(userType);
}

void ConfigRecommend::ResetLifeTime() const
{
    // Only the flag is cleared; lifeTime_ holds its last value until a later lifeTime call parses
    // a new one.
    for (const RecommendRecord& row : records)
        row.lifeTime_change = false;
}

template class GConfigDataTable<RecommendRecord>;
