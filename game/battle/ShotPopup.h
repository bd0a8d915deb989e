#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "game/enemies/ZombieEnums.h"
#include "game/ui/GuiController.h"

// The hit and kill popups of a battle, by kind.
enum class ePopup : int32_t
{
    HeadShort10 = 0,
    HeadShort20 = 1,
    Fatal = 2,
    MultiKill = 3,
    MegaKill = 4,
    SubMoney = 5,
    ShotOffHat = 6,
    ShotOffShield = 7,
    ArmShot = 8,
    LegShot = 9,
    BodyShot = 10,
    ForcedDead = 11,
    SubGold = 12,
    HeadKill = 13,
    HeadKillWorldOps = 14,
    MultiKillWorldOps = 15,
    AddMoney = 16,
    AddGold = 17,
    ShotPVP = 18,
    HeadShotPVP = 19,
    KillPVP = 20,
    HeadKillPVP = 21,
    Count = 22,
};

struct ShotPopupInfo
{
    ePopup value = ePopup::HeadShort10;
    engine::Vector3 pos;
    int32_t number = 0;
};

// A number drawn as four digit particles beside a title particle.
class ParNumControler : public engine::Component
{
public:
    void OnFirstFrame() override;
    void Play(ePopup kind, int32_t value);

    engine::Ref<engine::ParticleSystem> megaKill, multiKill, subMoney, subGold, addMoney, addGold, shotoffhat,
        shotoffshield;
    std::vector<engine::Ref<engine::ParticleSystem>> numParticles; // by digit; an eleventh is not drawn
    int32_t Value = 0;
    float Duration = 1.0f;
    float Space = 1.0f;
    float ParSize = 1.0f;
    engine::Color ParColor = engine::Color::white();
    engine::Vector3 Velocity{0.0f, 5.0f, 0.0f};
    engine::Vector3 TextOffset{0.0f, 0.0f, 0.0f};
    engine::Vector3 charPos1, charPos2, charPos3, charPos4;
};

// The amount label of a bonus popup.
class ShotPopupBonus : public engine::Component
{
public:
    void SetAmount(int32_t amount);
    // The end of its flight: the popup goes.
    void OnFinishMove();
    // Each copy flies by the position tween on its object from the moment it shows; one without
    // a flight goes after a second, so that no popup stays on the battle's screen for good.
    void OnEnabled() override;

    engine::Ref<engine::UILabel> Amount;
};

// The popup layer: popups queue by kind and each kind releases one every 0.04 s; head-shot
// bonuses beyond five pending are dropped.
class ShotPopup : public engine::Component
{
public:
    static constexpr size_t kKinds = static_cast<size_t>(ePopup::Count);

    void Init();
    void ShowMe();
    void FrameUpdate() override;
    void CreateShotEffect(ePopup kind, const engine::Vector3& pos, int32_t number);
    void CreateShotEffect2(ePopup kind, const engine::Vector3& pos, int32_t number);
    engine::GameObject* SpawnEffect(int32_t kind, const engine::Vector3& pos, const engine::Quaternion& rotation);
    void Despawn(engine::GameObject* go);

    engine::Ref<engine::SpawnPool> behitPool;
    engine::Ref<engine::Transform> bottom;
    engine::Vector3 addPos;
    int32_t timeDelayUpdate = 0;
    engine::Ref<ParNumControler> parNumControler;
    std::vector<engine::Ref<engine::ParticleSystem>> listParticleSystem;
    engine::Ref<engine::Transform> ShotBonus;
    engine::Ref<engine::GameObject> HeadShot, ArmShot, LegShot, BodyShot;
    std::array<float, kKinds> listTime{};
    std::array<std::optional<std::vector<ShotPopupInfo>>, kKinds> dicListShotInfo;
    ShotPopupInfo temp;
};

// The side of the screen the player was hit from, and the attack that hit.
enum class ePlayerBehit : int32_t
{
    Bottom = 0,
    Left = 1,
    Right = 2,
    Top = 3,
};

// The hit mark at the screen edge the player was hit from.
class PlayerBehit : public engine::Component
{
public:
    void Init() {}
    void ShowMe();
    // The mark shown, or nullptr when the attack shows none.
    engine::ParticleSystem* CreateBehitEffect(ePlayerBehit side, AnimAttackType attack);

    engine::Ref<engine::Transform> transBottom, transLeft, transRight, transTop, transCenter;
    engine::Ref<engine::ParticleSystem> par1, par2, par3;
    float ParSize = 1.2f;
    float rot1 = 0.0f, rot2 = -90.0f, rot3 = 180.0f, rot4 = 90.0f;
    engine::Vector3 pos, alpha;
};

class PlayerBehitController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<PlayerBehit> playerBehit;
};

// The floating reward text where a dropped gift was collected: it rises and fades for a second.
class Text3D : public engine::Component
{
public:
    void Init(const std::string& text, const engine::Vector3& world, const engine::Color& colour, int32_t iconIndex);
    void SetSprite(const std::string& picture);
    void FrameUpdate() override;

    engine::Ref<engine::UILabel> label;
    engine::Color labelColor = engine::Color::white();
    engine::Ref<engine::GameObject> gift;
    engine::Ref<engine::GameObject> posWorld;
    float timeUp = 0.0f;
    std::vector<std::string> icons;
    engine::Ref<engine::GameObject> icon;
    std::string iconPicture;
    engine::Color temp = engine::Color::white();
};
