/*
 * Runs the card of one gacha box: it picks the way the box can be opened now, draws the button,
 * timer and mission to match, and carries out the open. SetUp copies the config row and loads the
 * counters, then UpdateStatus chooses curopentype and UpdateShowHide draws from it, so these two
 * must run in that order after a change. FrameUpdate keeps the free-open countdown going and
 * repeats the pair when a new free open falls due. totalfree and curopentype are cached between
 * refreshes, which is why OpenBoxClick tests the free conditions again before it takes time or
 * kills.
 */
#include "game/event_modes/crossbow/EventGunTrialGachaBox.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(EventGunTrialGachaBox, "EventGunTrialGachaBox",
                      engine::Field("boxicon", &EventGunTrialGachaBox::boxicon),
                      engine::Field("btnOpen", &EventGunTrialGachaBox::btnOpen),
                      engine::Field("lbprice", &EventGunTrialGachaBox::lbprice),
                      engine::Field("iconprice", &EventGunTrialGachaBox::iconprice),
                      engine::Field("lbboxdes", &EventGunTrialGachaBox::lbboxdes),
                      engine::Field("iconpiece", &EventGunTrialGachaBox::iconpiece),
                      engine::Field("icontimer", &EventGunTrialGachaBox::icontimer),
                      engine::Field("lbtimeremaining", &EventGunTrialGachaBox::lbtimeremaining),
                      engine::Field("lbmission", &EventGunTrialGachaBox::lbmission),
                      engine::Field("missionprogress", &EventGunTrialGachaBox::missionprogress),
                      engine::Field("goTimer", &EventGunTrialGachaBox::goTimer),
                      engine::Field("goMission", &EventGunTrialGachaBox::goMission),
                      engine::Field("goOr", &EventGunTrialGachaBox::goOr));
SP_REGISTER_COMPONENT(EventGunTrialGachaBoxButton, "EventGunTrialGachaBoxButton");

