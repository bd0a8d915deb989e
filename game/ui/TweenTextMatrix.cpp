/*
 * Uses a tween as a frame clock: its updates call Step, which rebuilds the label from the revealed
 * head and the cursor tail. PlayEffText stops the old run, translates the text and resets the
 * counters. Step completes the tween once the whole text shows, CompleteEff can do so earlier, and
 * both lead to EndReveal, which writes the full text and calls OnComplete.
 */
#include "game/ui/TweenTextMatrix.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"

void TweenTextMatrix::OnCreated()
{
    // Step adds no cursor while arrRan is empty, unless numTextEff is 0.
    arrRan = srtRand;
    lengtRand = static_cast<int32_t>(arrRan.size());
}

void TweenTextMatrix::OnDestroyed()
{
    if (tweenNum)
        tweenNum->Kill(false);
}

engine::UILabel* TweenTextMatrix::Label()
{
    if (!label)
        label = GetComponent<engine::UILabel>();
    return label.Get();
}

void TweenTextMatrix::PlayEffText(bool forTutorial)
{
    if (forTutorial && !saveText.empty()) {
        PlayEffText(saveText);
        return;
    }
    engine::UILabel* l = Label();
    PlayEffText(l ? l->text() : std::string());
}

void TweenTextMatrix::PlayEffText(const std::string& text)
{
    // Killed, not completed, so the interrupted run does not reach EndReveal or call OnComplete.
    if (tweenNum && tweenNum->IsActive())
        tweenNum->Kill(false);
    if (const ConfigLocalizeStatic* table = ConfigManager::instance().configLocalizeStatic())
        saveText = table->GetCurLocalizeText(text, false, Country_Use_Lang::None);
    engine::UILabel* l = Label();
    if (!l)
        return;
    randTail.clear();
    lenght = static_cast<int32_t>(saveText.size());
    curLenght = 0;
    curUpdateTime = 0;
    l->text("");
    // The tweened value only keeps the tween running. Its duration is generous: speed 10 and 20
    // characters give 200 seconds, while steps may follow 10 milliseconds apart, so Step normally
    // ends the run long before.
    desNumTemp = 0.0f;
    engine::Ref<TweenTextMatrix> self(this);
    auto tween = engine::Tweens::To<float>([self] { return self ? self->desNumTemp : 0.0f; },
                                           [self](const float& v) {
                                               if (TweenTextMatrix* t = self.Get())
                                                   t->desNumTemp = v;
                                           },
                                           2.0f, static_cast<float>(speed) * static_cast<float>(lenght));
    tween->SetLink([self] { return static_cast<bool>(self); });
    tween->OnUpdate([self] {
        if (TweenTextMatrix* t = self.Get())
            t->Step();
    });
    tween->OnComplete([self] {
        if (TweenTextMatrix* t = self.Get())
            t->EndReveal();
    });
    tweenNum = tween;
}

void TweenTextMatrix::Step()
{
    const int64_t now = KUtil::GetNumberOfMiliSecondsFromMilestone();
    // 0 marks a fresh run, whose first step is not held back.
    if (curUpdateTime != 0 && now - curUpdateTime < speed)
        return;
    curUpdateTime = now;
    ++curLenght;
    // For "abcdefgh" and numTextEff 5 the steps show "a_", "ab__", "abc___", "abcd____", then
    // "abcde___" and so on: the tail grows by one a step, up to 5, and once head and tail fill the
    // text's length it gives up one for each new character.
    const std::string head = saveText.substr(0, static_cast<size_t>(std::min(lenght, curLenght)));
    const auto total = [&] { return static_cast<int32_t>(head.size() + randTail.size()); };
    if (!randTail.empty() && (static_cast<int32_t>(randTail.size()) >= numTextEff || total() >= lenght))
        randTail.erase(0, 1);
    if (total() < lenght && (numTextEff == 0 || !arrRan.empty())) {
        // The typing point runs ahead as a cursor of underscores, never as letters the text does
        // not hold. A draw is still taken from the shared random sequence for each of them, as
        // for the random letters it once showed, so the game's later draws stay as they were.
        (void)engine::Random::Range(0, 1000);
        randTail += '_';
    }
    const std::string shown = head + randTail;
    if (engine::UILabel* l = Label())
        l->text(shown);
    if (shown == saveText && tweenNum)
        tweenNum->Complete();
}

void TweenTextMatrix::EndReveal()
{
    if (engine::UILabel* l = Label())
        l->text(saveText);
    if (OnComplete)
        OnComplete();
}

void TweenTextMatrix::CompleteEff()
{
    // A finished run is left alone, so its OnComplete is not called again.
    if (tweenNum && tweenNum->IsActive() && !tweenNum->IsComplete())
        tweenNum->Complete();
}

SP_REGISTER_COMPONENT(TweenTextMatrix, "TweenTextMatrix", engine::Field("speed", &TweenTextMatrix::speed),
                      engine::Field("numTextEff", &TweenTextMatrix::numTextEff),
                      engine::Field("label", &TweenTextMatrix::label));
