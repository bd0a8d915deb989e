/*
 * Runs one icon on the world map, from its first look to its taps, timers and badges. SetUp
 * dresses the widgets, stores funcName, the mission type and the owning map, then calls
 * RegisterListener, which subscribes to game events and draws the first badge. After that
 * FrameUpdate polls the countdown that belongs to funcName, while events re-run
 * DetectNotificationShow; both write through SetText, ShowBadge and Pulse. Taps go back to the
 * owning map as an action name and a mark, and presses and drags move that map's camera. Until
 * SetUp has run, funcName is empty and FrameUpdate matches no branch.
 */
#include "game/map/ControlPointMap2D.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/events/GunTrainManager.h"
#include "game/map/Challenge.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// The name goes in first, so that isValid and the resize apply to the new sprite and not to the
// previous one. A null sprite is skipped, which lets SetUp pass pic.Get() unchecked.
void ShowIcon(engine::UISprite* sprite, const std::string& name)
{
    if (!sprite)
        return;
    sprite->spriteName(name);
    sprite->depth(-1);
    if (sprite->isValid())
        sprite->MakePixelPerfect();
}

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Green marks a running countdown on the Shop and TimingGift points; orange goes with string 7,
// which they show when no countdown applies. The two trial countdowns keep the colour the label
// already has.
const engine::Color kGreen(0.0f, 205 / 255.0f, 0.0f, 1.0f);
const engine::Color kOrange(245 / 255.0f, 179 / 255.0f, 39 / 255.0f, 1.0f);

} // namespace

void ControlPointMap2D::OnCreated()
{
    RegisterMessage("OnClick", &ControlPointMap2D::OnClick);
    // The payload arrives untyped, so a message that doesn't carry a bool is dropped here and
    // never reaches OnPress. OnDrag below is guarded the same way for its Vector2.
    RegisterMessage("OnPress", [this](const engine::MessageArg& arg) {
        if (const bool* pressed = engine::MessageValue<bool>(arg))
            OnPress(*pressed);
    });
    RegisterMessage("OnDrag", [this](const engine::MessageArg& arg) {
        if (const engine::Vector2* delta = engine::MessageValue<engine::Vector2>(arg))
            OnDrag(*delta);
    });
}

void ControlPointMap2D::OnFirstFrame()
{
    // The spinner starts hidden, and isWaitingObjActive starts in step with it.
    ActiveWaitingObj(false);
}

