/*
 * Runs the on-screen steps of three tutorials. A node on a control finds its config row by
 * idControl and registers under that row's step. When shown, it takes a pointer object and lays a
 * tip, a finger and four dimming strips around the control. From then on the pointer's frame
 * drives the node: it follows the control, hides while a signal is awaited and calls
 * UpdateByTutorial, which ends the step after enough uses. Ending advances the tutorial's counter,
 * gives the pointer back and destroys the node, so nothing may touch a node after EndShow.
 */
#include "game/tutorial/TutorialNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/DestroyIgnoreTimeScale.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/OwnTree.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/PinchZoom.h"
#include "game/tutorial/AutoPlay.h"
#include "game/ui/GuiManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TD = KTutorialManager::TUTORIALDATA;

constexpr float kSlowMotionSpeed = 0.01f;

// Null when there is no GUI manager or it has no camera; the pointer then keeps the parent it has.
engine::Transform* UiCameraTransform()
{
    GuiManager* gui = GuiManager::Existing();
    engine::UICamera* camera = gui ? gui->_UIcamera.Get() : nullptr;
    return camera ? camera->transform() : nullptr;
}

engine::UICamera* UiCamera()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->_UIcamera.Get() : nullptr;
}

void ZoomMapAfterTutorial()
{
    engine::World* world = engine::World::Current();
    if (PinchZoom* zoom = world ? world->FindObjectOfType<PinchZoom>(true) : nullptr)
        zoom->ZoomAfterTutorial();
}

// A widget's centre offset from its anchor point, by its anchor (half its size toward the side).
engine::Vector3 CentreOffset(engine::UIPivot pivot, const engine::Vector2& size)
{
    // A 200 by 60 widget anchored TopLeft gives (100, -30), as its centre lies right of and below
    // that corner. Left and Right leave y at 0, Top and Bottom leave x at 0, and Center leaves
    // both.
    float x = 0.0f, y = 0.0f;
    switch (pivot) {
    case engine::UIPivot::TopLeft:
    case engine::UIPivot::Left:
    case engine::UIPivot::BottomLeft:
        x = size.x * 0.5f;
        break;
    case engine::UIPivot::TopRight:
    case engine::UIPivot::Right:
    case engine::UIPivot::BottomRight:
        x = -size.x * 0.5f;
        break;
    default:
        break;
    }
    switch (pivot) {
    case engine::UIPivot::TopLeft:
    case engine::UIPivot::Top:
    case engine::UIPivot::TopRight:
        y = -size.y * 0.5f;
        break;
    case engine::UIPivot::BottomLeft:
    case engine::UIPivot::Bottom:
    case engine::UIPivot::BottomRight:
        y = size.y * 0.5f;
        break;
    default:
        break;
    }
    return {x, y, 0.0f};
}

void SetStrip(engine::UISprite* strip, const engine::Vector3& scale, const engine::Vector3& position)
{
    if (!strip)
        return;
    strip->transform()->localScale(scale);
    strip->transform()->localPosition(position);
}

} // namespace

TutorialNode::TutorialNode()
{
    RegisterMessages();
}

void TutorialNode::RegisterMessages()
{
    RegisterMessage<TutorialNode>("OnClick", &TutorialNode::OnClick);
    RegisterMessage<TutorialNode>("OnPress", &TutorialNode::OnPressMessage);
    RegisterMessage<TutorialNode>("OnRelease", &TutorialNode::OnRelease);
    RegisterMessage<TutorialNode>("OnDrag", &TutorialNode::OnDragMessage);
}

// OnPress takes no argument and OnDrag takes a plain vector, so these two adapters stand between
// them and the message system.
void TutorialNode::OnPressMessage(const engine::MessageArg&)
{
    OnPress();
}

void TutorialNode::OnDragMessage(const engine::MessageArg& arg)
{
    // A drag message that carries no Vector2 is dropped.
    if (const engine::Vector2* delta = engine::MessageValue<engine::Vector2>(arg))
        OnDrag(*delta);
}

// Only the settings are copied. The config row, the pointer and the showing state are left out, so
// a copy looks up its own row and never shares the source's pointer.
TutorialNode::TutorialNode(const TutorialNode& other)
    : engine::Component(other), idControl(other.idControl), sceneShow(other.sceneShow), posZ(other.posZ),
      isOnMap(other.isOnMap)
{}

int32_t TutorialNode::TutorialStep() const
{
    return KTutorialManager::Counter(Tutorial());
}

