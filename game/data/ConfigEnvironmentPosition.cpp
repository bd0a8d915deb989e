/*
 * Groups environment spots by scene and draws them at random without repeats. Loading fills
 * byScene_ with each scene's full list; GetRadomPosition uses up a working copy in temp, so the
 * full list stays intact for counting and refilling.
 */
#include "game/data/ConfigEnvironmentPosition.h"

#include "engine/random/SystemRandom.h"

void ConfigEnvironmentPosition::OnDataLoaded()
{
    // Both maps hold pointers into records, so entries from an earlier load must go before the new
    // rows are grouped.
    byScene_.clear();
    temp.clear();
    RebuildIndexField("ID");
    for (ConfigEnvironmentPositionRecord& row : records) {
        row.position = engine::Vector3(row.pX, row.pY, row.pZ);
        row.typeEnviroment = (row.iTypeEnviroment >= 0 && row.iTypeEnviroment <= 2)
                                 ? static_cast<eEnvironment>(row.iTypeEnviroment)
                                 : eEnvironment::FuelTank;
        byScene_[row.IDScene].push_back(&row);
    }
}

const ConfigEnvironmentPosition::Rows* ConfigEnvironmentPosition::GetConfigByIDScene(int32_t scene) const
{
    auto it = byScene_.find(scene);
    return it == byScene_.end() ? nullptr : &it->second;
}

int32_t ConfigEnvironmentPosition::GetMaxNumberEnvironmentInScence(int32_t scene) const
{
    const Rows* rows = GetConfigByIDScene(scene);
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

const ConfigEnvironmentPositionRecord* ConfigEnvironmentPosition::GetRadomPosition(int32_t scene)
{
    auto it = temp.find(scene);
    if (it == temp.end()) {
        const Rows* rows = GetConfigByIDScene(scene);
        if (!rows)
            return nullptr;
        // Copied on the scene's first draw, or its first after RestartDraws.
        it = temp.emplace(scene, *rows).first;
    }
    Rows& left = it->second;
    if (left.empty())
        return nullptr;
    // Next(0, count - 1) draws from 0 to count - 2: the last spot waits until it is alone.
    const int32_t pick = engine::SystemRandom::Shared().Next(0, static_cast<int32_t>(left.size()) - 1);
    const ConfigEnvironmentPositionRecord* spot = left[static_cast<size_t>(pick)];
    left.erase(left.begin() + pick);
    // Refilled as soon as the last spot is taken, so the next call starts a new round. The scene
    // is known to be in byScene_, since its copy came from there.
    if (left.empty())
        left = *GetConfigByIDScene(scene);
    return spot;
}

template class GConfigDataTable<ConfigEnvironmentPositionRecord>;
