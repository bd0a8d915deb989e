/*
 * Defers a text change to a frame update and plays it as two quarter turns, with the label
 * rewritten between them. The text setter stores the string and raises ver; FrameUpdate compares
 * ver with checkVer, ends whatever flip is running and starts a new one. Type NONE bypasses this
 * and writes the label at once.
 */
#include "game/ui/TextChangeEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"

engine::UILabel* TextChangeEffect::GetLabel()
{
    if (!lb)
        lb = GetComponent<engine::UILabel>();
    return lb.Get();
}

void TextChangeEffect::text(const std::string& value)
{
    _text = value;
    if (myType == TextChangeEffectType::NONE) {
        if (engine::UILabel* l = GetLabel())
            l->text(value);
    } else {
        ++ver;
    }
}

void TextChangeEffect::FrameUpdate()
{
    if (ver == checkVer)
        return;
    // A new change ends the running flip first: a second half is completed, while a first half is
    // killed so that its callback does not write the text.
    if (tween2 && tween2->IsPlaying())
        tween2->Complete();
    if (tween1 && tween1->IsPlaying())
        tween1->Kill(false);
    StartFlip();
    checkVer = ver;
}

void TextChangeEffect::StartFlip()
{
    // Started ahead of the equal-text return: if "5" becomes "6" and quickly "5" again, the first
    // half is killed mid-turn and no new flip starts, so this routine is what straightens the
    // target.
    if (gameObject()->activeInHierarchy())
        StartRoutine(CompleteAll());
    engine::UILabel* l = GetLabel();
    if (l && l->text() == _text)
        return;
    if (tween1)
        tween1->Kill(false);
    engine::GameObject* target = targetOB.Get();
    if (!target) {
        if (l)
            l->text(_text);
        return;
    }
    quaXYZ = quaX;
    quaStart2XYZ = quaStartX;
    if (myType == TextChangeEffectType::DirY) {
        quaXYZ = quaY;
        quaStart2XYZ = quaStartY;
    } else if (myType == TextChangeEffectType::DirZ) {
        quaXYZ = quaZ;
        quaStart2XYZ = quaStartZ;
    }
    engine::Ref<TextChangeEffect> self(this);
    tween1 = engine::Tweens::DOLocalRotateQuaternion(target->transform(), quaXYZ, timeChange * 0.5f);
    tween1->SetEase(engine::Ease::Linear);
    tween1->OnComplete([self] {
        TextChangeEffect* t = self.Get();
        engine::GameObject* obj = t ? t->targetOB.Get() : nullptr;
        if (!obj)
            return;
        if (t->tween2 && t->tween2->IsPlaying())
            t->tween2->Complete();
        // For DirY this jumps from 90 to -90 degrees, edge-on both times, so the turn back to 0
        // goes on in the same direction; with timeChange 0.2 each half takes 0.1 seconds.
        obj->transform()->localRotation(t->quaStart2XYZ);
        if (engine::UILabel* label = t->GetLabel())
            label->text(t->_text);
        t->tween2 = engine::Tweens::DOLocalRotateQuaternion(obj->transform(), engine::Quaternion::identity(),
                                                            t->timeChange * 0.5f);
        t->tween2->SetEase(engine::Ease::Linear);
    });
}

engine::Routine TextChangeEffect::CompleteAll()
{
    co_await engine::WaitSeconds(timeChange);
    if (engine::GameObject* target = targetOB.Get())
        target->transform()->localRotation(engine::Quaternion::identity());
}

SP_REGISTER_COMPONENT(TextChangeEffect, "TextChangeEffect", engine::Field("timeChange", &TextChangeEffect::timeChange),
                      engine::Field("targetOB", &TextChangeEffect::targetOB),
                      engine::Field("lb", &TextChangeEffect::lb));