int32_t TutorialNode::EndStep() const
{
    return KTutorialManager::EndStep(Tutorial());
}

// Input counts from the node's own step onward: with step 5, a counter of 4 is refused, and 5 or 6
// pass. A node without a row counts as reached, and the isShowing tests in the handlers then
// decide.
bool TutorialNode::StepReached() const
{
    return !myconfig || TutorialStep() >= myconfig->step;
}

void TutorialNode::OnFirstFrame()
{
    // Once the tutorial is over, its nodes neither look up a row nor register.
    if (TutorialStep() >= EndStep())
        return;
    targetCol = GetComponent<engine::UIBoxCollider>();
    InitNode();
}

void TutorialNode::InitNode()
{
    // The tables are loaded on first need. If the table or the row is still missing, myconfig
    // stays empty, and ShowPointer and UpdateByTutorial return at once.
    if (!KTutorialManager::Table(Tutorial()))
        ConfigManager::instance().Init();
    ConfigTutorial* table = KTutorialManager::Table(Tutorial());
    const TutorialConfig* row = table ? table->GetConfigByIdControl(idControl) : nullptr;
    if (!row)
        return;
    // The node works on its own copy of the row, so a change meant to last must be written to the
    // table as well, as ShowPointer does with the delay.
    myconfig = *row;
    // There is one entry a step: a later node with the same step takes the place of the earlier
    // one.
    KTutorialManager::Registry(Tutorial())[row->step] = engine::Ref<TutorialNode>(this);
}

void TutorialNode2::InitNode()
{
    TutorialNode::InitNode();
}

void TutorialNodeSniper::InitNode()
{
    TutorialNode::InitNode();
}

// Returns the anchor opposite to the side named: a widget placed at the top is held by its bottom,
// so CentreOffset moves it upward. An unknown or empty code gives Center, which means no offset.
engine::UIPivot TutorialNode::SetPivot(std::string_view side)
{
    if (side == "T")
        return engine::UIPivot::Bottom;
    if (side == "B")
        return engine::UIPivot::Top;
    if (side == "L")
        return engine::UIPivot::Right;
    if (side == "R")
        return engine::UIPivot::Left;
    if (side == "TL")
        return engine::UIPivot::BottomRight;
    if (side == "TR")
        return engine::UIPivot::BottomLeft;
    if (side == "BL")
        return engine::UIPivot::TopRight;
    if (side == "BR")
        return engine::UIPivot::TopLeft;
    return engine::UIPivot::Center;
}

// Finds the button's centre so that it lies just inside the named edge or corner, with y growing
// upward. On 1920 by 1080 with a 200 by 80 button, "BR" gives x = 960 + 960 - 100 = 1820 and y =
// 540 - 540 + 40 = 40. A code with none of the four letters gives the middle of the screen, (960,
// 540).
engine::Vector3 TutorialNode::ContinueButtonScreenPoint(std::string_view side, int32_t w, int32_t h, float cw, float ch)
{
    const int32_t hx = side.find('L') != std::string_view::npos ? -1 : side.find('R') != std::string_view::npos ? 1 : 0;
    const int32_t vy = side.find('B') != std::string_view::npos ? -1 : side.find('T') != std::string_view::npos ? 1 : 0;
    const float x = static_cast<float>(w / 2 + (w * hx) / 2) - 0.5f * cw * static_cast<float>(hx);
    const float y = static_cast<float>(h / 2 + (h * vy) / 2) - 0.5f * ch * static_cast<float>(vy);
    return {x, y, 0.0f};
}

void TutorialNode::ShowMe()
{
    ShowPointer(false);
}

void TutorialNodeSniper::ShowMe()
{
    ShowPointer(true);
}

// Runs on the central object, so the node may be gone when the wait ends.
engine::Routine TutorialNode::ShowMeDelay(float seconds)
{
    const engine::Ref<TutorialNode> self(this);
    co_await engine::WaitSeconds(seconds);
    if (TutorialNode* node = self.Get())
        node->ShowMe();
}

