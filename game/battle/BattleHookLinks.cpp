// The battle's answers to what the zombies, the kinds, the gun and the HUD ask of its combo,
// popups, rewards, player, crossbow and effects: filled in when the game library loads.
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/Combo.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/hud/MainUIController.h"
#include "game/map/ARScoreUI.h"
#include "game/hud/ShotPopupController.h"
#include "game/player/BulletHit.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/GrenadesController.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/player/abilities/Projectiles.h"
#include "game/player/abilities/SpAb.h"
#include "game/profile/EventStatics.h"
#include "game/progress/KAchievementManager.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/ui/GuiManager.h"

namespace {

void InstallSceneAnswers()
{
    // The battle's analytics records what it would send.
    BattleData::hooks().track = [](const std::string& event, const std::string& detail) {
        AnalyticsLog::Send("battle", event, {{"detail", detail}});
    };
}

[[maybe_unused]] const bool installed = [] {
    InstallSceneAnswers();
    return true;
}();

} // namespace
