/*
 * Turns an Escape press into a single click on the button at the top of KSystem::listBtnBack.
 * OnEnabled pushes the button's object and OnDisabled takes it off, while FrameUpdate polls the
 * key for each button and drops out unless its own object is the top. The statics takenFrame_ and
 * takenWorld_ are shared between the buttons, so one press is spent once.
 */
#include "game/ui/BackHWMine.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "game/core/KSystem.h"
#include "game/tutorial/KTutorialManager.h"

void BackHWMine::AddBack(engine::GameObject* go)
{
    if (KSystem* system = KSystem::instance(); system && go)
        system->listBtnBack.emplace_back(go);
}

void BackHWMine::SubBack(engine::GameObject* go)
{
    // At quit the central object may already be gone: it is never re-created for this.
    if (!KSystem::IsInstanceValid() || !go)
        return;
    auto& list = KSystem::instance()->listBtnBack;
    // The object is searched for rather than popped from the end, so buttons may close in a
    // different order than they opened.
    auto it =
        std::find_if(list.begin(), list.end(), [go](const engine::Ref<engine::GameObject>& r) { return r == go; });
    if (it != list.end())
        list.erase(it);
}

engine::GameObject* BackHWMine::lastBackActive()
{
    KSystem* system = KSystem::instance();
    if (!system || system->listBtnBack.empty())
        return nullptr;
    return system->listBtnBack.back().Get();
}

void BackHWMine::OnEnabled()
{
    enabledFrame_ = engine::Time::frameCount();
    AddBack(gameObject());
}

void BackHWMine::OnDisabled()
{
    SubBack(gameObject());
}

void BackHWMine::FrameUpdate()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !gameObject()->activeInHierarchy())
        return;
    if (lastBackActive() != gameObject())
        return;
    const int64_t frame = engine::Time::frameCount();
    const engine::World* world = engine::World::Current();
    const uint64_t worldSerial = world ? world->serial() : 0;
    if ((takenFrame_ == frame && takenWorld_ == worldSerial) || enabledFrame_ == frame)
        return;
    // Marked before the tutorial check and the click, so a press that only shows the notice, or
    // meets isNeedBack false, is spent too.
    takenFrame_ = frame;
    takenWorld_ = worldSerial;
    if (KTutorialManager::isTutorialPlay || KTutorialManager::isActiveTutorial2) {
        if (KSystem* system = KSystem::instance())
            system->ShowNotify("In tutorial mode, can't exit.");
        return;
    }
    if (isNeedBack) {
        engine::UICamera::hoveredObject = gameObject();
        engine::UICamera::Notify(gameObject(), "OnClick");
        engine::UICamera::hoveredObject.Reset();
    }
}

SP_REGISTER_COMPONENT(BackHWMine, "BackHWMine", engine::Field("isNeedBack", &BackHWMine::isNeedBack));
