#pragma once

#include "engine/input/KeyCode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A script of player input for a headless run (`--input FILE`), one event per line:
//
//     # comment lines and blank lines are ignored; so is text after a '#'
//     0.5  tap 640 360         tap the screen at pixel (640, 360); (0, 0) is the bottom left
//     1.0  key Escape          press and release a key (Escape is the phone's back key)
//     2.0  tap-name BtnPlay    tap the object of that name (a button, say) wherever it is
//
// The first field is the time in seconds of simulated time from the start of the run; the
// event is delivered at the start of the first frame that begins at or after it. Times must
// not go backwards from one line to the next. Fields are separated by spaces or tabs. A tap lies
// on the screen: X from 0 up to its width, Y from 0 up to its height (both exclusive).
struct ScriptEvent
{
    enum class Kind
    {
        Tap,
        Key,
        TapName,
    };

    double time = 0.0;
    Kind kind = Kind::Tap;
    float x = 0.0f;
    float y = 0.0f;
    engine::KeyCode key = engine::KeyCode::None;
    std::string name; // the key name or the object name
    int line = 0;     // where it came from, for messages
};

std::string_view ScriptEventKindName(ScriptEvent::Kind kind);
// The event as a script line would write it ("0.500 tap 640 360").
std::string DescribeScriptEvent(const ScriptEvent& event);

// The screen the taps of a script land on, in pixels.
struct ScriptScreen
{
    int32_t width = 1280;
    int32_t height = 720;
};

// A script is a few lines of text; a file past this size is refused before it is parsed (a
// device or a wrong file given to --input would otherwise be read until memory runs out).
inline constexpr std::size_t kMaxInputScriptBytes = 4u << 20;

// Reads a script file whole, refusing folders and anything past `maxBytes`. On failure: false,
// and `error` names the file and the reason.
bool ReadInputScriptFile(const std::string& file, std::string& text, std::string& error,
                         std::size_t maxBytes = kMaxInputScriptBytes);

// Parses a whole script. On the first bad line: false, and `error` names the line number and
// what is wrong with it ("line 3: unknown command \"tapp\"").
bool ParseInputScript(std::string_view text, ScriptScreen screen, std::vector<ScriptEvent>& events, std::string& error);

} // namespace app
