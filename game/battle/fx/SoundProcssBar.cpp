/*
 * Turns a burst of slider messages into one sound: the message only sets a flag, and FrameUpdate
 * plays the sound once soundLenghtTime has passed.
 */
#include "game/battle/fx/SoundProcssBar.h"

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/SoundManager.h"

SP_REGISTER_COMPONENT(SoundProcssBar, "SoundProcssBar",
                      engine::Field("soundLenghtTime", &SoundProcssBar::soundLenghtTime),
                      engine::Field("soundName", &SoundProcssBar::soundName));

void SoundProcssBar::OnCreated()
{
    RegisterMessage("OnSliderChange", &SoundProcssBar::OnSliderChange);
}

void SoundProcssBar::OnSliderChange()
{
    // Later changes only set the flag again and leave countTime alone, so the delay runs from the
    // first change.
    checkSliding = true;
}

void SoundProcssBar::FrameUpdate()
{
    if (!checkSliding)
        return;
    countTime += engine::Time::deltaTime();
    if (countTime > soundLenghtTime) {
        if (SoundManager* sound = SoundManager::instance())
            sound->PlayAudio2D(soundName);
        countTime = 0.0f;
        checkSliding = false;
    }
}
