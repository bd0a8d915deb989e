#pragma once

// The zombie animation tables; made by KSystem's creation step, filled by the enemy work.
class AnimationLoader
{};
