#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A spot of a battle scene where a gift may appear. No accessor or file fills this table.
struct ConfigGiftPositionRecord
{
    int32_t ID = 0;
    int32_t IDScene = 0;
    float pX = 0;
    float pY = 0;
    float pZ = 0;
    glm::vec3 position{0.0f}; // (pX, pY, pZ), set after loading
};

template <> struct RecordLayout<ConfigGiftPositionRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("ID", &ConfigGiftPositionRecord::ID), Column("IDScene", &ConfigGiftPositionRecord::IDScene),
        Column("pX", &ConfigGiftPositionRecord::pX), Column("pY", &ConfigGiftPositionRecord::pY),
        Column("pZ", &ConfigGiftPositionRecord::pZ));
};
extern template class GConfigDataTable<ConfigGiftPositionRecord>;

class ConfigGiftPosition : public GConfigDataTable<ConfigGiftPositionRecord>
{
public:
    ConfigGiftPosition() : GConfigDataTable<ConfigGiftPositionRecord>("ConfigGiftPosition") {}

    std::vector<const ConfigGiftPositionRecord*> GetConfigByIDScene(int32_t iDScene) const;
    // A spot of the scene drawn without repetition until all were handed out (the last spot of
    // the list comes only when it is the only one left); nothing for a scene without spots.
    const ConfigGiftPositionRecord* GetRadomPosition(int32_t iDScene);

protected:
    void OnDataLoaded() override;

private:
    std::map<int32_t, std::vector<const ConfigGiftPositionRecord*>> undrawn_;
};
