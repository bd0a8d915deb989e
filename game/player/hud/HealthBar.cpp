/*
 * Keeps a bar over a scene object and shows one of three gauges at a time. The SetHP methods pick
 * a gauge and two lifetimes and pass them to ShowOnly, which switches the gauges, writes the value
 * as a fraction from 0 to 1 and sets a new removal time. LateFrameUpdate works apart from them and
 * moves the bar to its anchor.
 */
#include "game/player/hud/HealthBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/DestroyThisTimed.h"
#include "game/core/Current.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieModelData.h"
#include "game/player/PlayerController.h"
#include "game/ui/MyProgressBar.h"

SP_REGISTER_COMPONENT(HealthBar, "HealthBar", engine::Field("goStick", &HealthBar::goStick),
                      engine::Field("zombieHP", &HealthBar::zombieHP), engine::Field("hatHP", &HealthBar::hatHP),
                      engine::Field("shieldHP", &HealthBar::shieldHP));

void HealthBar::LateFrameUpdate()
{
    engine::GameObject* stick = goStick.Get();
    if (!stick)
        return;
    // The head-top bone is the anchor; a stick without a child of that name uses its own position.
    engine::Transform* anchor = stick->transform()->Find(ZombieBone::GetNameByBonePartName(BonePartName::HeadTop));
    if (!anchor)
        anchor = stick->transform();
    PlayerController* player = Player();
    engine::Camera* camera = player && player->mainCamera ? player->mainCamera.Get() : engine::Camera::main();
    engine::UICamera* ui = engine::UICamera::ForObject(gameObject());
    if (!camera || !ui)
        return;
    // The point goes to screen coordinates through the battle camera and back to world coordinates
    // through the UI camera, since the bar lives in the UI's space. The depth is dropped and z set
    // to 0.
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
    const engine::Vector3 world = ui->ScreenToWorldPoint(engine::Vector2(screen.x, screen.y));
    transform()->position(engine::Vector3(world.x, world.y, 0.0f));
}

void HealthBar::ShowOnly(MyProgressBar* bar, float value, int64_t keepMs, int64_t emptyMs)
{
    for (MyProgressBar* each : {zombieHP.Get(), hatHP.Get(), shieldHP.Get()})
        if (each)
            each->gameObject()->SetActive(each == bar);
    if (bar)
        bar->value(value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
    // The template's timed removal runs under this bar's control (outControl).
    DestroyThisTimed* timed = GetComponent<DestroyThisTimed>();
    if (!timed)
        return;
    timed->outControl = true;
    // Each new value restarts the countdown. A zombie gauge at 0.4 stays for 2000 ms, while one at
    // 0 goes after 100 ms.
    timed->timeDestroy = KUtil::GetNumberOfMiliSecondsFromMilestone() + (value <= 0.0f ? emptyMs : keepMs);
}

void HealthBar::SetHPZB(float value)
{
    ShowOnly(zombieHP.Get(), value, 2000, 100);
}

void HealthBar::SetHPHat(float value)
{
    ShowOnly(hatHP.Get(), value, 2000, 100);
}

void HealthBar::SetHPShield(float value)
{
    ShowOnly(shieldHP.Get(), value, 2000, 100);
}

void HealthBar::SetHPVictim(float value)
{
    // The victim borrows the shield gauge, with longer lifetimes.
    ShowOnly(shieldHP.Get(), value, 5000, 1000);
}

void HealthBar::AutoHideSlider(engine::UISlider* slider)
{
    if (!slider)
        return;
    if (engine::UIWidget* fore = slider->foregroundWidget.Get()) {
        // The value is scaled and cut to a whole number, so a tiny rest counts as empty: 0.000005
        // becomes 0.5, then 0, and the foreground is hidden.
        const bool show = static_cast<int64_t>(slider->value() * 100000.0f) != 0;
        fore->gameObject()->SetActiveRecursively(show);
    }
}
