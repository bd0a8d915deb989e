/*
 * Looks up the live screens, boxes and buttons for the session's player and turns a wish to press
 * something into simulated finger input. FingerTap relies on BringWithinReach, which drags the
 * enclosing list in stretches until Reachable finds the object under its own screen point. Nothing
 * is remembered between calls, so an answer holds only for the moment it was asked.
 */
#include "app/SessionScreens.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/KMessageBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace app {

KMessageBox* ShownBox()
{
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    return box && box->isShowing ? box : nullptr;
}

DialogNotEnough* ShownNotEnough()
{
    // The controller's flag is tested first because Shown would still find a closed dialog whose
    // object is active while it shrinks.
    return DialogNotEnoughController::isShowing ? Shown<DialogNotEnough>() : nullptr;
}

bool Showing(const engine::Ref<engine::UIButton>& button)
{
    const engine::UIButton* b = button.Get();
    return b && b->gameObject()->activeInHierarchy() && b->isEnabled();
}

bool Reachable(const engine::GameObject* object)
{
    if (!object || !object->activeInHierarchy())
        return false;
    const engine::Vector2 at = engine::UICamera::ScreenPointOf(*object);
    const engine::Vector2 screen = engine::UICamera::screenSize();
    // The far edges are exclusive: on a screen 1280 wide, x = 1279.5 counts and 1280 does not. The
    // ray must return this very object, so a hit on its child or parent counts as covered.
    return at.x >= 0.0f && at.y >= 0.0f && at.x < screen.x && at.y < screen.y &&
           engine::UICamera::RaycastAll(at) == object;
}

bool BringWithinReach(engine::GameObject* object)
{
    if (!object || !object->activeInHierarchy())
        return false;
    // An object outside any list leaves view null, which skips the loop and reduces the call to
    // the plain Reachable test.
    engine::UIScrollView* view = object->GetComponentInParent<engine::UIScrollView>(false);
    const engine::UICamera* camera = engine::UICamera::ForObject(object);
    engine::UIPanel* panel = view ? view->panel() : nullptr;
    // Six stretches at most, so a list that cannot bring the object closer does not keep the
    // caller here.
    for (int stretch = 0; panel && camera && stretch < 6 && !Reachable(object); ++stretch) {
        // The view's middle and the places a quarter of its size either way along the list: the
        // finger goes down on the first of them that lies on something dragging this list.
        const engine::Vector4 clip = panel->finalClipRegion();
        // An axis the list cannot move along gets size 0, so the three starting places differ only
        // along the list. For a vertical view 400 pixels high they are the middle and 100 pixels
        // to either side.
        const engine::Vector2 size(view->canMoveHorizontally() ? clip.z : 0.0f,
                                   view->canMoveVertically() ? clip.w : 0.0f);
        const engine::Vector2 middle =
            camera->WorldToScreenPoint(panel->transform()->TransformPoint(engine::Vector3(clip.x, clip.y, 0.0f)));
        const engine::Vector2 corner = camera->WorldToScreenPoint(
            panel->transform()->TransformPoint(engine::Vector3(clip.x + size.x, clip.y + size.y, 0.0f)));
        const engine::Vector2 quarter = (corner - middle) * 0.25f;
        const std::array<engine::Vector2, 3> starts{middle, middle - quarter, middle + quarter};
        const auto drags = [view](const engine::Vector2& at) {
            engine::GameObject* hit = engine::UICamera::RaycastAll(at);
            engine::UIDragScrollView* drag = hit ? hit->GetComponent<engine::UIDragScrollView>() : nullptr;
            // An item of another list, such as a nested one, is turned down here, since dragging
            // it would move the wrong view.
            return drag && drag->target() == view;
        };
        const auto start = std::find_if(starts.begin(), starts.end(), drags);
        if (start == starts.end())
            return false;
        // Content follows the finger, so the drag runs from the object toward the middle: object
        // at y 100, middle at 400, delta +300. It is measured afresh each pass because the list
        // has moved.
        engine::Vector2 delta = middle - engine::UICamera::ScreenPointOf(*object);
        if (!view->canMoveHorizontally())
            delta.x = 0.0f;
        if (!view->canMoveVertically())
            delta.y = 0.0f;
        // A finger's stretch is at most the view's width or height.
        const engine::Vector2 reach = (corner - middle) * 2.0f;
        delta.x = std::clamp(delta.x, -std::abs(reach.x), std::abs(reach.x));
        delta.y = std::clamp(delta.y, -std::abs(reach.y), std::abs(reach.y));
        // The object is already level with the middle along the list, so whatever keeps taps from
        // it cannot be dragged away.
        if (delta == engine::Vector2::zero())
            return false;
        engine::UICamera::DragFrom(object, *start, delta, 8);
    }
    // The last stretch has not been checked by the loop's condition yet.
    return Reachable(object);
}

bool FingerTap(engine::GameObject* object)
{
    return BringWithinReach(object) && engine::UICamera::Tap(object);
}

std::string Wallet()
{
    const KSystem* system = KSystem::instance();
    return system ? fmt::format("cash {} gold {} diamonds {}", system->userData.gameMoney, system->userData.payMoney,
                                system->userData.diamond)
                  : std::string();
}

bool MapIdle(const KSystem& system)
{
    const KMessageBox* box = ShownBox();
    // The free cash button's spinner turns while an offer wall is on its way: the wall comes over
    // the map in a moment, and a player waits for it.
    const ControlMap2D* map = ControlMap2D::Running();
    // Without a running map the spinner test simply passes.
    return !KTutorialManager::AnyActive() && system.subMapState() == SubMapState::MAP_STATE_NONE &&
           system.listBtnBack.empty() && !box && !ControlMap2D::ClickGuarded() && !(map && map->isShowLoadingFreeCash);
}

double Now()
{
    // Unscaled time is not slowed or stopped by the game's time scale, so waits measured with it
    // keep running through a pause.
    const engine::World* world = engine::World::Current();
    return world ? world->clock().UnscaledTime() : 0.0;
}

} // namespace app
