/*
 * Answers level rewards from the table and makes rows for levels beyond it. Loading takes the
 * level 0 row out of the table and keeps it as the step for those extra levels, which are built on
 * first request and cached until the next load.
 */
#include "game/data/ConfigLevelUp.h"

#include <algorithm>
#include <limits>

void ConfigLevelUp::OnDataLoaded()
{
    hasLoop_ = false;
    dicConfigLoop_.clear();
    auto loop = std::find_if(records.begin(), records.end(), [](const LevelUpConfig& r) { return r.level == 0; });
    if (loop != records.end()) {
        loop_ = *loop;
        hasLoop_ = true;
        // Erased only after the copy, since erasing invalidates the iterator, and before the index
        // is built, since later rows move.
        records.erase(loop);
    }
    // The row count stands for the highest level, which holds when levels run from 1 without gaps.
    maxLevelConfig_ = static_cast<uint8_t>(std::min<std::size_t>(records.size(), 255));
    RebuildIndexField("level");
}

const LevelUpConfig* ConfigLevelUp::GetConfigByLevel(int32_t level)
{
    if (level >= 0 && level <= 255) {
        if (const LevelUpConfig* row = FindRecordByIndex("level", level))
            return row;
    }
    auto cached = dicConfigLoop_.find(level);
    if (cached != dicConfigLoop_.end())
        return &cached->second;
    const LevelUpConfig* last = FindRecordByIndex("level", maxLevelConfig_);
    if (!last || level <= maxLevelConfig_)
        return nullptr;
    LevelUpConfig made = last->CloneMe();
    if (hasLoop_) {
        // With 50 rows, last cash 1000 and loop cash 200, level 53 gives 1000 + 200 * 3 = 1600.
        // The 64-bit sum allows the range check below.
        const int64_t money = static_cast<int64_t>(last->gameMoney) +
                              static_cast<int64_t>(loop_.gameMoney) * (static_cast<int64_t>(level) - maxLevelConfig_);
        made.gameMoney = (money < 0 || money > std::numeric_limits<int32_t>::max())
                             ? std::numeric_limits<int32_t>::max()
                             : static_cast<int32_t>(money);
    }
    // Map nodes do not move on insertion, so pointers handed out earlier stay valid until the next
    // load clears the map.
    return &dicConfigLoop_.emplace(level, made).first->second;
}

template class GConfigDataTable<LevelUpConfig>;
