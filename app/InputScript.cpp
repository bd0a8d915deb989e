/*
 * Reads a script file into memory and turns its text into a list of timed events, and writes
 * events back as lines for the output. Reading and parsing are separate steps that meet only in
 * the text. Both report failure by returning false with a message, and hand over their result only
 * once all of it is good. The parser works on views into the caller's text and copies just the
 * names that the events keep.
 */
#include "app/InputScript.h"

#include "app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace app {

namespace {

// The fields are views into `line`, so they last only as long as the text behind it. Runs of
// blanks count as one separator, and a blank line gives no fields.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > at)
            fields.push_back(line.substr(at, end - at));
        at = end;
    }
    return fields;
}

bool ParseNumber(std::string_view text, double& out)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "1.5" passes, "1.5s" stops at the s and is refused.
    // `out` is left alone on failure.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

} // namespace

bool ReadInputScriptFile(const std::string& file, std::string& text, std::string& error, std::size_t maxBytes)
{
    std::error_code code;
    // Opening a folder as a stream can succeed on some systems and fail only at the first read, so
    // folders are turned away first with a clear reason.
    if (std::filesystem::is_directory(file, code)) {
        error = fmt::format("cannot read {}: it is a folder", file);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}: {}", file, std::strerror(errno));
        return false;
    }
    // Read in pieces up to one byte past the limit, so that an endless source (/dev/zero, a
    // pipe) stops there.
    std::string content;
    char piece[64 * 1024];
    while (content.size() <= maxBytes) {
        // With a limit of 100 bytes the first read asks for 101. A file of exactly 100 passes,
        // while a longer one stops at 101 and is refused below.
        const std::size_t want = std::min(sizeof(piece), maxBytes + 1 - content.size());
        in.read(piece, static_cast<std::streamsize>(want));
        // The last piece is usually short, so only the bytes really read are added before the
        // stream's state is looked at.
        content.append(piece, static_cast<std::size_t>(in.gcount()));
        if (!in)
            break;
    }
    // Reaching the end of the file also ends the loop but does not set the bad state, which stands
    // for a real read error.
    if (in.bad()) {
        error = fmt::format("cannot read {}", file);
        return false;
    }
    if (content.size() > maxBytes) {
        error =
            fmt::format("cannot read {}: it is larger than {} bytes, too large for an input script", file, maxBytes);
        return false;
    }
    text = std::move(content);
    return true;
}

std::string_view ScriptEventKindName(ScriptEvent::Kind kind)
{
    switch (kind) {
    case ScriptEvent::Kind::Tap:
        return "tap";
    case ScriptEvent::Kind::Key:
        return "key";
    case ScriptEvent::Kind::TapName:
        return "tap-name";
    }
    return "?";
}

std::string DescribeScriptEvent(const ScriptEvent& event)
{
    if (event.kind == ScriptEvent::Kind::Tap)
        return fmt::format("{:.3f} tap {:g} {:g}", event.time, event.x, event.y);
    // Keys and object names share this form. The name comes from the script, so it is made
    // printable first.
    return fmt::format("{:.3f} {} {}", event.time, ScriptEventKindName(event.kind), PrintableText(event.name));
}

bool ParseInputScript(std::string_view text, ScriptScreen screen, std::vector<ScriptEvent>& events, std::string& error)
{
    std::vector<ScriptEvent> parsed;
    int lineNumber = 0;
    double previousTime = 0.0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A last line without a line break takes all the remaining text and leaves it empty, which
        // ends the loop.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Files with Windows line ends would otherwise carry the \r into the last field, as in
        // "Escape\r".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The cut comes before the split, so a '#' inside an object name ends the line there too.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.empty())
            continue;

        // Returns false so that a check can set the message and leave the parser in one statement.
        const auto fail = [&](std::string message) {
            error = fmt::format("line {}: {}", lineNumber, message);
            return false;
        };
        ScriptEvent event;
        event.line = lineNumber;
        if (!ParseNumber(fields[0], event.time) || event.time < 0.0)
            return fail(fmt::format("\"{}\" is not a time in seconds (a number of 0 or more)", fields[0]));
        // Equal times are allowed and keep their order in the file. The headless front-end stops
        // at the first event not yet due, so an earlier time further down would be played late.
        if (event.time < previousTime)
            return fail(fmt::format("time {} is before the time of an earlier line ({})", fields[0], previousTime));
        if (fields.size() < 2)
            return fail("a command (tap, key or tap-name) is missing after the time");

        const std::string_view command = fields[1];
        if (command == "tap") {
            if (fields.size() != 4)
                return fail("tap takes two numbers: tap X Y");
            // ParseNumber refuses nan and infinities; the screen bounds keep the float in range.
            double x = 0.0, y = 0.0;
            // On a screen 1280 wide, an X of 1279.5 is accepted and 1280 is not.
            if (!ParseNumber(fields[2], x) || !ParseNumber(fields[3], y) || x < 0.0 || y < 0.0 || x >= screen.width ||
                y >= screen.height)
                return fail(fmt::format("tap needs two pixel positions on the {}x{} screen (X from 0 to under {}, Y "
                                        "from 0 to under {}), not \"{} {}\"",
                                        screen.width, screen.height, screen.width, screen.height, fields[2],
                                        fields[3]));
            event.kind = ScriptEvent::Kind::Tap;
            event.x = static_cast<float>(x);
            event.y = static_cast<float>(y);
        } else if (command == "key") {
            if (fields.size() != 3)
                return fail("key takes one key name: key Escape");
            const std::optional<engine::KeyCode> key = engine::ParseKeyCode(fields[2]);
            // None and Count are values of the enum but no keys to press, so they are refused like
            // an unknown name.
            if (!key || *key == engine::KeyCode::None || *key == engine::KeyCode::Count)
                return fail(
                    fmt::format("unknown key \"{}\" (keys are named as in Escape, Return, A, Alpha1, F1)", fields[2]));
            event.kind = ScriptEvent::Kind::Key;
            event.key = *key;
            event.name = std::string(fields[2]);
        } else if (command == "tap-name") {
            if (fields.size() != 3)
                return fail("tap-name takes one object name without spaces: tap-name BtnPlay");
            event.kind = ScriptEvent::Kind::TapName;
            event.name = std::string(fields[2]);
        } else {
            return fail(fmt::format("unknown command \"{}\" (known: tap, key, tap-name)", command));
        }
        previousTime = event.time;
        parsed.push_back(std::move(event));
    }
    // The caller's list is replaced, not added to, and keeps its old content when a line fails. A
    // script with no events succeeds with an empty list.
    events = std::move(parsed);
    error.clear();
    return true;
}

} // namespace app
