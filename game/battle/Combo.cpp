/*
 * Counts kills into a combo, shows it and pays its bonus, all driven by FrameUpdate. PlusCombo
 * raises the count and restarts the window; once the window has passed, the label fades, the combo
 * table's row for the count is paid, and the count returns to zero. The bonus then flies to its
 * target, waits and moves back. The stages talk through flags (changeValue, visible, showPlusGold,
 * inVisiblePlusGold) and share the timer t, so their order within a frame matters.
 */
#include "game/battle/Combo.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/results/ControlResult.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigCombo.h"
#include "game/data/ConfigManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"

SP_REGISTER_COMPONENT(Combo, "Combo", engine::Field("kills", &Combo::kills),
                      engine::Field("plusGold", &Combo::plusGold), engine::Field("textPlusGold", &Combo::textPlusGold),
                      engine::Field("backPlusGold", &Combo::backPlusGold), engine::Field("target", &Combo::target),
                      engine::Field("timeMove", &Combo::timeMove), engine::Field("timeCombo", &Combo::timeCombo));
SP_REGISTER_COMPONENT(ComboController, "ComboController", engine::BaseFields<GuiController>());

namespace {

std::string Upper(std::string text)
{
    // The character goes through unsigned char because std::toupper is undefined for negative
    // values, which a plain char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetAlpha(const engine::Ref<engine::UILabel>& label, engine::Color colour, float alpha)
{
    if (engine::UILabel* l = label.Get()) {
        colour.a = alpha;
        l->color(colour);
    }
}

std::optional<ConfigComboRecord> RowAt(uint8_t count)
{
    ConfigCombo* table = ConfigManager::instance().configCombo();
    return table ? table->GetGoldAtCombo(count) : std::nullopt;
}

// Parks the window timer: adding frame times to so low a number never brings it up to timeCombo,
// so nothing expires until PlusCombo or EndCombo sets the timer again.
constexpr float kLowest = -std::numeric_limits<float>::max();

} // namespace

int32_t Combo::ComboBonus(uint16_t gold, bool doubleGold, int32_t biasReward)
{
    // The largest product, 65535 * 2 * the largest int, still fits 64 bits. Gold 100 doubled at a
    // multiplier of 3 gives 600; 65535 doubled at 20000 would be 2621400000 and is held at
    // 2147483647. A negative multiplier pays 0.
    int64_t bonus = gold;
    if (doubleGold)
        bonus *= 2;
    bonus *= biasReward;
    return static_cast<int32_t>(std::clamp<int64_t>(bonus, 0, std::numeric_limits<int32_t>::max()));
}

void Combo::OnFirstFrame()
{
    // The labels' own colours have to be read before the alphas are set to zero below, or the
    // later restores would bring back invisible text.
    if (engine::UILabel* l = kills.Get())
        baseNumberColor = baseKillsColor = l->color();
    if (engine::UILabel* l = plusGold.Get())
        basePlusGoldColor = l->color();
    maxCombo = 0;
    currentCombo = 0;
    SetAlpha(kills, baseKillsColor, 0.0f);
    SetAlpha(plusGold, basePlusGoldColor, 0.0f);
    SetAlpha(textPlusGold, basePlusGoldColor, 0.0f);
    showPlusGold = false;
    currentTimeCombo = kLowest;
    if (engine::GameObject* carrier = backPlusGold.Get())
        lastBackPlusGoldLocalPos = carrier->transform()->localPosition();
}

void Combo::PlusCombo()
{
    if (!kills)
        return;
    ++currentCombo;
    maxCombo = std::max<int32_t>(maxCombo, currentCombo);
    currentTimeCombo = 0.0f;
    alphaNumberColor = baseNumberColor.a;
    SetAlpha(kills, baseKillsColor, baseKillsColor.a);
    alphaKillsColor = baseKillsColor.a;
    // A kill that lands during the fade cancels it: the alpha is back to full, the window starts
    // anew and the count goes on from where it was.
    visible = false;
    changeValue = true;
    for (auto* tween : {&tweener1, &tweener2})
        if (*tween && (*tween)->IsPlaying())
            (*tween)->Complete();
}

void Combo::EndCombo()
{
    // Past the window by a full second, so the next FrameUpdate starts the fade. The pay-out still
    // waits for the fade to end, so frames must keep running after this call.
    currentTimeCombo = timeCombo + 1.0f;
}

void Combo::FinishMove()
{
    inVisiblePlusGold = true;
}

void Combo::FinishScale()
{
    if (engine::GameObject* carrier = backPlusGold.Get()) {
        carrier->transform()->localPosition(lastBackPlusGoldLocalPos);
        carrier->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

void Combo::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    KSystem* system = KSystem::instance();
    const bool ar = system && system->missiontype == MissionType::AR;
    // 1. Count-up.
    if (changeValue) {
        t += dt;
        if (t >= 0.1f) {
            // The shown number chases the real one in steps of at least 0.1 s: three kills at once
            // read 1, 2, 3. On catching up, t stays at 0.1 or more, so the next kill shows in its
            // first frame unless the bonus timer has reset t meanwhile.
            if (tempCountCombo < currentCombo) {
                t = 0.0f;
                ++tempCountCombo;
                if (engine::UILabel* label = kills.Get()) {
                    if (ar) {
                        label->text("");
                    } else {
                        const std::optional<ConfigComboRecord> row = RowAt(tempCountCombo);
                        const std::string title =
                            row && !row->Description.empty() ? Upper(row->Description) : std::string("KILLS");
                        label->text(std::to_string(tempCountCombo) + "\n" + title);
                    }
                }
            } else {
                tempCountCombo = currentCombo;
                changeValue = false;
            }
        }
    }
    // 2. Window and fade.
    currentTimeCombo += dt;
    // Here visible means that the fade is running. The first pass sets it and parks the timer, so
    // from then on the flag alone keeps this block going. With a window of 1 s, a kill after 0.9 s
    // restarts the wait.
    if (currentTimeCombo > timeCombo || visible) {
        if (!visible) {
            visible = true;
            currentTimeCombo = kLowest;
        }
        // Alpha falls by 1 per second, so a fully opaque label takes about a second to go.
        alphaNumberColor = std::max(0.0f, alphaNumberColor - dt);
        alphaKillsColor = std::max(0.0f, alphaKillsColor - dt);
        if (alphaKillsColor <= 0.0f)
            if (engine::UILabel* label = kills.Get())
                label->text("");
        SetAlpha(kills, baseKillsColor, alphaKillsColor);
        // 3. Pay-out once both have faded.
        if (alphaNumberColor <= 0.0f && alphaKillsColor <= 0.0f) {
            SetAlpha(plusGold, basePlusGoldColor, basePlusGoldColor.a);
            t = 0.0f;
            lastBonus = 0;
            // The row comes from the real count, not the shown one, so a combo is paid in full
            // even if the count-up lagged behind.
            const std::optional<ConfigComboRecord> row = RowAt(currentCombo);
            // A combo without a row, or whose row has no gold, pays nothing, and it isn't reported
            // to quests or achievements either.
            if (row && row->gold != 0) {
                showPlusGold = true;
                const bool doubleGold = system && system->curBoostItemUsed[4];
                Gameplay* battle = Gameplay::Find();
                const int32_t bonus = ComboBonus(row->gold, doubleGold, battle ? battle->GetBiasReward() : 1);
                lastBonus = bonus;
                if (engine::UILabel* label = plusGold.Get())
                    label->text(std::to_string(bonus));
                if (engine::UILabel* label = textPlusGold.Get())
                    label->text(Upper(row->Description));
                battlescene::PlaySound2D(row->sound, 0.0f, 0.75f);
                if (battle)
                    battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0, bonus));
                ControlResult::AddComboKillBonus(bonus);
                // EndCombo can bring the flow here with no kill counted, and a combo of 0 isn't
                // reported.
                if (currentCombo != 0) {
                    QuestManager::CheckProperty(QuestType::Combo, currentCombo);
                    KAchievementManager::CheckProperty(AchievementType::Combo, currentCombo);
                }
            }
            // With the timer parked and visible off, the block rests after this until the next
            // kill, which counts from 1 again.
            currentCombo = 0;
            tempCountCombo = 0;
            visible = false;
        }
    }
    // 4. Bonus flight.
    engine::GameObject* carrier = backPlusGold.Get();
    if (showPlusGold) {
        showPlusGold = false;
        t = 0.0f;
        if (carrier && target) {
            tweener1 = engine::Tweens::DOLocalMove(carrier->transform(), target->localPosition(), timeMove);
            tweener1->SetEase(engine::Ease::InOutQuart);
            tweener1->OnComplete([this] { FinishMove(); });
        } else {
            // With nothing to move, the flight counts as finished at once and the wait below
            // starts all the same.
            FinishMove();
        }
    }
    if (inVisiblePlusGold) {
        t += dt;
        // The bonus stays 1.5 s at the counter; t was set to zero at the start of the flight.
        if (t > 1.5f) {
            inVisiblePlusGold = false;
            t = 0.0f;
            if (carrier) {
                tweener2 = engine::Tweens::DOLocalMove(carrier->transform(), engine::Vector3{-150.0f, -13.3667f, 0.0f},
                                                       timeMove);
                tweener2->SetEase(engine::Ease::InOutQuart);
                tweener2->OnComplete([this] { FinishMove(); });
            }
        }
    }
    // 5. The AR score's multiplier.
    if (ar)
        battlescene::SetARScoreMultiplier(currentCombo);
}

engine::GameObject* ComboController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    combo = go->GetComponentInChildren<Combo>(true);
    if (!combo)
        engine::Log::Warning("{}{}: the combo overlay has no Combo", PrefabPath, PrefabName);
    return GuiController::Init();
}
