/*
 * Translates key codes to names and back through one table, where a name's position is the numeric
 * value of its key.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// The order must follow the KeyCode enumerators: a name inserted or moved on one side alone shifts
// the keys after it. Too many names do not compile, but too few leave empty names at the end.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> Names = {
    "None",      "Backspace",  "Tab",    "Return", "Escape", "Space",     "Delete",     "UpArrow",     "DownArrow",
    "LeftArrow", "RightArrow", "Alpha0", "Alpha1", "Alpha2", "Alpha3",    "Alpha4",     "Alpha5",      "Alpha6",
    "Alpha7",    "Alpha8",     "Alpha9", "A",      "B",      "C",         "D",          "E",           "F",
    "G",         "H",          "I",      "J",      "K",      "L",         "M",          "N",           "O",
    "P",         "Q",          "R",      "S",      "T",      "U",         "V",          "W",           "X",
    "Y",         "Z",          "F1",     "F2",     "F3",     "F4",        "F5",         "F6",          "F7",
    "F8",        "F9",         "F10",    "F11",    "F12",    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",   "Menu",
};

} // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name)
{
    for (size_t i = 0; i < Names.size(); ++i) {
        // Case matters, and "None" is a successful parse, distinct from the empty result for an
        // unknown name.
        if (Names[i] == name)
            return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key)
{
    const auto i = static_cast<size_t>(key);
    // Out-of-range values also give "None", so the name alone does not tell them from the real
    // None key.
    return i < Names.size() ? Names[i] : std::string_view("None");
}

} // namespace engine
