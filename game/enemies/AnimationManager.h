#pragma once

// A zombie's animation machine, AnimationManager, and the state it reports, AnimationInfo.
#include "game/enemies/anim/AnimationStateMachine.h"
