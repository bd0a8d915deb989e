/*
 * Hands out gift spots scene by scene. A scene's first draw lists its rows, every draw removes
 * one, and an emptied list is refilled at once. The lists hold pointers into the loaded rows, so
 * loading drops them first.
 */
#include "game/data/ConfigGiftPosition.h"

#include "engine/random/SystemRandom.h"

void ConfigGiftPosition::OnDataLoaded()
{
    undrawn_.clear();
    for (ConfigGiftPositionRecord& row : records)
        row.position = glm::vec3(row.pX, row.pY, row.pZ);
    RebuildIndexField("ID");
}

std::vector<const ConfigGiftPositionRecord*> ConfigGiftPosition::GetConfigByIDScene(int32_t iDScene) const
{
    std::vector<const ConfigGiftPositionRecord*> rows;
    for (const ConfigGiftPositionRecord& row : records) {
        if (row.IDScene == iDScene)
            rows.push_back(&row);
    }
    return rows;
}

const ConfigGiftPositionRecord* ConfigGiftPosition::GetRadomPosition(int32_t iDScene)
{
    auto it = undrawn_.find(iDScene);
    if (it == undrawn_.end()) {
        std::vector<const ConfigGiftPositionRecord*> rows = GetConfigByIDScene(iDScene);
        if (rows.empty())
            return nullptr;
        it = undrawn_.emplace(iDScene, std::move(rows)).first;
    }
    std::vector<const ConfigGiftPositionRecord*>& left = it->second;
    const int32_t count = static_cast<int32_t>(left.size());
    const int32_t index = count > 1 ? engine::SystemRandom::Shared().Next(0, count - 1) : 0;
    const ConfigGiftPositionRecord* row = left[static_cast<std::size_t>(index)];
    left.erase(left.begin() + index);
    // Refilling here keeps a stored list from staying empty, so index 0 is valid on the next call;
    // row points into the table, not the list, and survives the erase.
    if (left.empty())
        left = GetConfigByIDScene(iDScene);
    return row;
}

template class GConfigDataTable<ConfigGiftPositionRecord>;
