/*
 * Ties clicks on controls to the first tutorial's hints through lists and a step counter kept in
 * KTutorialManager. A click records an id there; TutorialAssist looks at the counter and the
 * allowed list in its frame update and, when both match its step, builds a mask from a template
 * and fits four strips around its own collider. The mask belongs to the component that made it and
 * goes when that component is disabled.
 */
#include "game/tutorial/TutorialAssist.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/GuiManager.h"

#include <algorithm>

TutorialStepCanShow::TutorialStepCanShow()
{
    RegisterMessage<TutorialStepCanShow>("OnClick", &TutorialStepCanShow::OnClick);
}

TutorialStepCanShow::TutorialStepCanShow(const TutorialStepCanShow& other)
    : engine::Component(other), idControlNPCNext(other.idControlNPCNext)
{}

void TutorialStepCanShow::OnClick()
{
    KTutorialManager::AddIDNpcNext(idControlNPCNext);
}

TutorialAssistCanShow::TutorialAssistCanShow()
{
    RegisterMessage<TutorialAssistCanShow>("OnClick", &TutorialAssistCanShow::OnClick);
}

TutorialAssistCanShow::TutorialAssistCanShow(const TutorialAssistCanShow& other)
    : engine::Component(other), id(other.id)
{}

void TutorialAssistCanShow::OnClick()
{
    // A click at another step is dropped, not kept for later: with id 5 and the counter at 4,
    // nothing is added.
    if (KTutorialManager::Counter(KTutorialManager::TUTORIALDATA::FRISTGAME) == id)
        KTutorialManager::AddTutoAssistShow(id);
}

// goAssist is left out, so a copy lays a mask of its own and never destroys the source's.
TutorialAssist::TutorialAssist(const TutorialAssist& other)
    : engine::Component(other), tutoStepShow(other.tutoStepShow), posZ(other.posZ)
{}

namespace {

void SetStrip(engine::UISprite* strip, const engine::Vector3& scale, const engine::Vector3& position)
{
    if (!strip)
        return;
    strip->transform()->localScale(scale);
    strip->transform()->localPosition(position);
}

} // namespace

void TutorialAssist::FrameUpdate()
{
    const auto& allowed = KTutorialManager::tutoAssistCanShow;
    // The goAssist test keeps this to one mask at a time, since the other two conditions stay true
    // for as long as the step lasts.
    if (KTutorialManager::Counter(KTutorialManager::TUTORIALDATA::FRISTGAME) != tutoStepShow ||
        std::find(allowed.begin(), allowed.end(), tutoStepShow) == allowed.end() || goAssist)
        return;
    std::shared_ptr<const engine::Template> source = engine::Template::Load(kTemplate);
    engine::GameObject* mask = source ? engine::Instantiate(source) : nullptr;
    // Nothing has been stored yet, so a failed load is tried again on the next frame.
    if (!mask)
        return;
    goAssist = mask;
    TutorialNodeOB* pointer = mask->GetComponent<TutorialNodeOB>();
    // This mask has no tutorial node, and TutorialNodeOB::FrameUpdate destroys a pointer without
    // one. The component is switched off and serves only as a holder of references to the strips
    // and the camera.
    if (pointer)
        pointer->enabled(false);
    GuiManager* gui = GuiManager::Existing();
    if (engine::UICamera* camera = gui ? gui->_UIcamera.Get() : nullptr)
        mask->transform()->SetParent(camera->transform(), false);
    mask->transform()->localScale(engine::Vector3::one());
    engine::Vector3 at = transform()->position();
    at.z = posZ;
    mask->transform()->position(at);
    if (!pointer)
        return;
    if (engine::Camera* camera = pointer->mycamera.Get())
        camera->transform()->localPosition(-mask->transform()->localPosition());
    engine::UIBoxCollider* box = GetComponent<engine::UIBoxCollider>();
    if (!box)
        return;
    const engine::DeviceSettings& device = engine::Device::Current();
    const float screenW = static_cast<float>(device.screenWidth);
    const float screenH = static_cast<float>(device.screenHeight);
    // Both sides must be under the limit: 1280 by 720 gives strips of 3200 by 1440, while 1920 by
    // 1080 gives 2400 by 1080.
    const bool small = device.screenWidth < 1281 && device.screenHeight < 721;
    const float sw = (small ? 2.5f : 1.25f) * screenW;
    const float sh = (small ? 2.0f : 1.0f) * screenH;
    const float w = box->size.x, h = box->size.y;
    // Each centre lies half the target plus half the strip away, so the edges meet. With h 100 and
    // sh 1080 the top strip's centre is at 590 and its lower edge at 590 - 540 = 50, the target's
    // top.
    SetStrip(pointer->spOverTop.Get(), {sw, sh, 0.0f}, {0.0f, (h + sh) / 2.0f, 0.0f});
    SetStrip(pointer->spOverBot.Get(), {sw, sh, 0.0f}, {0.0f, -(h + sh) / 2.0f, 0.0f});
    SetStrip(pointer->spOverLef.Get(), {sw / 2.0f, sh, 0.0f}, {-(w + sw / 2.0f) / 2.0f, 0.0f, 0.0f});
    SetStrip(pointer->spOverRig.Get(), {sw / 2.0f, sh, 0.0f}, {(w + sw / 2.0f) / 2.0f, 0.0f, 0.0f});
}

void TutorialAssist::OnDisabled()
{
    if (engine::GameObject* mask = goAssist.Get())
        DestroyImmediate(mask);
    // With the reference empty, enabling the object again at the same step lays a new mask.
    goAssist = {};
}

SP_REGISTER_COMPONENT(TutorialStepCanShow, "TutorialStepCanShow",
                      engine::Field("idControlNPCNext", &TutorialStepCanShow::idControlNPCNext));
SP_REGISTER_COMPONENT(TutorialAssistCanShow, "TutorialAssistCanShow", engine::Field("id", &TutorialAssistCanShow::id));
SP_REGISTER_COMPONENT(TutorialAssist, "TutorialAssist", engine::Field("tutoStepShow", &TutorialAssist::tutoStepShow),
                      engine::Field("posZ", &TutorialAssist::posZ));
