#pragma once

// The engine core in one include: objects, components, transforms, scenes, the world and its
// frame, routines, clocks and input.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
