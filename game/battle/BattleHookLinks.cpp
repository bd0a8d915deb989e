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
#include "game/battle/fx/BattleFxLinks.h"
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
#include "game/enemies/ZombieNeighbours.h"
#include "game/enemies/kinds/KindNeighbours.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/kinds/ZombieTroll.h"
#include "game/hud/HudLinks.h"
#include "game/hud/MainUIController.h"
#include "game/map/ARScoreUI.h"
#include "game/hud/ShotPopupController.h"
#include "game/player/BulletHit.h"
#include "game/player/GunController.h"
#include "game/player/GunNeighbours.h"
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
#include "game/ui/DialogNeighbours.h"

namespace {

// The battle's popup layer, linked from its scene controller on first use.
ShotPopup* Popups()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (!gui->shotPopupController)
        gui->shotPopupController = engine::FindObjectOfType<ShotPopupController>(true);
    ShotPopupController* controller = gui->shotPopupController.Get();
    return controller ? controller->shotPopup.Get() : nullptr;
}

Combo* KillCombo()
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && !gui->comboController)
        gui->comboController = engine::FindObjectOfType<ComboController>(true);
    ComboController* controller = gui ? gui->comboController.Get() : nullptr;
    if (Combo* combo = controller ? controller->combo.Get() : nullptr)
        return combo;
    return engine::FindObjectOfType<Combo>(true);
}

// The popup kind the zombies name ("Fatal", "HeadShort10", ...); Count for a name of no kind.
ePopup PopupNamed(std::string_view name)
{
    static constexpr std::array<std::string_view, static_cast<size_t>(ePopup::Count)> names = {
        "HeadShort10",      "HeadShort20",       "Fatal",    "MultiKill", "MegaKill",   "SubMoney",    "ShotOffHat",
        "ShotOffShield",    "ArmShot",           "LegShot",  "BodyShot",  "ForcedDead", "SubGold",     "HeadKill",
        "HeadKillWorldOps", "MultiKillWorldOps", "AddMoney", "AddGold",   "ShotPVP",    "HeadShotPVP", "KillPVP",
        "HeadKillPVP",
    };
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<ePopup>(i);
    return ePopup::Count;
}

// The Troll's looping charge sound, taken from the sound pool on first use and kept.
engine::Ref<engine::AudioSource>& TrollCharge()
{
    static engine::Ref<engine::AudioSource> source;
    return source;
}

void InstallZombieAnswers(ZombieNeighbours& zombies)
{
    zombies.achievementCounter = [](int32_t type, int32_t count) { KAchievementManager::Counter(type, count); };
    zombies.showDamage = [](int32_t damage, bool crit, const engine::Vector3& at) {
        if (GuiManager* gui = GuiManager::Existing())
            gui->ShowDamage(damage, crit, at);
    };
    // A shield takes the shot on its own capsules before the zombie's.
    zombies.shieldShotTest = [](ZombieBase& zombie, const engine::Vector3& from, const engine::Vector3& to,
                                float radius, std::vector<BulletHit>& hits) {
        ZombieEquipment* equipment = zombie.zombieEquipment.Get();
        auto* shield = equipment ? dynamic_cast<ShieldEquipment*>(equipment->ShieldEquip()) : nullptr;
        return shield && shield->IsBulletHit(from, to, radius, hits);
    };
    zombies.plusCombo = [] {
        if (Combo* combo = KillCombo())
            combo->PlusCombo();
    };
    zombies.shotPopup = [](const std::string& popup, int32_t number) {
        const ePopup kind = PopupNamed(popup);
        if (kind == ePopup::Count)
            return;
        if (ShotPopup* layer = Popups())
            layer->CreateShotEffect(kind, engine::Vector3{}, number);
    };
    // The head shot's gold is a cash row of the battle's rewards, which the results grant.
    zombies.addHeadShotCash = [](int32_t gold) {
        if (Gameplay* battle = Gameplay::Find())
            battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0,
                                                                static_cast<uint16_t>(std::clamp(gold, 0, 65535))));
    };
    zombies.skinFreezeTime = []() -> uint8_t {
        GunController* gun = Gun();
        return gun ? ProgressCounters::FreezeTime(gun->gunID) : 0;
    };
    zombies.turningLimits = []() -> std::pair<float, float> {
        PlayerController* player = Player();
        return player ? std::pair<float, float>{player->minimumX, player->maximumX}
                      : std::pair<float, float>{-60.0f, 60.0f};
    };
    zombies.flameKill = [](Flame* flame) {
        if (flame)
            flame->AddKill();
    };
    zombies.shockWaveKill = [](ShockWave* wave) {
        if (wave)
            wave->AddKill();
    };
    zombies.useFireSpecial = [](const engine::Vector3& at) {
        if (PlayerController* player = Player())
            player->UseFireSpecial(at);
    };
}