// Takes two passes when the row has a delay: the first reports the start and queues the second,
// which finds the delay at zero and builds the pointer. A call without a delay does it all at
// once.
void TutorialNode::ShowPointer(bool sniper)
{
    if (!myconfig)
        return;
    const int32_t step = myconfig->step;
    // The flag keeps the second pass, or a repeated show, from reporting the start again.
    if (!isSendStartTracking) {
        TrackingManager::StartTutorial(step);
        if (!sniper && step == static_cast<int32_t>(DNATutorialStep::MOVE_HINT)) {
            AppsflyerEventTracking::TrackEventStartTutorial(1);
            TrackingManager::LogFirebase_TutorialBegin();
        }
        isSendStartTracking = true;
    }
    // Set before the delay, so clicks made during the wait already add to the use count. The step
    // can't end then, as it is the pointer's frame that checks the count.
    isShowing = true;
    if (myconfig->delay != 0) {
        const float seconds = static_cast<float>(myconfig->delay);
        // Cleared in both the node's copy and the table row. The first stops the second pass from
        // waiting again, the second spares a node that copies the row later.
        myconfig->delay = 0;
        if (ConfigTutorial* table = KTutorialManager::Table(Tutorial()))
            if (TutorialConfig* row = table->GetMutableConfigByStep(step))
                row->delay = 0;
        if (KSystem* system = KSystem::instance())
            system->StartCoroutine_Temp(ShowMeDelay(seconds));
        else
            StartRoutine(ShowMeDelay(seconds));
        return;
    }
    KSystem* system = KSystem::instance();
    // In a battle already won, steps 8 and 9 end without being shown. EndShow destroys this node,
    // so the method must return right after it.
    if (!sniper && (step == 8 || step == 9) && system && system->IsWin()) {
        EndShow();
        return;
    }
    // A node shown again reuses the pointer it already has.
    if (!tutorialNodeOB)
        tutorialNodeOB = KTutorialManager::CreateTutorialNodeOB();
    engine::GameObject* pointer = tutorialNodeOB.Get();
    if (!pointer)
        return;
    // Parented first, since the scale and position set next are meant to hold under the new
    // parent.
    if (engine::Transform* uiCamera = UiCameraTransform())
        pointer->transform()->SetParent(uiCamera, false);
    pointer->transform()->localScale(engine::Vector3::one());
    engine::DontDestroyOnLoad(pointer);
    pointer->name("tutorialNodeOB " + std::to_string(idControl));
    engine::Vector3 at = transform()->position();
    at.z = posZ;
    pointer->transform()->position(at);
    pointer->SetActive(true);

    TutorialNodeOB* ui = pointer->GetComponent<TutorialNodeOB>();
    tutorialNodeUI = ui;
    if (!ui)
        return;
    // This link keeps the pointer alive, because its frame update destroys a pointer that has no
    // node.
    ui->tuto = engine::Ref<TutorialNode>(this);
    engine::GameObject* next = ui->btnNext.Get();
    // Scaled to nothing instead of switched off, so its collider size and position can still be
    // used below.
    if (next)
        next->transform()->localScale(engine::Vector3::zero());

    engine::UISprite* finger = ui->spImange.Get();
    if (finger) {
        if (!myconfig->image.empty())
            finger->spriteName(myconfig->image);
        else
            finger->alpha(0.0f);
        // Sizing comes before localSize() is read for the offset further down. The tip's text is
        // set early for the same reason.
        finger->MakePixelPerfect();
    }
    engine::UILabel* tip = ui->lbTip.Get();
    if (tip)
        tip->text(KUtil::GetString(myconfig->stringTip, false));

    const engine::DeviceSettings& device = engine::Device::Current();
    const int32_t screenW = device.screenWidth;
    const int32_t screenH = device.screenHeight;
    float cw = 0.0f, ch = 0.0f;
    // Without a collider the size stays 0, which puts the button's centre right on the screen
    // edge.
    if (next)
        if (auto* box = next->GetComponent<engine::UIBoxCollider>()) {
            cw = box->size.x;
            ch = box->size.y;
        }
    const engine::Vector3 screenPoint = ContinueButtonScreenPoint(myconfig->sideBtnNext, screenW, screenH, cw, ch);
    if (engine::UICamera* camera = UiCamera())
        posShowBtnNext = camera->ScreenToWorldPoint(engine::Vector2(screenPoint.x, screenPoint.y));
    else
        posShowBtnNext = screenPoint;

    // The tip and the finger sit on the side their codes name: each widget's centre is offset
    // from the target by half its size toward that side.
    if (tip) {
        // A 300 by 80 tip with side "T" has the offset (0, 40). Doubled, its centre is at 80 and
        // it spans 40 to 120 above the target's centre; at step 12 the factor 2.4 moves the centre
        // to 96. The pivot is set to Center because the offset is for the widget's middle.
        const engine::Vector3 offset = CentreOffset(SetPivot(myconfig->sideText), tip->localSize());
        tip->rawPivot(engine::UIPivot::Center);
        const float fx = step == 12 ? 1.2f : 1.5f;
        const float fy = step == 12 ? 2.4f : 2.0f;
        tip->transform()->localPosition({fx * offset.x, fy * offset.y, -0.02f});
    }
    if (finger) {
        const engine::Vector3 offset = CentreOffset(SetPivot(myconfig->sideFinger), finger->localSize());
        finger->rawPivot(engine::UIPivot::Center);
        // A finger 100 wide on side "R" has its centre at 100 from the target's, or at 70 in steps
        // 8 and 9, where it sits closer.
        const float f = (step == 8 || step == 9) ? 1.4f : 2.0f;
        if (engine::GameObject* holder = ui->goImange.Get()) {
            holder->transform()->localPosition({f * offset.x, f * offset.y, -0.01f});
            // Turns the holder by the direction from the target to it, measured from straight
            // down. Angle has no sign, so the side supplies it: a holder below gets 0, one to the
            // right 90 and one to the left -90.
            const engine::Vector3 toHolder = holder->transform()->position() - transform()->position();
            const engine::Vector2 dir(toHolder.x, toHolder.y);
            float angle = engine::Vector2::Angle(dir, engine::Vector2(0.0f, -1.0f));
            if (toHolder.x <= 0.0f)
                angle = -angle;
            holder->transform()->localRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        }
        finger->transform()->localPosition(engine::Vector3::zero());
    }
    // Each step of the first tutorial starts counting from zero when its pointer is built,
    // dropping clicks made during the delay. The other tutorials keep the count they have.
    UseCount() = Tutorial() == TD::FRISTGAME ? 0 : UseCount();

    if (!targetCol)
        targetCol = GetComponent<engine::UIBoxCollider>();
    if (engine::UIBoxCollider* box = targetCol.Get()) {
        const float w = box->size.x, h = box->size.y, cx = box->center.x, cy = box->center.y;
        float sw = 0.0f, sh = 0.0f;
        if (sniper) {
            sw = 1.25f * static_cast<float>(screenW);
            sh = static_cast<float>(screenH);
            // The sniper opening is wider than the target by fixed amounts, whatever the screen
            // size: 100 above, 80 on the left, 400 on the right and none below. On the left,
            // taking 160 off the strip's width while keeping its centre pulls the inner edge back
            // by 80; on the right, 800 less gives 400.
            SetStrip(ui->spOverTop.Get(), {sw, sh, 0.0f}, {0.0f, cy + (h + sh) / 2.0f + 100.0f, 0.0f});
            SetStrip(ui->spOverBot.Get(), {sw, sh, 0.0f}, {0.0f, cy - (h + sh) / 2.0f, 0.0f});
            SetStrip(ui->spOverLef.Get(), {sw / 2.0f - 160.0f, sh, 0.0f}, {cx - (w + sw / 2.0f) / 2.0f, 0.0f, 0.0f});
            SetStrip(ui->spOverRig.Get(), {sw - 800.0f, sh, 0.0f}, {cx + (w + sw) / 2.0f, 0.0f, 0.0f});
        } else {
            const bool small = screenW < 1281 && screenH < 721;
            sw = (small ? 2.5f : 1.25f) * static_cast<float>(screenW);
            sh = (small ? 2.0f : 1.0f) * static_cast<float>(screenH);
            // Each strip reaches from the target's edge: at twice the view's size it reaches the
            // screen's far edge from a target anywhere on it, as a 4:3 screen needs.
            if (engine::UICamera* camera = UiCamera()) {
                // Corners 0 and 2 are diagonal, so their differences give the view's full width
                // and height.
                const engine::UICorners corners = camera->worldCorners();
                sw = std::max(sw, 2.0f * std::fabs(corners[2].x - corners[0].x));
                sh = std::max(sh, 2.0f * std::fabs(corners[2].y - corners[0].y));
            }
            // With cy 10, h 100 and sh 1080 the centre is at 600 and the strip's lower edge at 60,
            // the top of the target. The other three meet their edges in the same way.
            SetStrip(ui->spOverTop.Get(), {sw, sh, 0.0f}, {0.0f, cy + (h + sh) / 2.0f, 0.0f});
            SetStrip(ui->spOverBot.Get(), {sw, sh, 0.0f}, {0.0f, cy - (h + sh) / 2.0f, 0.0f});
            SetStrip(ui->spOverLef.Get(), {sw / 2.0f, sh, 0.0f}, {cx - (w + sw / 2.0f) / 2.0f, 0.0f, 0.0f});
            SetStrip(ui->spOverRig.Get(), {sw, sh, 0.0f}, {cx + (w + sw) / 2.0f, 0.0f, 0.0f});
        }
        if (engine::GameObject* over = ui->over.Get()) {
            over->transform()->localPosition(engine::Vector3::zero());
            if (auto* tween = over->GetComponent<engine::TweenScale>()) {
                // A 160 by 60 target ends at a scale of about 77.8 by 30. The sniper drag control
                // ends narrower and taller, about 17.3 by 78, and is raised by 130.
                if (sniper && idControl == TutorialNodeSniper::kSniperDragControl) {
                    tween->to = {w * 700.0f / 160.0f / 9.0f / 4.5f, h * 300.0f / 60.0f / 10.0f * 2.6f, 1.0f};
                    over->transform()->localPosition({0.0f, 130.0f, 0.0f});
                } else {
                    tween->to = {w * 700.0f / 160.0f / 9.0f, h * 300.0f / 60.0f / 10.0f, 1.0f};
                }
                // Rewound first, so a reused pointer plays the scaling from its start again.
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
    }
    // FinishStep makes the same isPause test to undo this, so the row's value must not change
    // while the step shows.
    if (myconfig->isPause == 1)
        PauseAllZombie();
    engine::UILabel* touchLabel = ui->lbTouchToContinue.Get();
    if (myconfig->isShowNext == 1) {
        if (next) {
            // The button stays at zero scale; here it is an anchor whose position the touch label
            // takes over.
            next->transform()->localScale(engine::Vector3::zero());
            next->transform()->position(posShowBtnNext);
            // The world position is set first and then only the local z is replaced, which keeps
            // the button at its small offset in depth.
            engine::Vector3 local = next->transform()->localPosition();
            local.z = -0.02f;
            next->transform()->localPosition(local);
        }
        ui->AutoHideFinger();
        if (touchLabel && next)
            touchLabel->transform()->position(next->transform()->position());
        // If the clock reads 100, this holds 103, and UpdateByTutorial shows the label once the
        // clock has passed 103.
        timeTouchCont = KUtil::GetNumberOfSecondsFromMilestone() + 3;
    }
    // Hiding the label also blocks the tap to continue, since TutorialNodeOB::OnClick accepts a
    // tap only while the label is active.
    if (touchLabel)
        touchLabel->gameObject()->SetActive(false);
    SetIsTutorialPlay(true);
    if (system)
        system->autoPlay()->CheckNewAction();
}

// Each of the three node classes writes a flag of its own, so one tutorial's step does not mark
// another as playing.
void TutorialNode::SetIsTutorialPlay(bool value)
{
    KTutorialManager::isTutorialPlay = value;
}

void TutorialNode2::SetIsTutorialPlay(bool value)
{
    KTutorialManager::isTutorialPlay2 = value;
}

void TutorialNodeSniper::SetIsTutorialPlay(bool value)
{
    KTutorialManager::isTutorialPlay3 = value;
}

void TutorialNode::UpdateByTutorial()
{
    if (!isShowing || !myconfig)
        return;
    // A useCount of 0 means that uses never end the step, which leaves the tap to continue or
    // NextClick. Ended() lets the count end it only once, and the return matters because EndShow
    // has destroyed the node.
    if (myconfig->useCount != 0 && UseCount() >= myconfig->useCount && !Ended()) {
        Ended() = true;
        EndShow();
        return;
    }
    if (timeTouchCont < KUtil::GetNumberOfSecondsFromMilestone() && myconfig->isShowNext == 1)
        if (TutorialNodeOB* ui = tutorialNodeUI.Get())
            if (engine::UILabel* label = ui->lbTouchToContinue.Get())
                label->gameObject()->SetActive(true);
}

void TutorialNode2::UpdateByTutorial()
{
    // While the second tutorial is not active its steps don't end by count and its touch label
    // doesn't appear. Clicks are still counted and take effect once it is.
    if (!KTutorialManager::isActiveTutorial2)
        return;
    TutorialNode::UpdateByTutorial();
}

void TutorialNodeSniper::UpdateByTutorial()
{
    TutorialNode::UpdateByTutorial();
}

void TutorialNode::EndShow()
{
    FinishStep(false);
}

void TutorialNode2::EndShow()
{
    FinishStep(false);
}

void TutorialNodeSniper::EndShow()
{
    FinishStep(true);
}

// Closes the step and destroys the node. The order matters: the counter moves first, then the
// finished test reads it, and the pointer is given back while the node can still name it.
void TutorialNode::FinishStep(bool sniper)
{
    (void)sniper;
    KTutorialManager::LockAllControl(true);
    const int32_t step = myconfig ? myconfig->step : 0;
    TrackingManager::EndTutorial(step);
    const TD data = Tutorial();
    ++KTutorialManager::Counter(data);
    if (data == TD::FRISTGAME) {
        DeltaDNATrackingMng::TutorialTrack("n/a", "");
    }
    // Applied before the finished test, so that the test sees the counter as the jump leaves it.
    KTutorialManager::ApplyPhaseOneJump(data);
    if (KTutorialManager::IsFinished(data)) {
        KTutorialManager::PlayingFlag(data) = false;
        ZoomMapAfterTutorial();
        // No step operation runs after the last step to lift the lock that this end raised, so a
        // tutorial that ends on a node step lifts it here and completes as its last talk would.
        KTutorialManager::LockAllControl(false);
        switch (data) {
        case TD::FRISTGAME:
            KTutorialManager::CompleteTutorial();
            break;
        case TD::INVIFRIEND:
            KTutorialManager::CompleteTutorial2();
            break;
        case TD::SNIPER:
            KTutorialManager::CompleteTutorialSniper();
            break;
        }
    }
    isShowing = false;
    if (myconfig && myconfig->isPause == 1)
        ResumeAllZombie();
    if (engine::GameObject* pointer = tutorialNodeOB.Get())
        KTutorialManager::FreeTutorialNodeOB(pointer->transform());
    // Emptied before the node goes, so it no longer refers to a pointer it has given back.
    tutorialNodeOB = {};
    tutorialNodeUI = {};
    // Destroys the component and not its object, so the control it marked stays. No member may be
    // read after this.
    DestroyImmediate(this);
}

void TutorialNode::OnClick()
{
    if (!StepReached())
        return;
    // A control meant for dragging is left out, so a plain tap on it does not pass for the drag
    // that the step asks for.
    if (isShowing && idControl != DragControl())
        ++UseCount();
}

void TutorialNode::OnRelease()
{
    // A release counts by the same rules as a click, so a control that receives both messages adds
    // two uses.
    OnClick();
}

void TutorialNode::OnPress() {}

void TutorialNode::OnDrag(const engine::Vector2& delta)
{
    if (!StepReached())
        return;
    // Needs real movement: a drag message of (0, 0) adds nothing, and neither does a drag on
    // another control.
    if (isShowing && (delta.x != 0.0f || delta.y != 0.0f) && idControl == DragControl())
        ++UseCount();
}

void TutorialNode2::OnClick()
{
    TutorialNode::OnClick();
}

void TutorialNode2::OnPress() {}

void TutorialNode2::OnRelease()
{
    TutorialNode::OnRelease();
}

void TutorialNode2::OnDrag(const engine::Vector2& delta)
{
    TutorialNode::OnDrag(delta);
}

void TutorialNodeSniper::OnClick()
{
    TutorialNode::OnClick();
}

void TutorialNodeSniper::OnPress()
{
    if (!StepReached())
        return;
    // While the step shows, a press counts on the drag control alone; the others count by click or
    // release.
    if (!isShowing || idControl == kSniperDragControl)
        ++useCount3;
}

void TutorialNodeSniper::OnRelease()
{
    TutorialNode::OnRelease();
}

void TutorialNodeSniper::OnDrag(const engine::Vector2& delta)
{
    TutorialNode::OnDrag(delta);
}

void TutorialNode::PauseAllZombie()
{
    // The flag is set even when there is no pool, because other code reads it: the automatic
    // player does not fight while it is on. The loop reaches the zombies that are in the pool at
    // this moment.
    KTutorialManager::isSlowMotion = true;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (ZombieBase* zombie : pool->Zombies())
            zombie->SetSlowMotion(kSlowMotionSpeed);
}

void TutorialNode::ResumeAllZombie()
{
    KTutorialManager::isSlowMotion = false;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        for (ZombieBase* zombie : pool->Zombies())
            zombie->ResumeSlowMotion();
}

// The pointer.
TutorialNodeOB::TutorialNodeOB()
{
    RegisterMessage<TutorialNodeOB>("OnClick", &TutorialNodeOB::OnClick);
    RegisterMessage<TutorialNodeOB>("NextClick", &TutorialNodeOB::NextClick);
}

// tuto is left out, so a copied pointer belongs to no node until ShowPointer links it to one.
TutorialNodeOB::TutorialNodeOB(const TutorialNodeOB& other)
    : engine::Component(other), lbTip(other.lbTip), lbTouchToContinue(other.lbTouchToContinue),
      spImange(other.spImange), goImange(other.goImange), spOverTop(other.spOverTop), spOverBot(other.spOverBot),
      spOverLef(other.spOverLef), spOverRig(other.spOverRig), allGo(other.allGo), allCollider(other.allCollider),
      btnNext(other.btnNext), over(other.over), mycamera(other.mycamera)
{}

// A copy's references still name the parts of the original. Each is turned to the copy's own part,
// or moving the copy's strips would move the original's instead.
void TutorialNodeOB::OnCreated()
{
    RebindToOwnTree(lbTip, *this);
    RebindToOwnTree(lbTouchToContinue, *this);
    RebindToOwnTree(spImange, *this);
    RebindToOwnTree(goImange, *this);
    RebindToOwnTree(spOverTop, *this);
    RebindToOwnTree(spOverBot, *this);
    RebindToOwnTree(spOverLef, *this);
    RebindToOwnTree(spOverRig, *this);
    RebindToOwnTree(allGo, *this);
    RebindToOwnTree(allCollider, *this);
    RebindToOwnTree(btnNext, *this);
    RebindToOwnTree(over, *this);
    RebindToOwnTree(mycamera, *this);
    // The mask strips and the continue button send their taps to the pointer they belong to: a
    // copy's buttons would still name the original's root, which waits inactive beside the pool.
    for (engine::UIButtonMessage* button : gameObject()->GetComponentsInChildren<engine::UIButtonMessage>(true))
        RebindToOwnTree(button->target, *this);
}

void TutorialNodeOB::FrameUpdate()
{
    TutorialNode* node = tuto.Get();
    // The node can go without giving its pointer back, for instance with its control, and the
    // pointer then removes itself.
    if (!node) {
        DestroyImmediate(gameObject());
        return;
    }
    // Followed every frame, so the opening stays on a control that moves. Depth comes from the
    // node, not from the control.
    engine::Vector3 at = node->transform()->position();
    at.z = node->posZ;
    transform()->position(at);
    if (engine::Camera* camera = mycamera.Get()) {
        GuiManager* gui = GuiManager::Existing();
        ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
        engine::Transform* view = map ? map->viewPortCamera.Get() : nullptr;
        // For a target on the map the camera copies the map view's position and zoom, so the
        // overlay scrolls and scales with the map. Otherwise it is offset by the pointer's negated
        // position, which cancels the pointer's own movement, and uses a fixed size of 1.
        if (node->isOnMap && view) {
            camera->transform()->position(view->position());
            if (auto* viewCamera = view->gameObject()->GetComponent<engine::Camera>())
                camera->orthographicSize = viewCamera->orthographicSize;
        } else {
            camera->transform()->localPosition(-transform()->localPosition());
            camera->orthographicSize = 1.0f;
        }
    }
    // Waiting lasts until the row's idControl is in the signal list; a row that asks for no signal
    // never waits.
    const bool waiting = node->myconfig && node->myconfig->isWaitSignalNPC == 1 &&
                         std::find(KTutorialManager::stepNPCCanShow.begin(), KTutorialManager::stepNPCCanShow.end(),
                                   node->myconfig->idControl) == KTutorialManager::stepNPCCanShow.end();
    engine::GameObject* visuals = allGo.Get();
    engine::GameObject* blockers = allCollider.Get();
    if (waiting) {
        if (visuals)
            visuals->SetActiveRecursively(false);
        // The colliders go off together with the visuals, so an unseen overlay doesn't catch
        // touches.
        if (blockers)
            blockers->SetActiveRecursively(false);
    } else if (visuals && !visuals->activeSelf() && node->gameObject()->activeInHierarchy()) {
        // Runs only when the visuals were off, not every frame, so a part hidden on its own
        // afterwards is not switched back on. A control that is itself inactive keeps its overlay
        // hidden.
        visuals->SetActiveRecursively(true);
        if (blockers)
            blockers->SetActiveRecursively(true);
    }
    // This may end the step and destroy the node, so tuto is tested again before going on, and
    // node must not be used past this call.
    node->UpdateByTutorial();
    if (!tuto)
        return;
    KSystem* system = KSystem::instance();
    // Zero scale hides the overlay during a pause while the object stays active, so this method
    // keeps running and can bring it back.
    transform()->localScale(system && system->isGamePaused ? engine::Vector3::zero() : engine::Vector3::one());
}

void TutorialNodeOB::NextClick()
{
    if (TutorialNode* node = tuto.Get()) {
        node->EndShow();
        return;
    }
    // With no node to finish the step, the first tutorial is moved on here in FinishStep's order:
    // counter, tracking, jump, then the finished test.
    ++KTutorialManager::Counter(TD::FRISTGAME);
    DeltaDNATrackingMng::TutorialTrack("n/a", "");
    KTutorialManager::ApplyPhaseOneJump(TD::FRISTGAME);
    if (KTutorialManager::IsFinished(TD::FRISTGAME)) {
        KTutorialManager::isTutorialPlay = false;
        ZoomMapAfterTutorial();
    }
    DestroyImmediate(gameObject());
}

void TutorialNodeOB::OnClick()
{
    // The object under the touch: the hovered one (the mouse's, or the one the automatic player
    // names), else the one the touch hit.
    engine::GameObject* hovered = engine::UICamera::hoveredObject.Get();
    if (!hovered)
        hovered = engine::UICamera::lastHit.Get();
    if (!hovered)
        return;
    const std::string& name = hovered->name();
    // Only taps on the four dimming strips go on; a tap in the opening is the target control's
    // own.
    if (name != "OverBot" && name != "OverLeft" && name != "OverRight" && name != "OverTop")
        return;
    engine::UILabel* label = lbTouchToContinue.Get();
    // The active label is the sign that a tap may continue. Taps in the first seconds, or on a
    // step that offers no continue, are ignored.
    if (!label || !label->gameObject()->activeInHierarchy())
        return;
    if (TutorialNode* node = tuto.Get())
        node->EndShow();
}

void TutorialNodeOB::AutoHideFinger()
{
    engine::UISprite* finger = spImange.Get();
    // The finger stays for good while the first tutorial's counter is at 1.
    if (!finger || KTutorialManager::Counter(TD::FRISTGAME) == 1)
        return;
    auto* timer = finger->gameObject()->AddComponent<DestroyIgnoreTimeScale>();
    // The finger may be gone after 4 seconds while the pointer lives on, so spImange has to be
    // tested before each use.
    timer->SetupTime(4.0f);
}

// posZ and sceneShow are carried by the copy constructor but not registered as fields, here or for
// the two derived nodes.
SP_REGISTER_COMPONENT(TutorialNode, "TutorialNode", engine::Field("idControl", &TutorialNode::idControl),
                      engine::Field("isOnMap", &TutorialNode::isOnMap));
SP_REGISTER_COMPONENT(TutorialNode2, "TutorialNode2", engine::Field("idControl", &TutorialNode2::idControl),
                      engine::Field("isOnMap", &TutorialNode2::isOnMap));
SP_REGISTER_COMPONENT(TutorialNodeSniper, "TutorialNodeSniper",
                      engine::Field("idControl", &TutorialNodeSniper::idControl),
                      engine::Field("isOnMap", &TutorialNodeSniper::isOnMap));
// tuto is not among the fields, as ShowPointer sets it while the game runs.
SP_REGISTER_COMPONENT(
    TutorialNodeOB, "TutorialNodeOB", engine::Field("lbTip", &TutorialNodeOB::lbTip),
    engine::Field("lbTouchToContinue", &TutorialNodeOB::lbTouchToContinue),
    engine::Field("spImange", &TutorialNodeOB::spImange), engine::Field("goImange", &TutorialNodeOB::goImange),
    engine::Field("spOverTop", &TutorialNodeOB::spOverTop), engine::Field("spOverBot", &TutorialNodeOB::spOverBot),
    engine::Field("spOverLef", &TutorialNodeOB::spOverLef), engine::Field("spOverRig", &TutorialNodeOB::spOverRig),
    engine::Field("allGo", &TutorialNodeOB::allGo), engine::Field("allCollider", &TutorialNodeOB::allCollider),
    engine::Field("btnNext", &TutorialNodeOB::btnNext), engine::Field("over", &TutorialNodeOB::over),
    engine::Field("mycamera", &TutorialNodeOB::mycamera));
