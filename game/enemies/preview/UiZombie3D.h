#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"
#include "game/data/ConfigZombie.h"
#include "game/enemies/ZombieEnums.h"
#include "game/enemies/preview/UiZombie3DController.h"

class TweenTextMatrix;
class ZombieBase;
namespace engine {
class Animation;
class Transform;
class UILabel;
} // namespace engine

// One zombie of the preview: builds a turning copy of the zombie the first time it is shown,
// plays its attack and then its idle clip, and names and describes it.
class ZombiePreviewer : public engine::Component
{
public:
    engine::Ref<ZombieBase> zbBase;
    engine::Ref<engine::GameObject> posShow;
    // The clip index used for zombies that carry a shield.
    int32_t indexAniShield = 0;
    ZombieRecord zrConfig;
    PreviewZBInfo info;
    engine::Ref<engine::GameObject> parent;
    engine::Vector3 curRot;
    std::string keyFind;
    std::string nameZB;
    // The zombie's copy (also for templates without a zombie component).
    engine::Ref<engine::GameObject> model;
    // Seconds of attack before the idle clip, 0 once the model was shown before.
    float idleWait = 0.0f;

    void Setup(const PreviewZBInfo& value, engine::GameObject* parentObject, engine::GameObject* show);
    void ShowModel(const std::vector<engine::AssetRef>& clips, const std::vector<engine::AssetRef>& attackClips,
                   engine::UILabel* description, engine::UILabel* name);
    void HideModel();
    // Turns the model by the drag: the first argument lowers the y angle.
    void Rot(float dx, float dy);
    engine::Routine WaitForPlayAnim(float wait);

    // The name shown for a model, or empty for a model without a preview.
    static const char* PreviewName(ZombieModel model);
    // The zombie-info table's key: model number, then 1 or 0 for a hat, then for a shield.
    static std::string KeyFind(int32_t model, bool hat, bool shield);

private:
    bool BuildModel(const std::vector<engine::AssetRef>& clips, const std::vector<engine::AssetRef>& attackClips);
};

// The preview screen: one turning model at a time with its name and a typed description, next
// and back, drag to turn, tap to go on. It holds the end of the battle loading until the player
// goes on (LoadingManager.IsReadyPlay2).
class UiZombie3D : public engine::Component
{
public:
    static constexpr const char* kTouchText = "TOUCH TO CONTINUE";

    std::vector<engine::AssetRef> arrClipAni;
    std::vector<engine::AssetRef> arrClipAniAttack;
    engine::Ref<engine::GameObject> goShowZB;
    bool isShow = true;
    engine::Ref<engine::GameObject> posShow;
    engine::Ref<engine::Transform> titleBG, BG, btnRot;
    engine::Ref<engine::UILabel> info, nameZB;
    engine::Ref<TweenTextMatrix> tweenTextMatrix;
    engine::Ref<engine::GameObject> goNext, goBack;
    engine::Ref<engine::UILabel> lbTouchToReady;
    std::string pathPreviewer;
    std::vector<PreviewZBInfo> listIFZB;
    std::vector<engine::Ref<ZombiePreviewer>> listView;
    int32_t indexShow = 0;
    float timeWait = 0.0f;
    bool isCompleteTextEff = false;

    UiZombie3D();

    void Show(const std::vector<PreviewZBInfo>& list);
    void Hide();
    void NextZB();
    void BackZB();
    void OnDrag(float dx, float dy);
    void OnClick();
    void OnBtnOKClick();
    void ShowModel(int32_t index);

    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    void HideModelAt(int32_t index);
    void RestartTweens(int32_t group);
    static void LetLoadingFinish();
};
