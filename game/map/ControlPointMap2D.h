#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/MissionType.h"

namespace engine {
class GameObject;
class UIBoxCollider;
class UILabel;
class UISprite;
class UITweener;
} // namespace engine

class ControlMap2D;

// One clickable place of the world map: an open mission or a feature icon. The hub makes it from
// the map-point template on a position anchor and sets it up; a tap then calls the hub's
// operation named by the icon row with the point's mark.
class ControlPointMap2D : public engine::Component
{
public:
    ControlPointMap2D() = default;
    ControlPointMap2D(const ControlPointMap2D&) = delete;

    void SetUp(const std::string& iconName, const std::string& nameMap, const std::string& funcName, int32_t idMark,
               ControlMap2D* scriptToInvoke, const std::string& strMission, int32_t difficultInfo, MissionType type,
               const std::string& highlight, float highlightX, float highlightY);
    void OnClick();
    void OnPress(bool pressed);
    void OnDrag(const engine::Vector2& delta);
    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void DetectNotificationShow();
    void RegisterListener();
    void ActiveWaitingObj(bool reqActive);
    void SetText(const std::string& _text, const engine::Color& _color);
    void UpdateSaleGunRemainTime();
    void UpdateTrialMissionRemainTime();
    void UpdateDownloadingMissionStatus();
    void UpdateNoReloadTrialRemainTime();

    engine::Ref<engine::UIBoxCollider> myCollider;
    engine::Ref<engine::UISprite> highlight, highlight2, pic;
    engine::Ref<engine::GameObject> goMission;
    engine::Ref<engine::UILabel> text, txtMission;
    engine::Ref<ControlMap2D> scriptToInvoke;
    std::string funcName;
    int32_t idMark = 0;
    MissionType missiontype = MissionType::Normal;
    engine::Color redDiff = engine::Color(255 / 255.0f, 72 / 255.0f, 24 / 255.0f, 1.0f);
    engine::Color orangeDiff = engine::Color(212 / 255.0f, 253 / 255.0f, 16 / 255.0f, 1.0f);
    engine::Color yellowDiff = engine::Color(212 / 255.0f, 253 / 255.0f, 16 / 255.0f, 1.0f);
    engine::Color bonusDiff = engine::Color(0.0f, 1.0f, 1.0f, 1.0f);
    engine::Color ucDiff = engine::Color(237 / 255.0f, 223 / 255.0f, 0.0f, 1.0f);
    engine::Ref<engine::GameObject> goEff;
    engine::Ref<engine::UILabel> numR;
    engine::Ref<engine::UITweener> tween1;
    engine::Ref<engine::GameObject> videoOb, WaitingObj;
    bool isWaitingObjActive = false;
    int64_t timeUpdateVideo = 0;
    engine::Vector3 temp_vport_pos, temp_mouse_pos;
    // The effect id each tap played (81 for a mission, 82 otherwise), for the sound layer.
    int32_t lastClickSound = 0;

private:
    std::vector<engine::Subscription> subscriptions_;
    bool pulsing_ = false;
    void Pulse(bool on);
    // Writes the badge word and draws the badge's circle (the label's parent) only around a word.
    void ShowBadge(const std::string& word);
};
