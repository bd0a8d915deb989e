/*
 * Turns queued quest and achievement messages into one on-screen board. The Show methods only
 * store an entry; FrameUpdate takes the oldest out when the board is free and the timer has run
 * down, ShowAuto fills the labels, and MoveIn shows the board and starts the timer. MoveOut
 * follows once the timer ends, a tap clears it or a scene is loading. isShow and timeToHide
 * together gate the queue, so nothing appears or leaves unless FrameUpdate keeps running.
 */
#include "game/quests/progress/KNofitication.h"

#include <charconv>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/Country_Use_Lang.h"
#include "game/core/KSystem.h"
#include "game/map/MapScreens.h"
#include "game/quests/progress/KRecommend.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UnlockItemUI.h"

SP_REGISTER_COMPONENT(KNofitication, "KNofitication", engine::Field("sortingOrther", &KNofitication::sortingOrther),
                      engine::Field("group", &KNofitication::group),
                      engine::Field("positionIn", &KNofitication::positionIn),
                      engine::Field("positionOut", &KNofitication::positionOut),
                      engine::Field("backgroundTitle", &KNofitication::backgroundTitle),
                      engine::Field("backgroundText", &KNofitication::backgroundText),
                      engine::Field("txtTitle", &KNofitication::txtTitle),
                      engine::Field("txtCaption", &KNofitication::txtCaption),
                      engine::Field("lblTitle", &KNofitication::lblTitle),
                      engine::Field("lblCaption", &KNofitication::lblCaption),
                      engine::Field("thisPanel", &KNofitication::thisPanel),
                      engine::Field("boardCollider", &KNofitication::boardCollider));