// The order matters: the icon name is settled before it is drawn and compared for the colour, and
// the stored fields are filled before RegisterListener reads them. Widgets are optional; each
// missing one just loses its own step.
void ControlPointMap2D::SetUp(const std::string& iconName, const std::string& nameMap, const std::string& funcName_,
                              int32_t idMark_, ControlMap2D* scriptToInvoke_, const std::string& strMission,
                              int32_t difficultInfo, MissionType type, const std::string& highlightName,
                              float highlightX, float highlightY)
{
    KSystem* system = KSystem::instance();
    std::string icon = iconName;
    // A locked endless point stays on the map with the "_disable" sprite. The map's
    // haveEndlessIconOnMap is set to the unlock state, so a greyed icon doesn't count as having
    // the endless icon. Without a map the point is treated as locked.
    if (icon == "IconMapEndless" && funcName_ == "Battle") {
        const bool unlocked = scriptToInvoke_ && scriptToInvoke_->IsEndlessUnlock();
        if (!unlocked)
            icon += "_disable";
        if (scriptToInvoke_)
            scriptToInvoke_->haveEndlessIconOnMap = unlocked;
    }
    if (icon == "IconChallenge" && funcName_ == "Challenge" && !(system && CM_IsActive(*system)))
        icon += "_disable";
    // Only the words matter here; the label keeps its colour until the one chosen from funcName is
    // applied further down.
    SetText(nameMap, text ? text->color() : engine::Color::white());
    ShowIcon(pic.Get(), icon);
    if (engine::UILabel* label = text.Get())
        label->depth(-1);
    // The mission object is moved under the icon horizontally and keeps its own y and z.
    if (engine::GameObject* mission = goMission.Get(); mission && pic) {
        const engine::Vector3 at = mission->transform()->localPosition();
        mission->transform()->localPosition(engine::Vector3(pic->transform()->localPosition().x, at.y, at.z));
    }
    if (engine::UISprite* glow = highlight.Get()) {
        glow->gameObject()->SetActive(!highlightName.empty());
        if (!highlightName.empty()) {
            glow->spriteName(highlightName);
            glow->transform()->localPosition(engine::Vector3(highlightX, highlightY, 0.0f));
            glow->transform()->localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
            if (glow->isValid())
                glow->MakePixelPerfect();
            // The tap area follows the glow's size, so this has to come after MakePixelPerfect has
            // settled width and height. With no highlight name the collider keeps the size it had.
            if (engine::UIBoxCollider* collider = myCollider.Get())
                collider->size =
                    engine::Vector3(static_cast<float>(glow->width()), static_cast<float>(glow->height()), 1.0f);
            if (engine::UISprite* twin = highlight2.Get(); twin && KSystem::useMapEffect_Scanner) {
                twin->spriteName(highlightName + "_HL");
                twin->transform()->localPosition(engine::Vector3(highlightX, highlightY, 0.0f));
                twin->transform()->localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
                twin->gameObject()->SetActive(true);
            }
        }
    }
    scriptToInvoke = engine::Ref<ControlMap2D>(scriptToInvoke_);
    funcName = funcName_;
    idMark = idMark_;
    missiontype = type;
    engine::Color name = orangeDiff;
    bool keepEffect = true;
    // Chooses the name colour. Battle matches as a substring, so longer action names that contain
    // it count too, while the other names must match exactly apart from Underconstruction. The
    // plain else covers feature icons such as Shop or Quest, and they are the ones that lose goEff
    // below.
    if (Contains(funcName, "Battle")) {
        name = icon == "IconBattleBonus" || icon == "IconMapTrial" ? bonusDiff : redDiff;
    } else if (funcName == "NoReloadTrial") {
        name = bonusDiff;
    } else if (funcName == "Challenge") {
        name = system && CM_IsActive(*system) ? yellowDiff
                                               : engine::Color(127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1.0f);
    } else if (funcName == "Sniper") {
        name = engine::Color(0.0f, 0.8627451f, 1.0f, 1.0f);
    } else {
        name = Contains(funcName, "Underconstruction") ? ucDiff : orangeDiff;
        keepEffect = false;
    }
    if (engine::UILabel* label = text.Get())
        label->color(name);
    if (!keepEffect)
        if (engine::GameObject* effect = goEff.Get())
            Destroy(effect);
    // The mission caption is for points without a place name: an empty nameMap with strMission
    // "12" gives "MISSION 12". With a nameMap, or without strMission, the caption is blanked.
    if (engine::UILabel* mission = txtMission.Get()) {
        if (nameMap.empty() && !strMission.empty()) {
            mission->text(Upper("Mission " + strMission));
            // Difficulty 1 to 3 also replaces the sprite drawn from iconName above, so this must
            // run after that ShowIcon. Other values keep the earlier icon and the caption's
            // colour.
            switch (difficultInfo) {
            case 3:
                mission->color(redDiff);
                ShowIcon(pic.Get(), "btn_battle_hard");
                break;
            case 2:
                mission->color(orangeDiff);
                ShowIcon(pic.Get(), "btn_battle_medium");
                break;
            case 1:
                mission->color(yellowDiff);
                ShowIcon(pic.Get(), "btn_battle_easy");
                break;
            default:
                break;
            }
        } else {
            mission->text("");
        }
    }
    // Needs funcName, missiontype and scriptToInvoke already stored, since the choice of events
    // and the first badge both depend on them.
    RegisterListener();
    // The video object survives on the TimingGift point alone, turned 90 degrees about y; other
    // points destroy theirs.
    if (engine::GameObject* video = videoOb.Get()) {
        if (funcName != "TimingGift")
            Destroy(video);
        else
            video->transform()->localEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
    }
}

void ControlPointMap2D::OnClick()
{
    KSystem* system = KSystem::instance();
    const bool battle = Contains(funcName, "Battle");
    // The mission type is published before the map's action is invoked, so code run by that action
    // already finds the type of the tapped point. Points that aren't battles leave the earlier
    // value alone.
    if (battle && system)
        system->missiontype = missiontype;
    if (ControlMap2D* map = scriptToInvoke.Get())
        map->InvokeAction(funcName, idMark);
    // The id is recorded even when there is no SoundManager to play it.
    lastClickSound = battle ? 81 : 82;
    if (SoundManager::IsInstanceValid())
        SoundManager::instance()->PlayAudio2D(static_cast<EffectID>(lastClickSound));
}

