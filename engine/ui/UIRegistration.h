#pragma once

namespace engine {

// Registers every component type of the toolkit (widgets, panel, camera, buttons, toggles,
// bars, scroll views, layouts, input field and the toolkit tweens) with the global component
// registry under its class name ("UILabel", "TweenScale", ...), with the fields templates set.
// Runs once by itself when the program starts; calling it again does nothing.
void RegisterUIComponents();

class ComponentRegistry;

namespace detail {
// The parts of RegisterUIComponents whose types have no private fields, in the order it calls them.
void RegisterUIButtons(ComponentRegistry& registry);
void RegisterUIScrollViewsAndLayouts(ComponentRegistry& registry);
void RegisterUITweens(ComponentRegistry& registry);
} // namespace detail

} // namespace engine
