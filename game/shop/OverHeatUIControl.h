#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/data/ConfigUpgradeWeapon.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine
class MyProgressBar;

// The wear panel of a gun (wear is called overheat here): its bar, the time until it is cool, the
// damage it loses and the cash price of a repair, in the shop, on the equip screen and in the
// battle HUD, where it also gives each equipped gun's damage factor for the battle.
class OverHeatUIControl : public engine::Component
{
public:
    // The damage bands, from cool (green) to worn out (red).
    enum class LevelOverHeat : int32_t
    {
        Level1 = 0,
        Level2 = 1,
        Level3 = 2,
        Level4 = 3,
    };

    OverHeatUIControl();
    OverHeatUIControl(const OverHeatUIControl&) = default;

    // --- Widgets (each optional)
    engine::Ref<engine::UISprite> progressOH, progressOHEff;
    engine::Ref<engine::UILabel> timeLB;
    engine::Ref<engine::GameObject> goCD;
    engine::Ref<engine::UILabel> priceCD;
    engine::Ref<MyProgressBar> myProgress; // drawn instead of progressOH when present
    engine::Ref<engine::UISprite> backBtnCoolDown, picSprite;
    engine::Ref<engine::UILabel> nameItem, lbPercentDecr;

    // --- State
    int32_t idGunOH = 0;
    int32_t coolDownPrice = 0;
    // A copy of the gun's level row (a reload of the table leaves it whole), or none.
    std::optional<UpgradeWeaponRecord> upgradeWeaponRecord;
    int64_t timeRemainCoolDown = 0;
    float timePast = 0.0f;
    bool isUpdateUI = false;
    int64_t lastTimeRemain = -1;
    engine::Color colorGreen{45.0f / 255.0f, 188.0f / 255.0f, 62.0f / 255.0f, 1.0f};
    engine::Color colorOrange{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    // The battle's figures: gun id -> wear fraction at the battle's start, and -> damage factor.
    std::map<int32_t, float> dicPercentProgress;
    std::map<int32_t, float> dicPercentDamage;

    // --- The shop and the equip screen
    // Shows a gun's wear (an end more than one full cool-down ahead is lowered and stored).
    void SetData(int32_t gunId);
    void ForceRefreshView() { SetData(idGunOH); }
    // The repair button: asks to repair for the current price.
    void OnCoolDownGunClick();
    void RefreshView();

    // --- The battle
    // Reads the wear of every equipped gun at the battle's start.
    void GetDataIngame();
    // The gun's damage factor for the battle (1: full damage), worked out once per gun.
    float GetPercentDamageIngame(int32_t gunId);
    // The HUD's bar for the gun in hand.
    void RefreshInGame(int32_t gunId);

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnEnabled() override;
    void OnAppPause(bool paused) override;

    // The price of repairing a gun worn by `fraction` (0..1) when a full repair costs `fullPrice`:
    // the next whole tenth above the wear, the full price from 90 % on.
    static int32_t RepairPrice(float fraction, uint32_t fullPrice);

private:
    // The equip screen's "SetData" message with the gun id.
    void SetDataMessage(const engine::MessageArg& arg);
    void Repair();
    void DrawDamageLoss(int32_t damagePercent, bool turnRepairGroup);
    void Tint(const engine::Color& color);
    int64_t StoredEnd() const;
};
