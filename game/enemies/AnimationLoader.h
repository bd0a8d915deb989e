#pragma once

#include "game/enemies/anim/AnimationLoader.h"
