#pragma once

#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/KUtil.h"

// The sources of one sound (by its effect id) that the sound manager has playing now.
inline int PlayingSources(const SoundManager& sound, EffectID id)
{
    auto found = sound.dicNameAuPoolAu.find(KUtil::GetPathEffByID(static_cast<int32_t>(id)));
    if (found == sound.dicNameAuPoolAu.end())
        return 0;
    int playing = 0;
    for (const auto& source : found->second)
        playing += source && source->isPlaying() ? 1 : 0;
    return playing;
}
