#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigForm3GachaBox.h"
#include "game/data/ConfigForm3GachaReward.h"

namespace engine {
class UILabel;
class UISlider;
class UISprite;
} // namespace engine

// One gacha box card of a form-3 crossbow week: it opens free after a waiting time, free for a
// number of zombie kills that grows with each such open in a day, for gold or for tickets; it
// offers the first way that is open now.
class EventGunTrialGachaBox : public engine::Component
{
public:
    EventGunTrialGachaBox();
    EventGunTrialGachaBox(const EventGunTrialGachaBox&) = default;

    // One minute in server ticks.
    static constexpr int64_t kTicksPerMinute = 600000000LL;

    void SetUp(const ConfigForm3GachaBoxRecord& box);
    bool HaveOpenType(MiniEventGachaOpenType type) const;
    // Timed free opens available now.
    int32_t GetTotalFreeOpen() const;
    int32_t GetRequiredZombies() const;
    bool CanOpenBoxByType(MiniEventGachaOpenType type) const;
    void UpdateStatus();
    void UpdateBoxDes();
    void UpdateShowHide();
    void UpdateBtnOpenStatus();
    void OpenBoxClick();
    void FrameUpdate() override;

    ConfigForm3GachaBoxRecord boxrecord;
    MiniEventGachaOpenType curopentype = MiniEventGachaOpenType::None;
    int32_t totalfree = 0;
    int32_t curopenindaybymission = 0;

    engine::Ref<engine::UISprite> boxicon, iconprice, iconpiece, icontimer;
    engine::Ref<engine::GameObject> btnOpen, goTimer, goMission, goOr;
    engine::Ref<engine::UILabel> lbprice, lbboxdes, lbtimeremaining, lbmission;
    engine::Ref<engine::UISlider> missionprogress;

private:
    void UpdateRemainNextFree();
    bool set_ = false;
};

// The open button's marker on the card's template.
class EventGunTrialGachaBoxButton : public engine::Component
{
};