void ControlPointMap2D::OnPress(bool pressed)
{
    if (!pressed)
        return;
    // Remembers where the camera stood when the finger went down; OnDrag places the camera
    // relative to this point. Releases are ignored above, so they can't overwrite it.
    ControlMap2D* map = scriptToInvoke.Get();
    if (engine::Transform* camera = map ? map->viewPortCamera.Get() : nullptr)
        temp_vport_pos = camera->position();
}

void ControlPointMap2D::OnDrag(const engine::Vector2& delta)
{
    // Dragging is refused while a tutorial is active, so the map can't be moved from under it.
    if (KTutorialManager::AnyActive())
        return;
    ControlMap2D* map = scriptToInvoke.Get();
    engine::Transform* camera = map ? map->viewPortCamera.Get() : nullptr;
    if (!camera)
        return;
    // A drag that starts on a point pans the map as a drag on the empty map does.
    temp_mouse_pos = temp_mouse_pos + engine::Vector3(delta.x, delta.y, 0.0f);
    // The minus sign makes the camera go against the finger, so the map seems to follow it. With
    // temp_mouse_pos at (100, 0, 0) the camera sits 0.1 units to the left of temp_vport_pos.
    camera->position(temp_vport_pos - temp_mouse_pos * 0.001f);
}

void ControlPointMap2D::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Names are compared exactly here, unlike in OnClick, so an action that merely contains
    // "Battle" gets no per-frame update.
    if (funcName == "TimingGift") {
        const UserData& data = system->userData;
        int32_t spins = 0;
        for (int32_t n : data.numOfFreeSpin)
            spins += n;
        float soonest = 1e9f;
        const float now = engine::Time::realtimeSinceStartup();
        // Takes the smallest remaining time of three slots. Each slot's stored remainder is
        // reduced by the real time since it was noted: 600 left at 1000 s and read at 1100 s gives
        // 500. A missing remainder counts as 0, so such a slot can't show a countdown.
        for (size_t i = 0; i < 3; ++i) {
            const float remain = i < data.remainFreeSpinTime.size() ? data.remainFreeSpinTime[i] : 0.0f;
            const float last = i < system->lastRealTimeFreeSpin.size() ? system->lastRealTimeFreeSpin[i] : 0.0f;
            soonest = std::min(soonest, remain - (now - last));
        }
        // The cast drops the fraction, so 0.9 s becomes 0 and the countdown ends there. With no
        // spins the label is then blank until the spin count rises. Spins in hand win over the
        // timer: 2 spins with 300 s left show string 7 and a badge of "2".
        const int32_t seconds = static_cast<int32_t>(soonest);
        if (seconds >= 1 && spins <= 0) {
            SetText(KUtil::TimeToString(seconds), kGreen);
            ShowBadge("");
            Pulse(false);
        } else if (spins < 1) {
            SetText("", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
            ShowBadge("");
            Pulse(false);
        } else {
            SetText(KUtil::GetString(7), kOrange);
            ShowBadge(std::to_string(spins));
            Pulse(true);
        }
    } else if (funcName == "Shop") {
        UpdateSaleGunRemainTime();
    } else if (funcName == "Battle") {
        if (missiontype == MissionType::Trial)
            UpdateTrialMissionRemainTime();
        else if (missiontype == MissionType::Endless || missiontype == MissionType::Sniper)
            UpdateDownloadingMissionStatus();
    } else if (funcName == "NoReloadTrial") {
        UpdateNoReloadTrialRemainTime();
    }
}

void ControlPointMap2D::UpdateSaleGunRemainTime()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The sale's end is kept in seconds since the milestone, as every other reader takes it.
    const int32_t left =
        static_cast<int32_t>(system->userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone());
    const int32_t gun = system->idGunSale();
    // The countdown needs a gun on sale, time left (0 still counts) and a player who doesn't own
    // that gun yet.
    if (gun != 0 && left >= 0 && !system->CheckHaveGun(gun)) {
        SetText(KUtil::TimeToString(left), kGreen);
        return;
    }
    ShowBadge("");
    Pulse(false);
    // The sale has run out or the gun is now owned, so the id is cleared; the check for nonzero
    // keeps later frames from clearing it again.
    if (gun != 0)
        system->idGunSale(0);
    SetText(KUtil::GetString(7), kOrange);
}

