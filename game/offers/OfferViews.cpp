/*
 * Gives the offer dialogs their shared view steps, most of which do nothing when handed a null
 * widget, so a dialog lacking some part can still call them. FillTitles builds on the text,
 * placement and colour helpers to lay out the title block. PlayEntrance threads one running delay
 * through RestartTween, so each stage starts after the one before it. Shrink adds the closing
 * tween, and DestroyChildren clears the cards under a parent.
 */
#include "game/offers/OfferViews.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/GFrameworkUtils.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigRecommend.h"
#include "game/offers/PromoPackObject.h"
#include "game/ui/GuiManager.h"

namespace offerviews {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* go = object.Get())
        go->SetActive(active);
}

void SetActive(engine::Component* widget, bool active)
{
    if (widget)
        widget->gameObject()->SetActive(active);
}

void SetColour(engine::UILabel* label, std::string_view hex)
{
    if (label && !hex.empty())
        label->color(KUtil::HexToColor(hex));
}

// Sets z to 0, unlike PlaceX and PlaceY, which read the position first and write back the other
// two coordinates unchanged.
void Place(engine::Component* widget, float x, float y)
{
    if (widget)
        widget->transform()->localPosition(engine::Vector3(x, y, 0.0f));
}

void PlaceX(engine::Component* widget, float x)
{
    if (!widget)
        return;
    engine::Vector3 at = widget->transform()->localPosition();
    at.x = x;
    widget->transform()->localPosition(at);
}

void PlaceY(engine::Component* widget, float y)
{
    if (!widget)
        return;
    engine::Vector3 at = widget->transform()->localPosition();
    at.y = y;
    widget->transform()->localPosition(at);
}

// The atlas test comes first because the pixel size is taken from the picture; false tells the
// caller that no resizing took place.
bool FitSprite(engine::UISprite* sprite)
{
    if (!sprite || !KUtil::CheckAtlatHaveSprite(*sprite, false))
        return false;
    sprite->MakePixelPerfect();
    return true;
}

// The parameter is a reference to an array of exactly four labels, so an array of another length
// does not compile, and the loop bound matches both arrays.
void FillTitles(const RecommendRecord& row, const engine::Ref<engine::UILabel> (&lines)[4])
{
    struct Line
    {
        // The texts and colours are references into the offer row, not copies, so these entries
        // must not outlive the row.
        const std::string& text;
        float x, y;
        const std::string& colour;
        int32_t size;
    };
    const Line rows[4] = {{row.title1, row.posX1, row.posY1, row.color1, row.size1},
                          {row.title2, row.posX2, row.posY2, row.color2, row.size2},
                          {row.title3, row.posX3, row.posY3, row.color3, row.size3},
                          {row.title4, row.posX4, row.posY4, row.color4, row.size4}};
    for (int i = 0; i < 4; ++i) {
        engine::UILabel* label = lines[i].Get();
        if (!label)
            continue;
        // The label is hidden here and shown again below, since the same label may have been
        // switched off by an earlier row with an empty line.
        if (rows[i].text.empty()) {
            label->gameObject()->SetActive(false);
            continue;
        }
        label->gameObject()->SetActive(true);
        label->text(rows[i].text);
        Place(label, rows[i].x, rows[i].y);
        SetColour(label, rows[i].colour);
        // A size of 0 or less keeps the font size the label already has.
        if (rows[i].size > 0)
            label->fontSize(rows[i].size);
    }
}

// A missing tween hands the delay back unchanged, so the stages after it close up instead of
// leaving a gap.
float RestartTween(engine::UITweener* tween, float delay, bool advance)
{
    if (!tween)
        return delay;
    return GFramework::Utils::UpdateTweenerDelay(*tween, delay, 0.2f, advance);
}

void PlayEntrance(engine::UITweener* titles, engine::GameObject* packs, engine::UITweener* countdown,
                  engine::UITweener* later)
{
    // With a title tween of 0.4 s, the next stage starts at 0.3 + 0.4 + 0.2 = 0.9 s.
    float delay = RestartTween(titles, 0.3f, true);
    if (packs) {
        const std::vector<engine::Transform*> cards = packs->transform()->children();
        for (engine::Transform* card : cards) {
            // The scale tween does not advance the delay, so the card's rotation starts at the
            // same moment; the rotation alone sets when the next card comes.
            RestartTween(card->gameObject()->GetComponent<engine::TweenScale>(), delay, false);
            delay = RestartTween(card->gameObject()->GetComponent<engine::TweenRotation>(), delay, true);
        }
        // A second pass, so the tiles begin only once all the cards have had their turn, each card
        // carrying the delay on to the next.
        for (engine::Transform* card : cards)
            if (PromoPackObject* object = card->gameObject()->GetComponent<PromoPackObject>())
                delay = object->UpdateTweenDelay(delay, 0.2f);
    }
    delay = RestartTween(countdown, delay, true);
    RestartTween(later, delay, true);
}

engine::TweenScale* Shrink(engine::GameObject* content, const engine::Vector3& from, const engine::Vector3& to,
                           engine::GameObject* target, const std::string& done)
{
    if (!content)
        return nullptr;
    // Every call adds a new tween to the content, and its range and duration are set before it is
    // rewound and played.
    engine::TweenScale* tween = content->AddComponent<engine::TweenScale>();
    tween->from = from;
    tween->to = to;
    tween->duration = 0.3f;
    tween->AddOnFinished(target, done, true);
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

void DestroyChildren(engine::GameObject* parent)
{
    if (!parent)
        return;
    // Loops over a copy of the child list, so the iteration stays valid even if destroying a child
    // changes the parent's own list.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->transform()->children()))
        engine::Component::Destroy(child->gameObject());
}

bool NarrowScreen()
{
    // Without an interface manager the screen counts as not narrow.
    GuiManager* gui = GuiManager::Existing();
    return gui && gui->isScale;
}

} // namespace offerviews