void InstallKindAnswers(KindNeighbours& kinds)
{
    kinds.grenadeBumBum = [](engine::GameObject& go) {
        if (GrenadesController* grenade = go.GetComponent<GrenadesController>())
            grenade->BumBum();
    };
    kinds.trollEffect = [](const char* effect, const engine::Vector3& at) {
        ControlEffectObject* effects =
            ControlEffectObject::IsInstanceValid() ? ControlEffectObject::instance() : nullptr;
        if (!effects || !effect)
            return;
        const std::string_view name = effect;
        if (name == "TrollHowl")
            effects->TrollHowl(at);
        else if (name == "BossTrollAttack")
            effects->BossTrollAttack(at);
        else if (name == "BossTrollPowAttack")
            effects->BossTrollPowAttack(at);
    };
    kinds.trollChargeSound = [](bool play) {
        engine::Ref<engine::AudioSource>& charge = TrollCharge();
        if (!play) {
            if (engine::AudioSource* source = charge.Get())
                source->Stop();
            return;
        }
        if (!charge) {
            SoundManager* sounds = SoundManager::IsInstanceValid() ? SoundManager::instance() : nullptr;
            if (!sounds)
                return;
            charge = engine::Ref<engine::AudioSource>(sounds->PlayAudio2DHaveControl(
                KUtil::GetPathEffByID(static_cast<int32_t>(EffectID::TrollIncrease)), true));
            if (engine::AudioSource* source = charge.Get())
                source->loop = true;
            return;
        }
        if (engine::AudioSource* source = charge.Get()) {
            source->loop = true;
            if (!source->isPlaying())
                source->Play();
        }
    };
    hudLinks().bossArmorPercent = [](engine::Component& boss) {
        auto* troll = dynamic_cast<ZombieTroll*>(&boss);
        return troll ? troll->GetCurrentArmorByPercent() : 0.0f;
    };
}

void InstallGunAnswers(GunNeighbours& guns)
{
    guns.shotPopup = [](int32_t kind, const engine::Vector3& position, int32_t number) {
        if (ShotPopup* layer = Popups())
            layer->CreateShotEffect(kind == 0 ? ePopup::MultiKill : ePopup::MegaKill, position, number);
    };
    guns.headShotCashBonus = [](int32_t gunId) { return ProgressCounters::HeadShotCashBonus(gunId); };
    guns.percentDamageIngame = [](int32_t gunId) {
        MainUIEvent* hud = MainUIController::RunningHud();
        OverHeatUIControl* wear = hud ? hud->overHeat.Get() : nullptr;
        return wear ? wear->GetPercentDamageIngame(gunId) : 1.0f;
    };
}

void InstallSceneAnswers()
{
    // The battle's analytics records what it would send.
    BattleData::hooks().track = [](const std::string& event, const std::string& detail) {
        AnalyticsLog::Send("battle", event, {{"detail", detail}});
    };
    BattleFxLinks::instance().gunDespawn = [](GunController& gun, engine::GameObject& effect) { gun.Despawn(&effect); };
    // Money won or spent in a battle flies up as the popup layer's numbers.
    DialogNeighbours::instance().playBattlePopup = [](int32_t popup, int32_t amount) {
        if (popup < 0 || popup >= static_cast<int32_t>(ePopup::Count))
            return;
        ShotPopup* layer = Popups();
        if (ParNumControler* numbers = layer ? layer->parNumControler.Get() : nullptr)
            numbers->Play(static_cast<ePopup>(popup), amount);
    };
}

[[maybe_unused]] const bool installed = [] {
    InstallSceneAnswers();
    InstallZombieAnswers(ZombieNeighbours::instance());
    InstallKindAnswers(KindNeighbours::instance());
    InstallGunAnswers(gunNeighbours());
    return true;
}();

} // namespace
