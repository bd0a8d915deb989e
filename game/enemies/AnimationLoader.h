#pragma once

// The zombie animation tables, made by KSystem's creation step; it holds no table headless.
class AnimationLoader
{};
