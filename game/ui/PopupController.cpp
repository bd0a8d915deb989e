/*
 * Queues popups and opens them one at a time. Push places a popup by its display type and merges
 * neighbouring offers; FrameUpdate looks only at the head, and once MayOpen agrees and the delay
 * has run out, OpenPopup runs its callback. The open popup stays both at the head and in CurPopup,
 * which holds back the rest until Pop is called and RemovePopup clears both. A callback's popup
 * therefore has to end in a Pop, or the queue stands still.
 */
#include "game/ui/PopupController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/map/MapFlags.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/KMessageBox.h"

namespace {

engine::Ref<PopupController>& InstanceRef()
{
    static engine::Ref<PopupController> ref;
    return ref;
}

std::optional<int> IntParam(const PopupController::Parameters& params, size_t index)
{
    if (index >= params.size())
        return std::nullopt;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Only an
    // exact int matches: a long or an enum value counts as no parameter.
    if (const int* v = std::any_cast<int>(&params[index]))
        return *v;
    return std::nullopt;
}

} // namespace

PopupController::~PopupController() = default;

PopupController* PopupController::Instance()
{
    return InstanceRef().Get();
}

// Instance() finds this controller only from its first frame on, so earlier callers must expect
// nullptr.
void PopupController::OnFirstFrame()
{
    InstanceRef() = engine::Ref<PopupController>(this);
}

void PopupController::OnDestroyed()
{
    // Clears the reference only if it still points here, so a controller destroyed late doesn't
    // unregister its successor.
    if (InstanceRef().Get() == this)
        InstanceRef().Reset();
}

// Orders by the enum's numeric value, lowest first, with null entries ahead of all others. Two
// nulls compare as equal, which std::sort needs for a valid ordering.
bool PopupController::PopupComparer(const PopupPtr& a, const PopupPtr& b)
{
    if (!a || !b)
        return !a && b;
    return static_cast<int>(a->PopupName) < static_cast<int>(b->PopupName);
}

bool PopupController::IsOfferPopup(POPUP_NAME name)
{
    return name == POPUP_NAME::STARTERPACK || name == POPUP_NAME::SPECIALOFFER || name == POPUP_NAME::EVENTPACK ||
           name == POPUP_NAME::PROMOTIONPACK;
}

// Reads the pack family, group type and pack index from parameter slots 3, 4 and 5, so whoever
// pushes an offer must keep that layout. A missing or non-int slot, no table or an empty group
// means no price.
std::optional<float> PopupController::OfferPrice(const PopupObject& popup)
{
    const auto family = IntParam(popup.parameters, 3);
    const auto groupType = IntParam(popup.parameters, 4);
    const auto packIndex = IntParam(popup.parameters, 5);
    if (!family || !groupType || !packIndex)
        return std::nullopt;
    const ConfigRecommendPack* table =
        RecommendPackMng::GetConfigRecommendSet(static_cast<RecommendPackMng::TYPE>(*family)).pack;
    if (!table)
        return std::nullopt;
    const std::vector<const RecommendPackRecord*> packs = table->GetListConfigByType(*groupType);
    if (packs.empty())
        return std::nullopt;
    if (*packIndex >= 0 && static_cast<size_t>(*packIndex) < packs.size())
        return packs[static_cast<size_t>(*packIndex)]->price;
    // An index outside the group prices the popup at the group's cheapest pack.
    float lowest = packs.front()->price;
    for (const RecommendPackRecord* p : packs)
        lowest = std::min(lowest, p->price);
    return lowest;
}

void PopupController::Push(CallPopup callPopup, POPUP_NAME popupName, POPUP_TYPE popupType, DISPLAY_TYPE displayType,
                           Parameters parameters, float delay)
{
    auto popup = std::make_shared<PopupObject>();
    popup->callPopup = std::move(callPopup);
    popup->PopupName = popupName;
    popup->PopupType = popupType;
    popup->DisplayType = displayType;
    popup->parameters = std::move(parameters);
    popup->Delay = delay;

    if (displayType == DISPLAY_TYPE::WORLDMAP) {
        PopupList.push_back(popup);
        // The open popup keeps its place at the head.
        const auto first = CurPopup ? PopupList.begin() + 1 : PopupList.begin();
        // Sorts all waiting popups, including ANYWHERE ones that an earlier Push had put in front.
        std::sort(first, PopupList.end(), PopupComparer);
    } else if (displayType == DISPLAY_TYPE::ANYWHERE) {
        // Goes ahead of everything that waits, whatever its name: position 0 when nothing is open,
        // position 1 behind an open popup.
        const size_t at = CurPopup ? std::min<size_t>(1, PopupList.size()) : 0;
        PopupList.insert(PopupList.begin() + static_cast<std::ptrdiff_t>(at), popup);
    }
    MergeOffers();
}