void ControlPointMap2D::UpdateTrialMissionRemainTime()
{
    const engine::DateTime now = engine::Clock::Now();
    // Ticks since midnight, split into hour, minute and second by whole division. At 21:30:15 the
    // rest is 2 h 29 min 44 s, or 8984 s; it reaches zero at 23:59:59, not at midnight.
    const int64_t ofDay = now.Ticks() - now.Date().Ticks();
    const int32_t hour = static_cast<int32_t>(ofDay / engine::TimeSpan::TicksPerHour);
    const int32_t minute = static_cast<int32_t>(ofDay / engine::TimeSpan::TicksPerMinute % 60);
    const int32_t second = static_cast<int32_t>(ofDay / engine::TimeSpan::TicksPerSecond % 60);
    const int32_t h = 23 - hour, m = 59 - minute, s = 59 - second;
    // The time to midnight in the game's own countdown text, as every other timer reads.
    SetText(KUtil::TimeToStringFull(h * 3600 + m * 60 + s), text ? text->color() : engine::Color::white());
    KSystem* system = KSystem::instance();
    // The trial lasts for the day it was made: once that day is over it goes, whichever frame
    // first sees the new day (a frame need not land on the last second of the old one).
    const int64_t created = system ? system->userData.DateTriggerMission : 0;
    // The created > 0 test matters: a zero date lies before today and would remove the point at
    // once. Comparing dates and not hours means a trial made at 22:00 is over at 00:00:05 the next
    // day, though just two hours old.
    const bool expired = created > 0 && engine::DateTime(created).Date().Ticks() < now.Date().Ticks();
    if (expired || (h == 0 && m == 0 && s == 0)) {
        GunTrainManager::RemoveGunTrialMission();
        gameObject()->SetActive(false);
    }
}

void ControlPointMap2D::UpdateDownloadingMissionStatus()
{
    KSystem* system = KSystem::instance();
    // The flag is tested first, so once the spinner is hidden later frames do nothing.
    if (isWaitingObjActive && system && !system->isSceneDownloading)
        ActiveWaitingObj(false);
}

void ControlPointMap2D::UpdateNoReloadTrialRemainTime()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const auto& ends = system->userData.inventoryBoostItemTrialTime;
    auto it = ends.find(static_cast<int32_t>(BoostItems::NeverReload));
    // No entry for the boost is read as an end of 0, which lies far in the past, so the trial is
    // closed and its icon removed just as if it had run out.
    const int64_t end = it == ends.end() ? 0 : it->second;
    const int64_t left = end - engine::Clock::Now().Ticks();
    if (left < 0) {
        if (KSystem* system = KSystem::instance())
            EndBoostItemTrial(*system, BoostItems::NeverReload, "");
        if (ControlMap2D* map = scriptToInvoke.Get())
            map->RemoveNoReloadTrialIcon();
        return;
    }
    // The game's own countdown text, as every other timer reads: days once a day is left.
    SetText(KUtil::TimeToStringFull(left), text ? text->color() : engine::Color::white());
}

void ControlPointMap2D::ActiveWaitingObj(bool reqActive)
{
    isWaitingObjActive = reqActive;
    // Hidden by scaling to zero while the object itself stays active. The flag is set above even
    // when there is no spinner object.
    if (engine::GameObject* spinner = WaitingObj.Get())
        spinner->transform()->localScale(reqActive ? engine::Vector3(0.5f, 0.5f, 1.0f) : engine::Vector3::zero());
}

void ControlPointMap2D::SetText(const std::string& _text, const engine::Color& _color)
{
    if (engine::UILabel* label = text.Get()) {
        label->text(_text);
        label->color(_color);
    }
}

void ControlPointMap2D::ShowBadge(const std::string& word)
{
    engine::UILabel* label = numR.Get();
    if (!label)
        return;
    label->text(word);
    // The circle is switched as a widget, not as an object: the map turns its whole tree on again
    // whenever it shows.
    engine::Transform* parent = label->transform()->parent();
    // If the label hangs directly on this point there is no circle around it, and switching the
    // parent's sprite would hide the point's own one. The word has been written by then in either
    // case.
    if (!parent || parent == transform())
        return;
    if (engine::UISprite* circle = parent->gameObject()->GetComponent<engine::UISprite>())
        circle->enabled(!word.empty());
}