namespace {

// Asked anew at each use rather than stored. Without a KSystem the answer is false, which selects
// the txt labels.
bool IsKorean()
{
    const KSystem* system = KSystem::instance();
    return system && system->langUseByCountry() == Country_Use_Lang::KR;
}

GameState State()
{
    const KSystem* system = KSystem::instance();
    return system ? system->gameCurState() : GameState::GAME_STATE_NONE;
}

// Two hexadecimal digits as a colour channel of 0 to 1; none for other characters.
std::optional<float> Channel(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The whole piece has to parse: "1G" stops after the 1, so end falls short and the channel is
    // refused. "E7" gives 231, or about 0.906.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

} // namespace

KNofitication::KNofitication()
{
    RegisterMessage<KNofitication>("NotificationClick", &KNofitication::NotificationClick);
}

void KNofitication::Queue(NotifycationType type, const std::string& title, const std::string& message)
{
    // The prefix is the colour mark that ShowAuto cuts off again. The kind is no part of the key,
    // so a quest and an achievement with the same title share one entry, and the later call sets
    // both kind and text. A replaced entry keeps its place in the queue, because the map holds
    // insertion order.
    dicMessage.insert_or_assign("E7701E|" + title, NotificationInfo{type, message});
}

void KNofitication::ShowQuest(const std::string& title, const std::string& message)
{
    Queue(NotifycationType::Quest, title, message);
}

void KNofitication::ShowDailyQuest(const std::string& title, const std::string& message)
{
    Queue(NotifycationType::DailyQuest, title, message);
}

void KNofitication::ShowAchi(const std::string& title, const std::string& message)
{
    Queue(NotifycationType::Achievement, title, message);
}

void KNofitication::ShowEventQuest(const std::string& title, const std::string& message)
{
    Queue(NotifycationType::EventQuest, title, message);
}

void KNofitication::FrameUpdate()
{
    if (timeToHide > 0.0f)
        timeToHide -= engine::Time::deltaTime();
    // A board still up blocks the queue even at zero time, so the old toast moves out in one frame
    // and the next comes in on a later one.
    if (!dicMessage.empty() && !isShow && timeToHide <= 0.0f) {
        auto first = dicMessage.begin();
        // Key and info are copied because the erase below ends the entry they come from.
        const std::string key = first->first;
        const NotificationInfo info = first->second;
        dicMessage.erase(first);
        CurType = info.Type;
        ShowAuto(key, info.Des);
        return;
    }
    // Loading a scene drops the remaining time, so a visible toast falls through to MoveOut at
    // once.
    if (State() == GameState::GAME_STATE_LOADING_SENCE)
        timeToHide = 0.0f;
    else if (timeToHide > 0.0f)
        return;
    if (isShow)
        MoveOut();
}

void KNofitication::ShowAuto(const std::string& title, const std::string& message)
{
    const bool korean = IsKorean();
    engine::UILabel* titleLabel = (korean ? lblTitle : txtTitle).Get();
    engine::UILabel* captionLabel = (korean ? lblCaption : txtCaption).Get();
    const size_t bar = title.find('|');
    // For "E7701E|Done" the bar is at 6: the colour is "E7701E", the shown title "Done". A mark
    // that is too short or not readable leaves the label's colour alone, but is still cut from the
    // title.
    if (bar != std::string::npos) {
        const std::string_view colour = std::string_view(title).substr(0, bar);
        shownTitle = title.substr(bar + 1);
        if (titleLabel) {
            if (colour.size() >= 6) {
                const auto r = Channel(colour.substr(0, 2));
                const auto g = Channel(colour.substr(2, 2));
                const auto b = Channel(colour.substr(4, 2));
                if (r && g && b)
                    titleLabel->color(engine::Color(*r, *g, *b, 1.0f));
            }
            titleLabel->text(shownTitle);
        }
    } else if (titleLabel) {
        // Without a colour mark the board keeps its own title.
        shownTitle = titleLabel->text();
    }
    shownMessage = message;
    if (captionLabel)
        captionLabel->text(message);
    // SetSortingOrther does nothing for Korean, so the backgrounds get their depth here.
    if (korean) {
        for (engine::UISprite* back : {backgroundTitle.Get(), backgroundText.Get()})
            if (back && back->depth() != 0)
                back->depth(0);
    }
    // Built from shownTitle, so the stored line carries no colour mark.
    if (KSystem* system = KSystem::instance())
        system->lastNotify = shownTitle + ": " + shownMessage;
    MoveIn();
}

void KNofitication::MoveIn()
{
    if (engine::UIPanel* panel = thisPanel.Get())
        panel->enabled(true);
    isShow = true;
    timeToHide = 3.0f;
    // The tap target is off during the action phase, so the board takes no taps through it there.
    // The state is read once per toast, not while it stays up.
    if (engine::GameObject* tap = boardCollider.Get())
        tap->SetActive(State() != GameState::GAME_STATE_ACTION_PHRASE);
    if (engine::GameObject* board = group.Get()) {
        board->transform()->localPosition(positionIn);
        board->SetActive(true);
    }
    SetSortingOrther(sortingOrther);
    SetFont();
}

void KNofitication::MoveOut()
{
    if (engine::UIPanel* panel = thisPanel.Get())
        panel->enabled(false);
    isShow = false;
    // The board is both moved away and switched off; MoveIn undoes both. timeToHide is left as it
    // is, so a call made before the time is up still holds back the next toast.
    if (engine::GameObject* board = group.Get()) {
        board->transform()->localPosition(positionOut);
        board->SetActive(false);
    }
}

void KNofitication::SetSortingOrther(int32_t value)
{
    if (IsKorean())
        return;
    // Widgets of one depth have no order among themselves here, so the texts take the next one up
    // to stay above their backgrounds.
    for (engine::UISprite* back : {backgroundTitle.Get(), backgroundText.Get()})
        if (back)
            back->depth(value);
    for (engine::UILabel* label : {txtTitle.Get(), txtCaption.Get()})
        if (label)
            label->depth(value + 1);
}

// Both label pairs stay in place, and the unused one is hidden by a scale of zero. Both pairs are
// set each time, so a change of language between toasts leaves no stale text showing.
void KNofitication::SetFont()
{
    const bool korean = IsKorean();
    for (engine::UILabel* label : {txtTitle.Get(), txtCaption.Get()})
        if (label)
            label->transform()->localScale(korean ? engine::Vector3(0.0f, 0.0f, 0.0f)
                                                  : engine::Vector3(1.0f, 1.0f, 1.0f));
    for (engine::UILabel* label : {lblTitle.Get(), lblCaption.Get()})
        if (label)
            label->transform()->localScale(korean ? engine::Vector3(1.0f, 1.0f, 1.0f)
                                                  : engine::Vector3(0.0f, 0.0f, 0.0f));
}

void KNofitication::NotificationClick()
{
    // Any tap dismisses the toast, through MoveOut in the next FrameUpdate. Only a daily task
    // tapped on the map goes on to open a screen.
    timeToHide = 0.0f;
    if (CurType != NotifycationType::DailyQuest || State() != GameState::GAME_STATE_MAP)
        return;
    // The screen is fetched only if it has already been built. While its backAll is visible, the
    // tap does no more than dismiss the toast.
    if (GuiManager* gui = GuiManager::Existing(); gui && gui->IsLazyScreenBuilt(LazyScreen::unlockItemUI))
        if (auto* rankUp = gui->lazyScreen<UnlockItemUI>(LazyScreen::unlockItemUI))
            if (engine::GameObject* back = rankUp->backAll.Get(); back && back->activeInHierarchy())
                return;
    MapScreens::Open("Quest", static_cast<int32_t>(QuestSubTab::Daily));
    TrackingManager::LogFBUIQuestClick("Notification", false);
}