// Neighbouring offer popups keep only one: of different kinds the earlier (higher priority), of
// the same kind the cheaper (the later at an equal price, or when either has no price to
// compare, as the special offer of form 2 carries no pack). While a popup is open it sits at
// position 0 and is never merged away: removing it would leave CurPopup pointing at a popup
// that is no longer the head, and nothing would open again for the rest of the run.
void PopupController::MergeOffers()
{
    const size_t lowest = CurPopup ? 2 : 1;
    // Runs from the back so that an erase never shifts a pair still to be checked. Three offers of
    // one kind priced 3, 5, 2 become 3, 2 and then just 2. Offers with another popup between them
    // are not compared.
    for (size_t i = PopupList.size(); i-- > lowest;) {
        const PopupPtr& earlier = PopupList[i - 1];
        const PopupPtr& later = PopupList[i];
        if (!earlier || !later || !IsOfferPopup(earlier->PopupName) || !IsOfferPopup(later->PopupName))
            continue;
        if (earlier->PopupName != later->PopupName) {
            PopupList.erase(PopupList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::optional<float> earlierPrice = OfferPrice(*earlier);
        const std::optional<float> laterPrice = OfferPrice(*later);
        if (earlierPrice && laterPrice && *laterPrice > *earlierPrice)
            PopupList.erase(PopupList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            PopupList.erase(PopupList.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
}

void PopupController::Pop()
{
    engine::Ref<PopupController> self(this);
    // The half second also keeps the next popup from opening, as CurPopup stays set until then.
    // The callback looks the controller up again when it runs and does nothing if it is gone.
    Invoke("RemovePopup", 0.5f, [self] {
        if (PopupController* p = self.Get())
            p->RemovePopup();
    });
}

void PopupController::RemovePopup()
{
    // With no popup open this removes nothing, so a stray Pop can't drop one that is still
    // waiting.
    if (!PopupList.empty() && CurPopup && PopupList.front() == CurPopup) {
        PopupList.erase(PopupList.begin());
        CurPopup.reset();
    }
}

bool PopupController::HavePopup(POPUP_NAME name) const
{
    return std::any_of(PopupList.begin(), PopupList.end(),
                       [name](const PopupPtr& p) { return p && p->PopupName == name; });
}

void PopupController::OpenPopup()
{
    if (PopupList.empty())
        return;
    PopupPtr head = PopupList.front();
    // Dropped without setting CurPopup, so the next frame goes straight on to the new head.
    if (!head || head->PopupName == POPUP_NAME::UNKNOWN) {
        PopupList.erase(PopupList.begin());
        return;
    }
    // Set before the callback runs, so a Push made from inside it already queues behind this
    // popup. The local head keeps the object alive even if the list changes meanwhile.
    CurPopup = head;
    if (head->callPopup)
        head->callPopup(head->parameters);
}

bool PopupController::MayOpen(const PopupObject& head) const
{
    if (head.DisplayType != DISPLAY_TYPE::WORLDMAP && head.DisplayType != DISPLAY_TYPE::ANYWHERE)
        return true;
    // The map guards clicks for 10 frames after a scene load ends.
    if (mapflags::ClickGuarded())
        return false;
    if (KTutorialManager::AnyActive())
        return false;
    KSystem* system = KSystem::instance();
    // Only map popups need the map scene and its plain state; the other checks here hold for
    // ANYWHERE popups too.
    if (head.DisplayType == DISPLAY_TYPE::WORLDMAP) {
        if (!system || system->curSceneID != SceneID::Map)
            return false;
        if (system->gameCurState() != GameState::GAME_STATE_MAP || system->subMapState() != SubMapState::MAP_STATE_NONE)
            return false;
    }
    // Busy: touches locked, the map waiting for something, or the message box up.
    if (GuiManager* gui = GuiManager::Existing()) {
        if (gui->lockAllControl && gui->lockAllControl->activeInHierarchy())
            return false;
    }
    if (mapflags::WaitingBackFromQuest() || mapflags::WaitForPopupLoadData() || mapflags::IsOpenningRateAppDialog())
        return false;
    if (KMessageBox::IsInstanceValid() && KMessageBox::instance()->isMessageBoxShowing)
        return false;
    return true;
}

void PopupController::FrameUpdate()
{
    if (CurPopup || PopupList.empty())
        return;
    PopupPtr head = PopupList.front();
    // A head that may not open holds up everything behind it, and its delay doesn't run meanwhile.
    if (head && !MayOpen(*head))
        return;
    if (head && head->Delay > 0.0f) {
        // The frame that uses up the delay still returns, so opening comes one frame later: 0.5 s
        // at 0.25 s a frame counts down on two frames and opens on the third.
        head->Delay -= engine::Time::deltaTime();
        return;
    }
    OpenPopup();
}

SP_REGISTER_COMPONENT(PopupController, "PopupController");