void ControlPointMap2D::Pulse(bool on)
{
    pulsing_ = on;
    if (engine::UITweener* tween = tween1.Get())
        tween->enabled(on);
}

// Works out the badge from the current state, so it can be called at any time and repeated without
// harm. An action name without a branch gets an empty badge.
void ControlPointMap2D::DetectNotificationShow()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    std::string badge;
    const UserData& data = system->userData;
    if (funcName == "Battle" && missiontype == MissionType::Endless && data.FirstTimeEndlessMission) {
        // The endless "New" also needs the mode to be unlocked on the owning map, so a greyed
        // endless icon doesn't advertise itself.
        if (ControlMap2D* map = scriptToInvoke.Get(); map && map->IsEndlessUnlock())
            badge = "New";
    } else if (funcName == "Challenge" && missiontype == MissionType::Challenge && CM_IsActive(*system) &&
               data.FirstTimeChallengeMission) {
        badge = "New";
    } else if (funcName == "Shop") {
        const int32_t gun = system->idGunSale();
        if (gun != 0 && !system->CheckHaveGun(gun))
            badge = "Sale";
    } else if (funcName == "Achievement") {
        // Without achievement data nothing can be counted, so the method leaves the badge and the
        // pulse as they are.
        if (!data.currAchievementData)
            return;
        if (const int32_t n = KAchievementManager::CountReachedNotClaimed(); n != 0)
            badge = std::to_string(n);
    } else if (funcName == "Quest") {
        badge = QuestManager::QuestBadge();
    }
    ShowBadge(badge);
    // Pulses when there is a badge, or when the player's level is below MAX_DAILY_MISSION_SHOW. At
    // that level with no badge it stops; one level lower it pulses even without one.
    Pulse(!(badge.empty() && system->level() >= KDefine::MAX_DAILY_MISSION_SHOW));
}

void ControlPointMap2D::RegisterListener()
{
    // Emptied first so that after a second SetUp the list holds handles for the new funcName
    // alone.
    subscriptions_.clear();
    KSystem* system = KSystem::instance();
    if (system) {
        auto refresh = [this] { DetectNotificationShow(); };
        if (funcName == "Achievement")
            subscriptions_.push_back(system->AchievementComplete.Subscribe(refresh));
        else if (funcName == "Battle" && missiontype == MissionType::Endless &&
                 system->userData.FirstTimeEndlessMission) {
            engine::Log::Info("register endless remove new icon");
            subscriptions_.push_back(system->FirstEndlessMission.Subscribe(refresh));
        } else if (funcName == "Challenge" && system->userData.FirstTimeChallengeMission)
            subscriptions_.push_back(system->FirstChallengeMission.Subscribe(refresh));
        else if (funcName == "Quest") {
            subscriptions_.push_back(system->QuestComplete.Subscribe(refresh));
            subscriptions_.push_back(system->UnlockDailyQuest.Subscribe(refresh));
        } else if (funcName == "Shop")
            subscriptions_.push_back(system->idGunSaleChange.Subscribe(refresh));
    }
    // Events report later changes only, so the present state has to be drawn once here.
    DetectNotificationShow();
}

// The fields registered by name are those this code reads but never assigns. The action name, the
// mark, the mission type and the owning map are left out because SetUp supplies them.
SP_REGISTER_COMPONENT(
    ControlPointMap2D, "ControlPointMap2D", engine::Field("myCollider", &ControlPointMap2D::myCollider),
    engine::Field("highlight", &ControlPointMap2D::highlight),
    engine::Field("highlight2", &ControlPointMap2D::highlight2), engine::Field("pic", &ControlPointMap2D::pic),
    engine::Field("goMission", &ControlPointMap2D::goMission), engine::Field("text", &ControlPointMap2D::text),
    engine::Field("txtMission", &ControlPointMap2D::txtMission), engine::Field("goEff", &ControlPointMap2D::goEff),
    engine::Field("numR", &ControlPointMap2D::numR), engine::Field("tween1", &ControlPointMap2D::tween1),
    engine::Field("videoOb", &ControlPointMap2D::videoOb), engine::Field("WaitingObj", &ControlPointMap2D::WaitingObj));
