/*
 * Shows a level as a row of skulls, the first ones lit. SkullLevel::Show builds the row through
 * Init when needed, then tells each item to show or hide, which turns its parts to fixed angles
 * instead of switching objects off. GetNextSkull relies on the currLevel left by the last accepted
 * Show, and DestroyMe lets the next Show build the row anew.
 */
#include "game/quests/SkullLevel.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"

SP_REGISTER_COMPONENT(SkullLevelItem, "SkullLevelItem", engine::Field("foreGround", &SkullLevelItem::foreGround),
                      engine::Field("backGround", &SkullLevelItem::backGround));
SP_REGISTER_COMPONENT(SkullLevel, "SkullLevel", engine::Field("distance", &SkullLevel::distance),
                      engine::Field("isShowBackground", &SkullLevel::isShowBackground),
                      engine::Field("maxLevel", &SkullLevel::maxLevel),
                      engine::Field("ManualSort", &SkullLevel::ManualSort));

namespace {

// An unset part is skipped, so an item may lack its foreground or background.
void Turn(const engine::Ref<engine::GameObject>& part, const engine::Vector3& euler)
{
    if (engine::GameObject* go = part.Get())
        go->transform()->localEulerAngles(euler);
}

} // namespace

void SkullLevelItem::Init(int32_t i, bool showBackground)
{
    index = i;
    isShowBackGround = showBackground;
    gameObject()->name(std::string(SkullName) + std::to_string(i));
    // Both parts start hidden whatever showBackground says; the background appears at the first
    // Show or Hide.
    Turn(foreGround, hidePos);
    Turn(backGround, hidePos);
}

void SkullLevelItem::Show(bool showBackground)
{
    Turn(foreGround, showPos);
    Turn(backGround, showBackground ? showPos : hidePos);
}

// Hides the foreground only: with showBackground set, the background stays visible as an unlit
// place.
void SkullLevelItem::Hide(bool showBackground)
{
    Turn(foreGround, hidePos);
    Turn(backGround, showBackground ? showPos : hidePos);
}

// Only turns both parts out of view; the object itself is destroyed by the row.
void SkullLevelItem::DestroyMe()
{
    Turn(foreGround, hidePos);
    Turn(backGround, hidePos);
}

void SkullLevel::Init()
{
    // A change of maxLevel or distance on a built row takes effect only after DestroyMe.
    if (isInitialized)
        return;
    currLevel = 0;
    for (const engine::Ref<SkullLevelItem>& item : listItem)
        if (SkullLevelItem* skull = item.Get())
            engine::Component::Destroy(skull->gameObject());
    listItem.clear();
    isInitialized = true;
    auto source = engine::Template::Load("Prefab/UI/Quest/Skull");
    for (int32_t i = 0; i < maxLevel && source; ++i) {
        engine::GameObject* go = engine::Instantiate(source, transform());
        // The list can end up shorter than maxLevel, so its readers check its size as well.
        if (!go)
            break;
        go->transform()->localScale(engine::Vector3::one());
        go->transform()->localPosition(engine::Vector3(distance * static_cast<float>(i), 0.0f, 0.0f));
        SkullLevelItem* skull = go->GetComponent<SkullLevelItem>();
        if (!skull)
            skull = go->AddComponent<SkullLevelItem>();
        listItem.emplace_back(skull);
        skull->Init(i, isShowBackground);
    }
    // Centres the row on x = 0 of its parent, at a scale of 1: five skulls 40 apart run from 0 to
    // 160, so x becomes -80. ManualSort keeps the placed position.
    if (!ManualSort && !listItem.empty() && listItem.front() && listItem.back()) {
        engine::Vector3 local = transform()->localPosition();
        local.x = 0.0f;
        transform()->localPosition(local);
        const float first = listItem.front()->transform()->localPosition().x;
        const float last = listItem.back()->transform()->localPosition().x;
        local.x = -(last - first) / 2.0f;
        transform()->localPosition(local);
    }
}

void SkullLevel::DestroyMe()
{
    isInitialized = false;
    for (const engine::Ref<SkullLevelItem>& item : listItem)
        if (SkullLevelItem* skull = item.Get())
            engine::Component::Destroy(skull->gameObject());
    listItem.clear();
}

void SkullLevel::Show(int32_t level)
{
    // The row is built on its first show.
    Init();
    // A level above maxLevel leaves the row and currLevel unchanged; one equal to it lights the
    // whole row.
    if (level > maxLevel) {
        engine::Log::Error("current level > maxlevel");
        return;
    }
    currLevel = level;
    for (int32_t i = 0; i < maxLevel && i < static_cast<int32_t>(listItem.size()); ++i)
        if (SkullLevelItem* skull = listItem[static_cast<size_t>(i)].Get()) {
            // Level 2 lights indexes 0 and 1.
            if (i < level)
                skull->Show(isShowBackground);
            else
                skull->Hide(isShowBackground);
        }
}

engine::GameObject* SkullLevel::GetNextSkull()
{
    if (listItem.empty())
        return nullptr;
    // The level is also the index of the first unlit skull: level 2 gives index 2. A full or
    // negative level gives the last skull.
    const size_t i = currLevel < static_cast<int32_t>(listItem.size()) && currLevel >= 0
                         ? static_cast<size_t>(currLevel)
                         : listItem.size() - 1;
    SkullLevelItem* skull = listItem[i].Get();
    return skull ? skull->backGround.Get() : nullptr;
}
