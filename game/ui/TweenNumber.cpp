/*
 * Reads the integer a label shows, blanks the label and counts from zero up to that number. Play
 * does the checks and the blanking, Count waits, sounds and runs the tween, and the tween's
 * callbacks write the formatted values. curNum holds the target and desNum the running value.
 */
#include "game/ui/TweenNumber.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/battle/SoundManager.h"
#include "game/ui/LocalizeLabel.h"

namespace {
// A plain decimal integer: an optional sign and digits only.
bool ParsePlainInt(const std::string& text, int32_t& out)
{
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so the plus is stepped over.
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // The whole text must be used up: "1,500" stops at the comma and is refused, as is a number
    // too large for 32 bits.
    return ec == std::errc() && ptr == last;
}
} // namespace

void TweenNumber::Play(const std::string& code)
{
    // With indexCode 1, the code "101" has '0' there and leaves the label as it is, as does a code
    // too short to reach the index.
    if (indexCode < 0 || static_cast<size_t>(indexCode) >= code.size() || code[static_cast<size_t>(indexCode)] == '0')
        return;
    if (!label)
        label = GetComponent<engine::UILabel>();
    engine::UILabel* l = label.Get();
    int32_t value = 0;
    if (!l || !gameObject()->activeInHierarchy() || !ParsePlainInt(l->text(), value))
        return;
    curNum = value;
    // Blanked only after the parse, so a refused label keeps its text.
    LocalizeLabel::SetText(l, "");
    StartRoutine(Count());
}

engine::Routine TweenNumber::Count()
{
    co_await engine::WaitSeconds(delay);
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(static_cast<EffectID>(kTickSound));
    if (tweenNum && tweenNum->IsActive())
        tweenNum->Kill(true);
    // The old tween writes this field too, so it is ended before the reset.
    desNum = 0.0f;
    engine::Ref<TweenNumber> self(this);
    auto tween = engine::Tweens::To<float>([self] { return self ? self->desNum : 0.0f; },
                                           [self](const float& v) {
                                               if (TweenNumber* t = self.Get())
                                                   t->desNum = v;
                                           },
                                           static_cast<float>(curNum), dur);
    tween->SetLink([self] { return static_cast<bool>(self); });
    tween->OnUpdate([self] {
        if (TweenNumber* t = self.Get(); t && t->label)
            LocalizeLabel::SetText(t->label.Get(), KUtil::GetStringFormatNum(static_cast<int>(t->desNum)));
    });
    // Writes curNum itself at the end, because a float cannot hold every large integer: 16777217
    // would come out as 16777216.
    tween->OnComplete([self] {
        if (TweenNumber* t = self.Get(); t && t->label)
            LocalizeLabel::SetText(t->label.Get(), KUtil::GetStringFormatNum(t->curNum));
    });
    tweenNum = tween;
}

SP_REGISTER_COMPONENT(TweenNumber, "TweenNumber", engine::Field("delay", &TweenNumber::delay),
                      engine::Field("dur", &TweenNumber::dur), engine::Field("indexCode", &TweenNumber::indexCode),
                      engine::Field("label", &TweenNumber::label));
