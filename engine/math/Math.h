#pragma once

// The engine's maths in one include: vectors, rotations, colours, rectangles, boxes, scalars.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
