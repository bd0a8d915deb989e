#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The screen check: what a player would find wrong on the screen showing now, read off the UI's
// widgets and its draw list (so it runs headless as well as in a window).
namespace app {

// A screen rectangle in pixels, origin at the bottom left.
struct ScreenBox
{
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    ScreenBox Intersect(const ScreenBox& o) const;
    bool Contains(const ScreenBox& o, float slack = 0.0f) const;
};

struct ScreenFault
{
    enum class Kind
    {
        MissingSprite,    // a sprite its atlas does not hold, or an atlas or picture that is not there
        TextTooWide,      // a label's text wider or taller than its box
        TextCut,          // lines dropped, or a word broken across two lines
        TextOverText,     // two visible labels' texts overlap
        OffScreen,        // a widget partly outside the screen
        ButtonCovered,    // a button's taps go to another widget in front of it
        ButtonHidden,     // a button takes taps where a picture drawn in front of it hides it whole
        DialogNotDimmed,  // a dialog that takes every tap leaves what is behind it as bright as before
        TextUnderButton,  // a button of the same screen drawn over a label's text
        TextUnderPicture, // a solid picture of the same screen drawn over a good part of a label's text
        MissingText,      // a label showing a text id the texts table lacks ("E:<id>")
        TapThrough,       // a tap on a dialog's backdrop goes through to a screen behind it
        OpenedBehind,     // a screen come up since the last check stands wholly behind one that was there
        BackKeyBehind,    // the back key presses a button of a screen that another stands wholly in front of
        ButtonOverButton, // a button of the same screen drawn over part of another button's picture
    };
    Kind kind = Kind::MissingSprite;
    std::string screen; // the screen (or dialog) the widget belongs to
    std::string path;   // the widget's object path from its root
    ScreenBox rect;
    std::string detail;

    // "<screen>: <kind> <path> [x0,y0 .. x1,y1] <detail>"
    std::string ToString() const;
};

const char* KindName(ScreenFault::Kind kind);

// A fault that is meant: a widget path (a fault's path ending in it, or holding it when it starts
// with '*') of one kind, and why it stands.
struct ScreenAllowance
{
    ScreenFault::Kind kind;
    std::string_view path;
    std::string_view reason;
};

// The game's own meant faults.
std::span<const ScreenAllowance> GameScreenAllowances();

bool Allowed(const ScreenFault& fault, std::span<const ScreenAllowance> allowances);

// Every fault of what the current world's UI shows now, those the allowances name left out.
// `shownSince` tells, for each part of a screen showing (by path, as ShownScreenParts gives them),
// when it came up, in any increasing count: a screen that came up after another and stands wholly
// behind it was opened behind it (nothing is found so when it is empty). `backKey` is the button
// the phone's back key would press now (none when the key presses nothing): one that a screen in
// front of it hides would close what the player cannot see.
std::vector<ScreenFault> CheckScreen(std::span<const ScreenAllowance> allowances = GameScreenAllowances(),
                                     const std::map<std::string, int64_t>& shownSince = {},
                                     const engine::GameObject* backKey = nullptr);

// The parts of the screens showing now: the active panels' objects, the UI cameras' active
// children and theirs, by path.
std::set<std::string> ShownScreenParts();

// The screens showing now (the outermost panels' objects that are active), as one text: a new
// text means something new is on the screen.
std::string ShownScreens();

// Runs the check on each set of screens once it has stood still for a while, each set once.
class ScreenWatch
{
public:
    // After a frame, `time` seconds into the run; `report` prints a line.
    template <typename Report> void FrameEnded(double time, Report&& report)
    {
        if (const std::vector<std::string> lines = Step(time); !lines.empty())
            for (const std::string& line : lines)
                report(line);
    }

    int screensChecked() const { return checked_; }
    // A set of screens shows that has not been checked yet (it may still be settling).
    bool Unread() const { return !shown_.empty() && !done_.contains(shown_); }
    // Counts the sets of screens shown one after another: it moves on whenever what shows changes.
    int64_t shownSet() const { return shownSet_; }
    int faultsFound() const { return faults_; }

    // The time a set of screens must stand unchanged before it is checked (tweens settle).
    static constexpr double kSettleSeconds = 1.0;

    // Tells the button the back key would press now (none when it presses nothing).
    void backKey(std::function<const engine::GameObject*()> target) { backKey_ = std::move(target); }

private:
    std::vector<std::string> Step(double time);

    std::string shown_;
    std::map<std::string, int64_t> shownSince_; // each part showing, and the frame it came up in
    int64_t frames_ = 0;
    int64_t shownSet_ = 0;
    double since_ = 0.0;
    std::set<std::string> done_;
    int checked_ = 0;
    int faults_ = 0;
    std::function<const engine::GameObject*()> backKey_;
};

} // namespace app
