#include "game/ui/UpParticleUI.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(UpParticleUI, "UpParticleUI", engine::Field("renderQueue", &UpParticleUI::renderQueue),
                      engine::Field("sortingOther", &UpParticleUI::sortingOther));