namespace {

using OpenType = MiniEventGachaOpenType;

void Active(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

// Server time in ticks of 100 nanoseconds, the same unit as the saved next-free times it is
// compared with.
int64_t Now()
{
    return EventServerWindow::ServerFileTime();
}

// These strings go out with the open-box tracking events, so changing one changes the value
// reported.
const char* OpenTypeName(OpenType type)
{
    switch (type) {
    case OpenType::FreeByTime: return "FreeByTime";
    case OpenType::FreeByKillZombie: return "FreeByKillZombie";
    case OpenType::PriceGold: return "PriceGold";
    case OpenType::PriceTicket: return "PriceTicket";
    default: return "None";
    }
}

void LabelAt(engine::Ref<engine::UILabel>& ref, float x, float y)
{
    if (engine::UILabel* label = ref.Get())
        label->transform()->localPosition(engine::Vector3{x, y, 0.0f});
}

} // namespace

EventGunTrialGachaBox::EventGunTrialGachaBox()
{
    // Senders reach the handler by this string, so it has to stay the same even if the method is
    // renamed.
    RegisterMessage<EventGunTrialGachaBox>("OpenBoxClick", &EventGunTrialGachaBox::OpenBoxClick);
}

// The row must be copied before the counters are read, because the helpers work from boxrecord,
// and the counters must be in place before UpdateStatus. Setting set_ lets FrameUpdate start.
void EventGunTrialGachaBox::SetUp(const ConfigForm3GachaBoxRecord& box)
{
    if (engine::UISprite* icon = boxicon.Get()) {
        // Without an atlas name the sprite keeps the atlas it already has.
        if (GuiManager* gui = GuiManager::Existing(); gui && !gui->uiAtlasMonkeyEventStatics.empty())
            icon->atlas(gui->uiAtlasMonkeyEventStatics);
        icon->spriteName(box.bannersprite);
    }
    boxrecord = box;
    set_ = true;
    if (boxrecord.freebytime > 0)
        totalfree = GetTotalFreeOpen();
    // Kill opens already made today; GetRequiredZombies raises the price in kills with this
    // number.
    curopenindaybymission =
        EventGunTrial::GetTimeOpenInDay(boxrecord.BoxType, static_cast<int32_t>(OpenType::FreeByKillZombie));
    UpdateBoxDes();
    UpdateStatus();
    UpdateShowHide();
}

// Says only whether the config offers this way, where zero or less means it does not. Whether it
// can be used now is up to CanOpenBoxByType.
bool EventGunTrialGachaBox::HaveOpenType(OpenType type) const
{
    switch (type) {
    case OpenType::FreeByTime: return boxrecord.freebytime > 0;
    case OpenType::FreeByKillZombie: return boxrecord.freebykillzombies > 0;
    case OpenType::PriceGold: return boxrecord.pricegold > 0;
    case OpenType::PriceTicket: return boxrecord.pricetoken > 0;
    default: return false;
    }
}

// The saved time is when the first unused free open falls due, and each further freebytime minutes
// adds one up to maxfree. With 30 minutes and a maximum of 3, a time 45 minutes past gives 45 / 30
// + 1 = 2, and one 70 minutes past gives 3. The early return also keeps a zero freebytime out of
// the division.
int32_t EventGunTrialGachaBox::GetTotalFreeOpen() const
{
    if (boxrecord.freebytime <= 0)
        return 0;
    const int64_t next = EventGunTrial::GetNextFreeByBoxId(boxrecord.BoxType);
    const int64_t now = Now();
    if (now < next)
        return 0;
    const int64_t opens = (now - next) / kTicksPerMinute / boxrecord.freebytime + 1;
    // The cap is applied in 64 bits, before the cast, so a very old saved time cannot overflow the
    // result.
    return static_cast<int32_t>(std::min<int64_t>(boxrecord.maxfree, opens));
}

// Each kill open of the day makes the next one dearer, up to maxzombie. With a base of 50, a step
// of 25 and a maximum of 120, the opens cost 50, 75, 100 and then 120.
int32_t EventGunTrialGachaBox::GetRequiredZombies() const
{
    return std::min(boxrecord.maxzombie, curopenindaybymission * boxrecord.zombiestepbystep + boxrecord.freebykillzombies);
}

// The two prices always pass, because whether the player can pay is settled in OpenBoxClick. The
// free ways are worked out afresh here, from the clock and the kills, not from totalfree.
bool EventGunTrialGachaBox::CanOpenBoxByType(OpenType type) const
{
    switch (type) {
    case OpenType::PriceGold:
    case OpenType::PriceTicket:
        return true;
    case OpenType::FreeByTime:
        return GetTotalFreeOpen() > 0;
    case OpenType::FreeByKillZombie:
        return EventGunTrial::GetTokenData() >= GetRequiredZombies();
    default:
        return false;
    }
}

// The order is the priority: a free way that is ready comes before any price, so the button does
// not charge while a free open is known to be due. A box with both prices sells for gold.
void EventGunTrialGachaBox::UpdateStatus()
{
    if (boxrecord.freebytime > 0 && CanOpenBoxByType(OpenType::FreeByTime))
        curopentype = OpenType::FreeByTime;
    else if (boxrecord.freebykillzombies > 0 && CanOpenBoxByType(OpenType::FreeByKillZombie))
        curopentype = OpenType::FreeByKillZombie;
    else if (boxrecord.pricegold >= 1)
        curopentype = OpenType::PriceGold;
    else if (boxrecord.pricetoken >= 1)
        curopentype = OpenType::PriceTicket;
    else
        curopentype = OpenType::None;
}

// Centres the text and the piece icon as a pair: the label moves left by half the icon's width and
// the icon right by half the label's. A 200 wide label and a 40 wide icon sit at -20 and 100, so
// with centred pivots they span -120 to 120.
void EventGunTrialGachaBox::UpdateBoxDes()
{
    int32_t min = 0, max = 0;
    if (const ConfigForm3GachaReward* rewards = ConfigManager::instance().configForm3GachaReward())
        rewards->GetMinMaxPartReward(boxrecord.BoxType, min, max);
    engine::UILabel* label = lbboxdes.Get();
    if (!label)
        return;
    label->text(KUtil::FormatComposite(KUtil::GetString(5612), {std::to_string(min), std::to_string(max)}));
    // Has to come before the width is read, since the layout below depends on the size of the new
    // text.
    label->MakePixelPerfect();
    engine::UISprite* icon = iconpiece.Get();
    const int iconWidth = icon ? icon->width() : 0;
    engine::Vector3 at = label->transform()->localPosition();
    label->transform()->localPosition(engine::Vector3{static_cast<float>(-iconWidth / 2), at.y, at.z});
    if (icon) {
        const engine::Vector3 i = icon->transform()->localPosition();
        icon->transform()->localPosition(engine::Vector3{static_cast<float>(label->width() / 2), i.y, i.z});
    }
    if (label->width() + iconWidth >= 271)
        if (engine::Transform* parent = label->transform()->parent()) {
            // Scaling the parent shrinks text and icon together, so their spacing holds. A pair
            // 300 wide gets 270 / 300 = 0.9.
            const float s = 270.0f / static_cast<float>(label->width() + iconWidth);
            parent->localScale(engine::Vector3{s, s, s});
        }
}

// Draws from curopentype as it stands, so call UpdateStatus first.
void EventGunTrialGachaBox::UpdateShowHide()
{
    const bool hasTime = boxrecord.freebytime > 0, hasKill = boxrecord.freebykillzombies > 0;
    const bool hasGold = boxrecord.pricegold > 0, hasTicket = boxrecord.pricetoken > 0;
    const bool canTime = hasTime && CanOpenBoxByType(OpenType::FreeByTime);
    const bool canKill = hasKill && CanOpenBoxByType(OpenType::FreeByKillZombie);
    Active(btnOpen, curopentype != OpenType::None);
    if (curopentype != OpenType::None)
        UpdateBtnOpenStatus();
    // The countdown shows only while neither free way is ready. The mission below stays visible
    // whichever way is chosen.
    const bool timer = hasTime && !canTime && !canKill;
    Active(goTimer, timer);
    // With a price the timer stands above the "OR" that leads to the open button, else in the
    // button's place.
    if (timer)
        if (engine::GameObject* go = goTimer.Get())
            go->transform()->localPosition(engine::Vector3{0.0f, hasGold || hasTicket ? -90.0f : -185.0f, 0.0f});
    Active(goMission, hasKill);
    if (hasKill) {
        const int32_t required = GetRequiredZombies();
        const int32_t kills = EventGunTrial::GetTokenData();
        if (engine::UILabel* label = lbmission.Get())
            label->text(KUtil::FormatComposite(KUtil::GetString(2101),
                                               {std::to_string(kills) + "/" + std::to_string(required)}));
        // The bar stops at full when kills exceed the need, as with 90 of 75, and a need of zero
        // shows full instead of dividing by it.
        if (engine::UISlider* bar = missionprogress.Get())
            bar->value(required > 0 ? std::min(1.0f, static_cast<float>(kills) / static_cast<float>(required)) : 1.0f);
    }
    const int ways = (hasTime ? 1 : 0) + (hasKill ? 1 : 0) + (hasGold ? 1 : 0) + (hasTicket ? 1 : 0);
    // The "OR" needs at least two offered ways and no free open on the button. A box with a timer
    // and a gold price shows it during the wait and hides it once the free open is due.
    Active(goOr, ways >= 2 && curopentype != OpenType::FreeByTime && curopentype != OpenType::FreeByKillZombie);
}

void EventGunTrialGachaBox::UpdateBtnOpenStatus()
{
    engine::UILabel* label = lbprice.Get();
    if (!label)
        return;
    // The free text may have shrunk this label earlier, and the other cases do not set a scale of
    // their own.
    label->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    engine::UISprite* icon = iconprice.Get();
    switch (curopentype) {
    case OpenType::FreeByTime:
        if (icon)
            icon->gameObject()->SetActive(false);
        label->text(KUtil::GetString("FREE", false) +
                    KUtil::FormatComposite("({0}/{1})", {std::to_string(totalfree), std::to_string(boxrecord.maxfree)}));
        LabelAt(lbprice, 0.0f, 0.0f);
        label->MakePixelPerfect();
        // Text wider than 170 is scaled down to fit; a width of 200 gives 0.85.
        if (label->width() >= 171) {
            const float s = 170.0f / static_cast<float>(label->width());
            label->transform()->localScale(engine::Vector3{s, s, s});
        }
        break;
    case OpenType::FreeByKillZombie:
        if (icon)
            icon->gameObject()->SetActive(false);
        label->text(KUtil::GetString("OPEN", false));
        LabelAt(lbprice, 0.0f, 0.0f);
        break;
    case OpenType::PriceGold:
    case OpenType::PriceTicket: {
        const bool gold = curopentype == OpenType::PriceGold;
        GuiManager* gui = GuiManager::Existing();
        if (icon) {
            icon->gameObject()->SetActive(true);
            const std::string atlas = gui ? (gold ? gui->uiAtlas1 : gui->uiAtlasMonkeyEvent) : std::string();
            if (!atlas.empty())
                icon->atlas(atlas);
            icon->spriteName(gold ? "Icon_Gold1" : "monkeyTicket_f3");
            // Before the event's own atlas has come, the ticket is the one the game ships.
            if (atlas.empty())
                KUtil::CheckAtlatHaveSprite(*icon, true);
            // The size is fixed before iconWidth is read below, so the label is shifted by half of
            // 58 for gold, or half of 80 plus the gap of 2 for a ticket.
            icon->width(gold ? 58 : 80);
            icon->height(gold ? 33 : 45);
            icon->transform()->localScale(gold ? engine::Vector3{1.0f, 1.0f, 1.0f} : engine::Vector3{0.6f, 0.6f, 1.0f});
        }
        label->text(std::to_string(gold ? boxrecord.pricegold : boxrecord.pricetoken));
        label->MakePixelPerfect();
        const int iconWidth = icon ? icon->width() : 0;
        const float gap = gold ? 0.0f : 2.0f;
        LabelAt(lbprice, static_cast<float>(-iconWidth / 2) - gap, label->transform()->localPosition().y);
        if (icon) {
            const engine::Vector3 i = icon->transform()->localPosition();
            icon->transform()->localPosition(engine::Vector3{static_cast<float>(label->width() / 2) + gap, i.y, i.z});
        }
        break;
    }
    default:
        break;
    }
    label->gameObject()->SetActive(true);
}

// Checks a free way again, reports the open, takes the payment and only then calls OpenGacha.
void EventGunTrialGachaBox::OpenBoxClick()
{
    const int32_t box = boxrecord.BoxType;
    // A free open is paid only when its condition still holds now: the card's status can be older
    // than the clock or the week's kills (a second tap, a reset since the last refresh).
    if (curopentype == OpenType::FreeByTime || curopentype == OpenType::FreeByKillZombie) {
        // The new saved time below depends on whether totalfree equals maxfree, so the cached
        // count must be current.
        if (curopentype == OpenType::FreeByTime)
            totalfree = GetTotalFreeOpen();
        if (!CanOpenBoxByType(curopentype)) {
            UpdateStatus();
            UpdateShowHide();
            return;
        }
    }
    // Read before the kills are taken and the day's count goes up, so the tracking and the charge
    // use the same number.
    const int32_t required = curopentype == OpenType::FreeByKillZombie ? GetRequiredZombies() : 0;
    TrackingManager::LogFBLazyEventOpenLootbox(EventStatics::currentMonkeyEventLogName,
                                               EventStatics::currentMonkeyEventCodeNumer, EventGunTrial::CurrentForm(),
                                               EventGunTrial::curEventWeek, OpenTypeName(curopentype), required);
    DeltaDNATrackingMng::LazyEventOpenLootbox(EventStatics::currentMonkeyEventLogName,
                                              EventStatics::currentMonkeyEventCodeNumer, EventGunTrial::CurrentForm(),
                                              OpenTypeName(curopentype), required);
    switch (curopentype) {
    case OpenType::FreeByTime: {
        // Minutes to ticks in 64 bits: 30 minutes are 18,000,000,000 ticks, more than 32 bits can
        // hold.
        const int64_t period = static_cast<int64_t>(boxrecord.freebytime) * 60 * 10000000LL;
        // Either branch uses up exactly one open. From a full stock the time is set afresh,
        // dropping the wait beyond the cap: with a maximum of 3 and 30 minutes it becomes 30
        // minutes ago, which counts as 2. Otherwise one period is added, so progress is kept: 45
        // minutes ago becomes 15 minutes ago, leaving 1 open and half the next wait done.
        const int64_t next = totalfree == boxrecord.maxfree
                                 ? Now() - period * (boxrecord.maxfree - 2)
                                 : EventGunTrial::GetNextFreeByBoxId(box) + period;
        EventGunTrial::SetNextFreeByBoxId(box, next);
        EventGunTrial::OpenGacha(box, OpenType::FreeByTime);
        totalfree = GetTotalFreeOpen();
        break;
    }
    case OpenType::FreeByKillZombie:
        EventGunTrial::SetTokenData(EventGunTrial::GetTokenData() - required);
        EventGunTrial::OpenGacha(box, OpenType::FreeByKillZombie);
        // SetUp reads the day's count only once, so it is raised here for the next requirement to
        // go up.
        curopenindaybymission += 1;
        break;
    case OpenType::PriceGold: {
        KSystem* system = KSystem::instance();
        if (!system)
            return;
        // The result of the payment is read from this flag, so it is cleared first; a true left by
        // an earlier purchase would otherwise open the box.
        system->isSpentGoldSuccess = false;
        AddPayMoney(*system, -boxrecord.pricegold);
        if (system->isSpentGoldSuccess)
            EventGunTrial::OpenGacha(box, OpenType::PriceGold);
        return;
    }
    case OpenType::PriceTicket:
        // The balance is tested here because CanOpenBoxByType passes prices unseen. When it is
        // short, nothing is taken and the dialog opens instead.
        if (EventGunTrial::GetTicketData() >= boxrecord.pricetoken) {
            EventGunTrial::SetTicketData(EventGunTrial::GetTicketData() - boxrecord.pricetoken);
            EventGunTrial::UpdateCurrentScore();
            EventGunTrial::OpenGacha(box, OpenType::PriceTicket);
        } else {
            DialogNotEnoughController::Open({DialogNotEnoughController::eTypeMoney::Ticket, 0, -1});
        }
        return;
    default:
        return;
    }
    // Only the free opens get this far. They use up the very condition that chose the button, so
    // the way must be picked again.
    UpdateStatus();
    UpdateShowHide();
}

// While opens are in stock it only watches for the count to grow, and redraws just then. With none
// in stock it writes the countdown, and when that reaches zero it turns the card to a free open.
void EventGunTrialGachaBox::UpdateRemainNextFree()
{
    if (totalfree > 0) {
        const int32_t now = GetTotalFreeOpen();
        if (now > totalfree) {
            totalfree = now;
            UpdateStatus();
            UpdateShowHide();
        }
        return;
    }
    const int64_t remaining = EventGunTrial::GetNextFreeByBoxId(boxrecord.BoxType) - Now();
    if (remaining > 0) {
        if (engine::UILabel* label = lbtimeremaining.Get()) {
            label->text(KUtil::TimeToStringFull(remaining));
            label->MakePixelPerfect();
            const int iconWidth = icontimer ? icontimer->width() : 0;
            if (engine::UISprite* icon = icontimer.Get()) {
                const engine::Vector3 i = icon->transform()->localPosition();
                // Timer icon and label move apart by half of each other's width plus 5, which
                // keeps the pair centred and leaves a gap.
                icon->transform()->localPosition(engine::Vector3{static_cast<float>(-label->width() / 2 - 5), i.y, i.z});
            }
            LabelAt(lbtimeremaining, static_cast<float>(iconWidth / 2 + 5), -3.0f);
        }
        return;
    }
    // One is enough here: if more periods have passed, the next frame takes the branch above and
    // raises the count to the true number.
    totalfree = 1;
    UpdateStatus();
    UpdateShowHide();
}

void EventGunTrialGachaBox::FrameUpdate()
{
    // Before SetUp there is no row to count from, and at maxfree no further open can build up, so
    // both cases skip the work.
    if (set_ && boxrecord.freebytime > 0 && totalfree < boxrecord.maxfree)
        UpdateRemainNextFree();
}
