/*
 * Draws a rank emblem from one table row. InitIcon names the sprites, moves the chosen holder to
 * the row's height and passes each emblem sprite to NeoIcon, which parents, sizes and fades it;
 * then the group 3 tweens restart. NeoIcon appends to nameIcon, so InitIcon clears that string
 * beforehand. InitPos stands apart and only retargets the group 4 position tweens.
 */
#include "game/quests/RankIconControl.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRankIcon.h"

SP_REGISTER_COMPONENT(RankIconControl, "RankIconControl", engine::Field("back1", &RankIconControl::back1),
                      engine::Field("back2", &RankIconControl::back2), engine::Field("icon1", &RankIconControl::icon1),
                      engine::Field("icon2", &RankIconControl::icon2), engine::Field("icon3", &RankIconControl::icon3),
                      engine::Field("icon4", &RankIconControl::icon4), engine::Field("icon5", &RankIconControl::icon5),
                      engine::Field("arrGoNeo", &RankIconControl::arrGoNeo),
                      engine::Field("goCent", &RankIconControl::goCent));

namespace {

// The emblem's pictures live in the icon atlas: the sprite takes the atlas that holds its name.
void SetName(engine::UISprite* sprite, const std::string& name)
{
    if (!sprite)
        return;
    // The name goes on first, since the atlas check is handed only the sprite; an empty name and
    // the empty slot "E" skip that check.
    sprite->spriteName(name);
    if (!name.empty() && name != "E")
        KUtil::CheckAtlatHaveSprite(*sprite, true);
}

} // namespace

void RankIconControl::InitIcon(int32_t level)
{
    // Kept even when no row is found; the emblem then stays as it was.
    shownLevel = level;
    ConfigRankIcon* table = ConfigManager::instance().configRankIcon();
    const RankIconConfig* row = table ? table->GetConfigByLevel(level) : nullptr;
    if (!row)
        return;
    SetName(back1.Get(), row->back1);
    SetName(back2.Get(), row->back2);
    SetName(icon1.Get(), row->icon1);
    SetName(icon2.Get(), row->icon2);
    SetName(icon3.Get(), row->icon3);
    SetName(icon4.Get(), row->icon4);
    SetName(icon5.Get(), row->icon5);
    // With three holders an index of 3 gives none: the icons then keep their present parents but
    // are still sized and faded.
    engine::GameObject* holder = row->obIndexNeo < arrGoNeo.size() ? arrGoNeo[row->obIndexNeo].Get() : nullptr;
    if (holder)
        holder->transform()->localPosition(engine::Vector3(0.0f, row->adjustY, 0.0f));
    nameIcon.clear();
    for (engine::UISprite* icon : {icon1.Get(), icon2.Get(), icon3.Get(), icon4.Get(), icon5.Get()})
        NeoIcon(icon, holder);
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*gameObject(), 3)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void RankIconControl::NeoIcon(engine::UISprite* icon, engine::GameObject* goNeo)
{
    if (!icon)
        return;
    // If the holder has no child of that name, the icon stays under its present parent.
    if (goNeo)
        if (engine::Transform* slot = goNeo->transform()->Find(icon->gameObject()->name())) {
            icon->transform()->SetParent(slot, false);
            icon->transform()->localPosition(engine::Vector3::zero());
        }
    // Twice the picture's own size. A picture the atlas does not hold has no size of its own and
    // keeps the one it has: doubled at every show it would grow until its size overflows.
    if (const engine::UISpritePicture* picture = icon->picture()) {
        icon->width(picture->width * 2);
        icon->height(picture->height * 2);
    } else if (const engine::AtlasSprite* sprite = icon->GetAtlasSprite()) {
        // A sprite 40 wide with side paddings 3 and 5 becomes (40 + 3 + 5) * 2 = 96, and 96 again
        // on the next show.
        icon->width((sprite->width + sprite->paddingLeft + sprite->paddingRight) * 2);
        icon->height((sprite->height + sprite->paddingTop + sprite->paddingBottom) * 2);
    }
    nameIcon += icon->spriteName();
    // An empty slot ("E") stays in place, nearly transparent.
    icon->alpha(icon->spriteName() == "E" ? 0.01f : 1.0f);
}

void RankIconControl::InitPos()
{
    engine::Transform* cent = goCent.Get();
    if (!cent)
        return;
    // The end point is read now, so a later move of goCent needs another call. Tweens of other
    // kinds in the group are passed over.
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*gameObject(), 4))
        if (auto* move = dynamic_cast<engine::TweenPosition*>(tween))
            move->to = cent->localPosition();
}
