#pragma once

#include "engine/math/Vector.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

// The kinds of breakable environment objects.
enum class eEnvironment : int32_t
{
    FuelTank = 0,
    LiquidNitrogen = 1,
    EventObject = 2,
};

// One spot where an environment object may appear in a battle scene.
struct ConfigEnvironmentPositionRecord
{
    uint16_t ID = 0;
    uint16_t IDScene = 0;
    float pX = 0;
    float pY = 0;
    float pZ = 0;
    int32_t iTypeEnviroment = 0;

    // Not columns, set after loading: (pX, pY, pZ), and the kind (FuelTank for a kind outside 0 to 2).
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    eEnvironment typeEnviroment = eEnvironment::FuelTank;
};

template <> struct RecordLayout<ConfigEnvironmentPositionRecord>
{
    using R = ConfigEnvironmentPositionRecord;
    static constexpr auto columns =
        std::make_tuple(Column("ID", &R::ID), Column("IDScene", &R::IDScene), Column("pX", &R::pX),
                        Column("pY", &R::pY), Column("pZ", &R::pZ), Column("iTypeEnviroment", &R::iTypeEnviroment));
};
extern template class GConfigDataTable<ConfigEnvironmentPositionRecord>;

class ConfigEnvironmentPosition : public GConfigDataTable<ConfigEnvironmentPositionRecord>
{
public:
    using Rows = std::vector<const ConfigEnvironmentPositionRecord*>;

    ConfigEnvironmentPosition() : GConfigDataTable("ConfigEnvironmentPosition") {}

    // The scene's spots in file order, or nothing when it has none.
    const Rows* GetConfigByIDScene(int32_t scene) const;
    int32_t GetMaxNumberEnvironmentInScence(int32_t scene) const;
    // Hands out the scene's spots without repeating until all are used; the last spot of the
    // list is handed out only when it is the only one left. Nothing for a scene without spots.
    const ConfigEnvironmentPositionRecord* GetRadomPosition(int32_t scene);
    // Every scene's spots handed out afresh, as at the start of a run.
    void RestartDraws() { temp.clear(); }

protected:
    void OnDataLoaded() override;

private:
    std::unordered_map<int32_t, Rows> byScene_;
    // scene -> its spots not yet handed out
    std::unordered_map<int32_t, Rows> temp;
};
