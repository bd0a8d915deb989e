#include "app/ScreenCheck.h"

#include "app/Presentation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweener.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace app {

using engine::GameObject;
using engine::Transform;
using engine::UIDrawCommand;

ScreenBox ScreenBox::Intersect(const ScreenBox& o) const
{
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool ScreenBox::Contains(const ScreenBox& o, float slack) const
{
    return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
}

const char* KindName(ScreenFault::Kind kind)
{
    switch (kind) {
    case ScreenFault::Kind::MissingSprite:
        return "missing picture";
    case ScreenFault::Kind::TextTooWide:
        return "text larger than its box";
    case ScreenFault::Kind::TextCut:
        return "text cut";
    case ScreenFault::Kind::TextOverText:
        return "text over text";
    case ScreenFault::Kind::OffScreen:
        return "outside the screen";
    case ScreenFault::Kind::ButtonCovered:
        return "button covered";
    case ScreenFault::Kind::ButtonHidden:
        return "button hidden";
    case ScreenFault::Kind::DialogNotDimmed:
        return "dialog not dimming";
    case ScreenFault::Kind::TextUnderButton:
        return "text under a button";
    case ScreenFault::Kind::TextUnderPicture:
        return "text under a picture";
    case ScreenFault::Kind::MissingText:
        return "missing text";
    case ScreenFault::Kind::TapThrough:
        return "tap through a dialog";
    case ScreenFault::Kind::OpenedBehind:
        return "opened behind";
    case ScreenFault::Kind::BackKeyBehind:
        return "back key behind";
    case ScreenFault::Kind::ButtonOverButton:
        return "button over a button";
    }
    return "?";
}

std::string ScreenFault::ToString() const
{
    return fmt::format("{}: {} {} [{:.0f},{:.0f} .. {:.0f},{:.0f}] {}", screen, KindName(kind), path, rect.x0, rect.y0,
                       rect.x1, rect.y1, detail);
}

std::span<const ScreenAllowance> GameScreenAllowances()
{
    static constexpr ScreenAllowance kAllowances[] = {
        // Corner badges (a count of new things, a sale mark) sit over their button's corner on
        // purpose; the button takes the tap all the same, as the badge has no collider.
        // The gains a moment earns float up from where they were earned and fade within a second;
        // two earned at once set off from one place.
        {ScreenFault::Kind::TextOverText, "EffTextChange/Group/Text", "floating gains set off from one place"},
        // A battle's gifts picked up together fly off the crosshair one after another, and the
        // gains they bring rise from where they were picked up: for a moment they cross.
        {ScreenFault::Kind::TextOverText, "Gift/GiftText", "picked-up gifts fly off the crosshair one after another"},
        {ScreenFault::Kind::TextOverText, "Gift/GiftText3D/Label", "gains of gifts picked up together rise from one place"},
        // A picked-up gift's word shrinks as it flies from the crosshair to where the gift goes.
        {ScreenFault::Kind::TextTooWide, "Gift/GiftText", "a picked-up gift's word shrinks on its way"},
        // Head-shot bonuses all set off from the one place of their popup and fly from there: one
        // let out before the last has flown clear crosses it for a moment.
        {ScreenFault::Kind::TextOverText, "ShotPopup/Bonus/HeadShot/Amount",
         "head-shot bonuses set off from one place, one after another"},
        // The tutorial's pointer dims the screen around the control it points at with four strips
        // that reach from the control's edges past the screen's.
        {ScreenFault::Kind::OffScreen, "*/Colliders/Over", "the tutorial's dimming strips reach past the screen"},
        // The sniper tutorial's zoom hint lights the scope slider's whole travel, a strip taller
        // than the screen.
        {ScreenFault::Kind::OffScreen, "tutorialNodeOB 211/All/Over", "the zoom hint lights the slider's travel"},
        // A zombie's floating health bar stands over its head wherever that is in view, at the
        // screen's edge too, where the zombie itself is partly out of view.
        {ScreenFault::Kind::OffScreen, "*HPBarZB/ZombieHP/", "a zombie's bar follows its head to the screen's edge"},
        // The social log-in reminder's guide stands at the screen's bottom left, her portrait cut
        // by the screen's bottom edge as the game places her beside the reminder.
        {ScreenFault::Kind::OffScreen, "RemindLoginFB/BaseDialog/NpcGirl",
         "the reminder's guide rises from the screen's edge"},
        // The seasonal boss's gain floats up with the boss's picture on the end of its number.
        {ScreenFault::Kind::TextUnderPicture, "Gift/GiftText3D/Label", "a boss's gain wears its picture"},
        {ScreenFault::Kind::TextUnderPicture, "Gift/GiftText", "a picked-up gift's word crosses a gain on its way"},
        // A combo's bonus flies in from past the screen's left edge and back out there.
        {ScreenFault::Kind::OffScreen, "*Combo/BonusLane/Bonus/", "a combo's bonus flies in from past the screen"},
    };
    return kAllowances;
}

bool Allowed(const ScreenFault& fault, std::span<const ScreenAllowance> allowances)
{
    return std::any_of(allowances.begin(), allowances.end(), [&](const ScreenAllowance& a) {
        if (a.kind != fault.kind)
            return false;
        if (!a.path.empty() && a.path.front() == '*')
            return fault.path.find(a.path.substr(1)) != std::string::npos;
        return fault.path.size() >= a.path.size() &&
               fault.path.compare(fault.path.size() - a.path.size(), a.path.size(), a.path) == 0;
    });
}

namespace {

std::string PathOf(const Transform& t)
{
    std::vector<const std::string*> names;
    for (const Transform* at = &t; at; at = at->parent())
        names.push_back(&at->gameObject()->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += **it;
    }
    return path;
}

bool IsUnder(const Transform* t, const Transform* ancestor)
{
    for (; t; t = t->parent())
        if (t == ancestor)
            return true;
    return false;
}

// The screen a widget is part of: its outermost panel below the UI camera's object, else the
// camera's child on its way up (or the root's, outside a camera's tree).
const Transform* ScreenOf(const Transform& t)
{
    std::vector<const Transform*> chain; // the widget up to the root
    for (const Transform* at = &t; at; at = at->parent())
        chain.push_back(at);
    size_t top = chain.size() - 1; // the first below the camera's object, else below the root
    for (size_t i = chain.size(); i-- > 0;)
        if (chain[i]->gameObject()->GetComponent<engine::UICamera>()) {
            top = i;
            break;
        }
    if (top == 0)
        return chain[0];
    for (size_t i = top; i-- > 0;)
        if (const auto* panel = chain[i]->gameObject()->GetComponent<engine::UIPanel>(); panel && panel->enabled())
            return chain[i];
    return chain[top - 1];
}

std::string ScreenName(const Transform& t)
{
    return ScreenOf(t)->gameObject()->name();
}

ScreenBox BoxOf(const UIDrawCommand& command)
{
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    const auto add = [&box](float x0, float y0, float x1, float y1) {
        box.x0 = std::min(box.x0, x0);
        box.y0 = std::min(box.y0, y0);
        box.x1 = std::max(box.x1, x1);
        box.y1 = std::max(box.y1, y1);
    };
    if (command.kind == UIDrawCommand::Kind::Triangles) {
        for (const engine::UIDrawVertex& v : command.vertices)
            add(v.position.x, v.position.y, v.position.x, v.position.y);
    } else {
        // A glyph's ink: from a little under the baseline to about the capitals' height.
        for (const engine::UIGlyph& g : command.glyphs) {
            const float size = static_cast<float>(g.pixelSize);
            add(g.pen.x, g.pen.y - size * 0.18f, g.pen.x + std::max(g.advance, 1.0f), g.pen.y + size * 0.72f);
        }
    }
    if (box.x0 > box.x1)
        return {};
    if (command.clipped)
        box = box.Intersect({command.clip.xMin(), command.clip.yMin(), command.clip.xMax(), command.clip.yMax()});
    return box;
}

ScreenBox ScreenBoxOfCorners(const engine::UICamera& camera, const engine::UICorners& corners)
{
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 s = camera.WorldToScreenPoint(corner);
        box.x0 = std::min(box.x0, s.x);
        box.y0 = std::min(box.y0, s.y);
        box.x1 = std::max(box.x1, s.x);
        box.y1 = std::max(box.y1, s.y);
    }
    return box;
}

// Where an object takes touches on the screen: its box collider, else its widget.
std::optional<ScreenBox> TouchBox(const GameObject& object)
{
    const engine::UICamera* camera = engine::UICamera::ForObject(&object);
    if (!camera)
        return std::nullopt;
    if (const auto* collider = object.GetComponent<engine::UIBoxCollider>(); collider && collider->enabled()) {
        const Transform& t = *object.transform();
        const engine::Vector3 c = collider->center, h = collider->size * 0.5f;
        const engine::UICorners corners{t.TransformPoint({c.x - h.x, c.y - h.y, c.z}),
                                        t.TransformPoint({c.x - h.x, c.y + h.y, c.z}),
                                        t.TransformPoint({c.x + h.x, c.y + h.y, c.z}),
                                        t.TransformPoint({c.x + h.x, c.y - h.y, c.z})};
        return ScreenBoxOfCorners(*camera, corners);
    }
    if (const auto* widget = object.GetComponent<engine::UIWidget>())
        return ScreenBoxOfCorners(*camera, widget->worldCorners());
    return std::nullopt;
}

bool CoversScreen(const ScreenBox& box, const ScreenBox& screen)
{
    const ScreenBox in = box.Intersect(screen);
    return !in.empty() && in.width() * in.height() >= 0.9f * screen.width() * screen.height();
}

bool IsWordCharacter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Whether a text holds the game's stand-in for a text id it could not find: "E:" and the id, as
// a word of its own ("TIME:5" is no such thing).
bool ShowsAMissingText(std::string_view text)
{
    for (size_t at = text.find("E:"); at != std::string_view::npos; at = text.find("E:", at + 1)) {
        const bool wordStart = at == 0 || !IsWordCharacter(static_cast<unsigned char>(text[at - 1]));
        if (wordStart && at + 2 < text.size() && text[at + 2] >= '0' && text[at + 2] <= '9')
            return true;
    }
    return false;
}

// Whether a text still holds a place for a value the game should have put there: "{0}", "{1}"...
bool ShowsAnEmptyPlace(std::string_view text)
{
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end > at + 1 && end < text.size() && text[end] == '}')
            return true;
    }
    return false;
}

// Whether a line of the label ends inside a word of its text (a break with no space at it).
bool BreaksAWord(const engine::UILabel& label)
{
    const std::vector<std::string>& lines = label.printedLines();
    if (lines.size() < 2)
        return false;
    std::u32string plain;
    for (const engine::TextRun& run : label.runs())
        plain += engine::UIText::Decode(run.text);
    size_t at = 0;
    std::optional<size_t> lastOfLine;
    for (const std::string& text : lines) {
        const std::u32string line = engine::UIText::Decode(text);
        bool first = true;
        for (char32_t c : line) {
            size_t found = at;
            while (found < plain.size() && plain[found] != c)
                ++found;
            if (found >= plain.size())
                break;
            if (first && lastOfLine && found == *lastOfLine + 1 && IsWordCharacter(plain[*lastOfLine]) &&
                IsWordCharacter(c))
                return true;
            first = false;
            at = found + 1;
        }
        if (!line.empty() && at > 0)
            lastOfLine = at - 1;
    }
    return false;
}

// Letters smaller than this (in the UI's pixels) cannot be read on a phone.
constexpr int kSmallestReadable = 10;

// How high a label's letters show, in the UI's pixels (so that a small screen's letters count as
// large as a big one's): its letters' size shrunk or grown with whatever holds it. The game's
// screens stand in a world whose unit is the UI's pixel; a UI root, where there is one, scales its
// pixels into the world.
float ShownLetterSize(const engine::UILabel& label)
{
    const engine::UIRoot* root = label.gameObject()->GetComponentInParent<engine::UIRoot>(true);
    const float rootScale = root ? std::abs(root->transform()->lossyScale().y) : 1.0f;
    if (rootScale <= 0.0f)
        return 0.0f;
    return static_cast<float>(label.finalFontSize()) * std::abs(label.transform()->lossyScale().y) / rootScale;
}

// The message box's screen.
constexpr std::string_view kMessageBox = "220KMessageBox";

// The screens that move all the time they show, and under which every other screen opens.
constexpr std::array<std::string_view, 6> kAmbient = {"BigMap", "MainUI", "ShotPopup", "Combo", "PlayerBehit", "Rada"};

// Whether a motion belongs to a screen that moves all the time it shows (the world map's, the
// battle's), or to no screen (the effect pool's floating texts).
bool AmbientMotion(const Transform& moving)
{
    const Transform* screen = &moving;
    while (screen->parent() && !screen->parent()->gameObject()->GetComponent<engine::UICamera>())
        screen = screen->parent();
    if (!screen->parent())
        return true;
    return std::find(kAmbient.begin(), kAmbient.end(), screen->gameObject()->name()) != kAmbient.end();
}

class Checker
{
public:
    Checker(std::span<const ScreenAllowance> allowances, const std::map<std::string, int64_t>& shownSince,
            const GameObject* backKey)
        : allowances_(allowances), shownSince_(shownSince), backKey_(backKey)
    {
        const engine::Vector2 size = engine::UICamera::screenSize();
        screen_ = {0.0f, 0.0f, size.x, size.y};
        list_ = engine::UIDrawList::BuildAll();
        boxes_.reserve(list_.commands.size());
        for (const UIDrawCommand& command : list_.commands)
            boxes_.push_back(BoxOf(command));
        // What a picture drawn later lays over whole (an opaque screen in front, a dimming layer).
        hidden_.assign(list_.commands.size(), false);
        for (size_t k = 0; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || c.color.a < 0.35f || boxes_[k].empty())
                continue;
            for (size_t i = 0; i < k; ++i)
                if (!hidden_[i] && boxes_[k].Contains(boxes_[i], 1.0f))
                    hidden_[i] = true;
        }
    }

    std::vector<ScreenFault> Run()
    {
        Pictures();
        Labels();
        Overlaps();
        UnderButtons();
        OffScreen();
        Buttons();
        ButtonsOverButtons();
        Dimming();
        TapsThrough();
        BackKey();
        return std::move(faults_);
    }

private:
    void Add(ScreenFault::Kind kind, const Transform& t, const ScreenBox& rect, std::string detail)
    {
        ScreenFault fault{kind, ScreenName(t), PathOf(t), rect, std::move(detail)};
        if (!Allowed(fault, allowances_))
            faults_.push_back(std::move(fault));
    }

    bool PictureExists(const std::string& path)
    {
        static constexpr std::string_view kPng[] = {".png"};
        auto [it, added] = pictures_.try_emplace(path, false);
        // A runtime texture (a downloaded bundle's atlas, a fetched picture) is there while it
        // lives and holds pixels; anything else is a shipped picture.
        if (added)
            it->second = engine::Texture2D::IsRuntimePath(path) ? engine::Texture2D::Find(path) != nullptr
                                                                : !path.empty() && engine::Resources::Exists(path, kPng);
        return it->second;
    }

    void Pictures()
    {
        for (size_t i = 0; i < list_.commands.size(); ++i) {
            const UIDrawCommand& command = list_.commands[i];
            // A picture that is not there counts even under another drawn over its box: that one
            // may be a frame, or partly clear, and show the gap through it.
            if (command.kind != UIDrawCommand::Kind::Triangles || !command.widget ||
                boxes_[i].Intersect(screen_).empty())
                continue;
            const Transform& t = *command.widget->transform();
            if (const auto* sprite = dynamic_cast<const engine::UISprite*>(command.widget)) {
                if (sprite->picture())
                    continue;
                if (!sprite->atlas())
                    Add(ScreenFault::Kind::MissingSprite, t, boxes_[i],
                        fmt::format("sprite {}: no atlas {}", sprite->spriteName(), sprite->atlasPath()));
                else if (!sprite->isValid())
                    Add(ScreenFault::Kind::MissingSprite, t, boxes_[i],
                        fmt::format("sprite {} is not in {}", sprite->spriteName(), sprite->atlas()->name()));
                else if (!PictureExists(sprite->atlas()->texture()))
                    Add(ScreenFault::Kind::MissingSprite, t, boxes_[i],
                        fmt::format("the picture {} of {} is not there", sprite->atlas()->texture(),
                                    sprite->atlas()->name()));
            } else if (dynamic_cast<const engine::UITexture*>(command.widget) && !PictureExists(command.texture)) {
                Add(ScreenFault::Kind::MissingSprite, t, boxes_[i],
                    command.texture.empty() ? std::string("a texture naming no picture")
                                            : fmt::format("the picture {} is not there", command.texture));
            }
        }
    }

    void Labels()
    {
        for (size_t i = 0; i < list_.commands.size(); ++i) {
            const UIDrawCommand& command = list_.commands[i];
            const auto* label = dynamic_cast<const engine::UILabel*>(command.widget);
            if (command.kind != UIDrawCommand::Kind::Glyphs || !label || boxes_[i].Intersect(screen_).empty() ||
                hidden_[i])
                continue;
            const Transform& t = *label->transform();
            const engine::Vector2 printed = label->printedSize();
            const float w = static_cast<float>(label->width()), h = static_cast<float>(label->height());
            using Overflow = engine::UILabel::Overflow;
            const bool wide = label->overflowMethod() != Overflow::ResizeFreely && printed.x > w + 1.0f;
            const bool tall = label->overflowMethod() == Overflow::ShrinkContent && printed.y > h + 1.0f;
            if (wide || tall)
                Add(ScreenFault::Kind::TextTooWide, t, boxes_[i],
                    fmt::format("\"{}\" is {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}", label->printedText(),
                                printed.x, printed.y, w, h));
            // Shrunk until it fits, but too small to be read.
            else if (label->finalFontSize() < std::min(label->fontSize(), kSmallestReadable))
                Add(ScreenFault::Kind::TextTooWide, t, boxes_[i],
                    fmt::format("\"{}\" shrinks from {} to {} pixels to fit a box of {:.0f} x {:.0f}",
                                label->printedText(), label->fontSize(), label->finalFontSize(), w, h));
            // Or fits at its size, but what holds it is shrunk so far that its letters cannot be read.
            else if (const float shown = ShownLetterSize(*label);
                     label->fontSize() >= kSmallestReadable && shown > 0.0f && shown < kSmallestReadable)
                Add(ScreenFault::Kind::TextTooWide, t, boxes_[i],
                    fmt::format("\"{}\" shows its letters {:.0f} pixels high (its size {}, shrunk with what holds it)",
                                label->printedText(), shown, label->fontSize()));
            else if (const std::optional<ScreenBox> face = FaceOfItsButton(*label);
                     face && Centred(boxes_[i], *face) &&
                     (boxes_[i].x0 < face->x0 - 2.0f || boxes_[i].x1 > face->x1 + 2.0f))
                Add(ScreenFault::Kind::TextTooWide, t, boxes_[i],
                    fmt::format("\"{}\" is {:.0f} wide on a button {:.0f} wide: it spills past the button",
                                label->printedText(), boxes_[i].width(), face->width()));
            if (ShowsAMissingText(label->printedText()))
                Add(ScreenFault::Kind::MissingText, t, boxes_[i],
                    fmt::format("\"{}\" names a text the texts table does not hold", label->printedText()));
            else if (ShowsAnEmptyPlace(label->printedText()))
                Add(ScreenFault::Kind::MissingText, t, boxes_[i],
                    fmt::format("\"{}\" shows the place of a value never filled in", label->printedText()));
            if (!label->fits())
                Add(ScreenFault::Kind::TextCut, t, boxes_[i],
                    fmt::format("\"{}\" shows as \"{}\"", label->text(), label->printedText()));
            else if (BreaksAWord(*label))
                Add(ScreenFault::Kind::TextCut, t, boxes_[i],
                    fmt::format("\"{}\" breaks a word across lines", label->printedText()));
        }
    }

    // Whether a label is the caption written across a button's face: its middle on the face's
    // middle (a badge on the corner, a count beside it or a time under it are not).
    static bool Centred(const ScreenBox& label, const ScreenBox& face)
    {
        const float x = (label.x0 + label.x1) * 0.5f, y = (label.y0 + label.y1) * 0.5f;
        return std::abs(x - (face.x0 + face.x1) * 0.5f) <= face.width() * 0.15f && y >= face.y0 && y <= face.y1;
    }

    // Where the face of the button a label names is drawn: the picture of the button the label
    // stands on (a button's own picture, with the touch box and the press handler beside it).
    std::optional<ScreenBox> FaceOfItsButton(const engine::UILabel& label)
    {
        const Transform* parent = label.transform()->parent();
        if (!parent)
            return std::nullopt;
        const GameObject* button = parent->gameObject();
        const auto* face = button->GetComponent<engine::UISprite>();
        if (!face || !button->GetComponent<engine::UIBoxCollider>() ||
            (!button->GetComponent<engine::UIButton>() && !button->GetComponent<engine::UIButtonMessage>()))
            return std::nullopt;
        if (drawnAt_.empty())
            for (size_t k = 0; k < list_.commands.size(); ++k)
                if (list_.commands[k].widget && !boxes_[k].empty())
                    drawnAt_.try_emplace(list_.commands[k].widget, k);
        const auto at = drawnAt_.find(face);
        return at == drawnAt_.end() ? std::nullopt : std::optional<ScreenBox>(boxes_[at->second]);
    }

    // Whether something drawn between the two commands lays over where they meet (a dialog's
    // dimming layer, an opaque panel or a toast's backdrop): the back one's text is not read there.
    bool HiddenBetween(size_t back, size_t front, const ScreenBox& where) const
    {
        for (size_t k = back + 1; k < front; ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind == UIDrawCommand::Kind::Triangles && c.color.a >= 0.35f && boxes_[k].Contains(where, 1.0f))
                return true;
        }
        return false;
    }

    void Overlaps()
    {
        std::vector<size_t> texts;
        for (size_t i = 0; i < list_.commands.size(); ++i)
            if (list_.commands[i].kind == UIDrawCommand::Kind::Glyphs && list_.commands[i].widget &&
                !boxes_[i].empty() && list_.commands[i].color.a > 0.1f)
                texts.push_back(i);
        for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b) {
                const size_t i = texts[a], j = texts[b];
                const ScreenBox both = boxes_[i].Intersect(boxes_[j]);
                if (both.width() <= 2.0f || both.height() <= 2.0f || HiddenBetween(i, j, both))
                    continue;
                const auto* back = dynamic_cast<const engine::UILabel*>(list_.commands[i].widget);
                const auto* front = dynamic_cast<const engine::UILabel*>(list_.commands[j].widget);
                Add(ScreenFault::Kind::TextOverText, *front->transform(), boxes_[j],
                    fmt::format("\"{}\" over \"{}\" ({}) at [{:.0f},{:.0f} .. {:.0f},{:.0f}]", front->printedText(),
                                back->printedText(), PathOf(*back->transform()), both.x0, both.y0, both.x1, both.y1));
            }
    }

    // A button's words (its caption, its time) that another button of the same screen, drawn
    // after it, lays its picture over. Words of no button (a map's names scrolling under its
    // menu) may pass under buttons; a screen in front is another screen's business.
    static const GameObject* ButtonOf(const Transform& t, const Transform* screen)
    {
        for (const Transform* at = &t; at && at != screen; at = at->parent())
            if (const auto* button = at->gameObject()->GetComponent<engine::UIButton>();
                button && button->isEnabled())
                return at->gameObject();
        return nullptr;
    }

    void UnderButtons()
    {
        for (size_t i = 0; i < list_.commands.size(); ++i) {
            const UIDrawCommand& text = list_.commands[i];
            const auto* label = dynamic_cast<const engine::UILabel*>(text.widget);
            if (text.kind != UIDrawCommand::Kind::Glyphs || !label || boxes_[i].empty() || hidden_[i] ||
                text.color.a <= 0.1f)
                continue;
            const Transform& at = *label->transform();
            const Transform* screen = ScreenOf(at);
            if (!ButtonOf(at, screen) || !ButtonOver(i, *label, screen))
                PictureOver(i, at, screen);
        }
    }

    // A button of the label's screen drawn over the text of a label of a button (a time under
    // another button): found and told.
    bool ButtonOver(size_t i, const engine::UILabel& label, const Transform* screen)
    {
        const Transform& at = *label.transform();
        for (size_t k = i + 1; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || !c.widget || c.color.a < 0.35f)
                continue;
            const GameObject* over = c.widget->gameObject();
            const auto* button = over->GetComponent<engine::UIButton>();
            if (!button || !button->isEnabled() || IsUnder(&at, over->transform()) ||
                ScreenOf(*over->transform()) != screen)
                continue;
            const ScreenBox both = boxes_[i].Intersect(boxes_[k]);
            if (both.width() <= 2.0f || both.height() <= 2.0f)
                continue;
            Add(ScreenFault::Kind::TextUnderButton, at, boxes_[i],
                fmt::format("\"{}\" under {} at [{:.0f},{:.0f} .. {:.0f},{:.0f}]", label.printedText(),
                            PathOf(*over->transform()), both.x0, both.y0, both.x1, both.y1));
            return true;
        }
        return false;
    }

    // A solid picture of the same screen drawn over a good part of a label's letters (a card, a
    // cover, a panel laid over a number): the player reads only what sticks out.
    void PictureOver(size_t i, const Transform& at, const Transform* screen)
    {
        const ScreenBox& ink = boxes_[i];
        for (size_t k = i + 1; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || !c.widget || hidden_[k])
                continue;
            const GameObject* over = c.widget->gameObject();
            // A button's picture over words is the buttons' own look-up above (only a button's
            // words count there: a map's names pass under its menu).
            if (IsUnder(&at, over->transform()) || IsUnder(over->transform(), &at) ||
                ScreenOf(*over->transform()) != screen || over->GetComponent<engine::UIButton>() ||
                over->GetComponent<engine::UIButtonMessage>())
                continue;
            // A line a third of the letters' height or thinner strikes them through (a former
            // price) or underlines them: they are still read.
            if (boxes_[k].height() <= ink.height() / 3.0f)
                continue;
            const ScreenBox both = ink.Intersect(boxes_[k]);
            if (both.width() < 4.0f || both.height() < 4.0f ||
                both.width() * both.height() < 0.2f * ink.width() * ink.height() || !SolidAt(c, both))
                continue;
            Add(ScreenFault::Kind::TextUnderPicture, at, ink,
                fmt::format("\"{}\" under the picture {} at [{:.0f},{:.0f} .. {:.0f},{:.0f}]", PrintedOf(at),
                            PathOf(*over->transform()), both.x0, both.y0, both.x1, both.y1));
            return;
        }
    }

    void OffScreen()
    {
        constexpr float kSlack = 2.0f;
        for (size_t i = 0; i < list_.commands.size(); ++i) {
            const ScreenBox& box = boxes_[i];
            const UIDrawCommand& command = list_.commands[i];
            if (!command.widget || box.Intersect(screen_).empty() || hidden_[i])
                continue;
            const bool left = box.x0 < screen_.x0 - kSlack, right = box.x1 > screen_.x1 + kSlack;
            const bool bottom = box.y0 < screen_.y0 - kSlack, top = box.y1 > screen_.y1 + kSlack;
            // A picture past both edges of a side is a backdrop bleeding over them.
            const bool text = command.kind == UIDrawCommand::Kind::Glyphs;
            const bool out = text ? (left || right || bottom || top) : ((left != right) || (bottom != top));
            if (!out)
                continue;
            // A text says which words are cut.
            const auto* label = text ? dynamic_cast<const engine::UILabel*>(command.widget) : nullptr;
            Add(ScreenFault::Kind::OffScreen, *command.widget->transform(), box,
                fmt::format("{}past the screen's {}", label ? fmt::format("\"{}\" ", label->printedText()) : "",
                            left ? "left" : right ? "right" : bottom ? "bottom" : "top"));
        }
    }

    // A button wholly past the screen's edges while its screen shows (something of the panel it
    // draws in is on the screen): the player cannot reach it. A button in a clipped panel is a
    // scrolled list's, brought in by scrolling.
    static bool OutOfReach(const GameObject& button, const std::unordered_set<const GameObject*>& drawn)
    {
        const engine::UIPanel* panel = button.GetComponentInParent<engine::UIPanel>();
        if (!panel || panel->hasCumulativeClipping())
            return false;
        const Transform* screen = panel->transform();
        return std::any_of(drawn.begin(), drawn.end(), [&](const GameObject* go) {
            return go->GetComponentInParent<engine::UIPanel>() == panel && IsUnder(go->transform(), screen);
        });
    }

    // Buttons whose taps another widget takes: a few points over the button, each touched through
    // the UI cameras; a widget over the whole screen is a dialog's tap catcher, which is meant.
    void Buttons()
    {
        std::unordered_set<const GameObject*> drawn;
        for (size_t i = 0; i < list_.commands.size(); ++i)
            if (list_.commands[i].widget && !boxes_[i].Intersect(screen_).empty() && !hidden_[i])
                drawn.insert(list_.commands[i].widget->gameObject());
        for (const engine::UIButton* button : engine::FindObjectsOfType<engine::UIButton>()) {
            const GameObject* object = button->gameObject();
            if (!button->isEnabled() || !object->activeInHierarchy())
                continue;
            const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const GameObject* go) {
                return IsUnder(go->transform(), object->transform());
            });
            const std::optional<ScreenBox> box = TouchBox(*object);
            if (box && !box->empty() && box->Intersect(screen_).empty() && OutOfReach(*object, drawn)) {
                Add(ScreenFault::Kind::OffScreen, *object->transform(), *box, "a button out of reach, wholly past the screen");
                continue;
            }
            if (!shown && box && !box->Intersect(screen_).empty()) {
                if (!OpenedBehind(*object, *box))
                    Hidden(*object, *box);
                continue;
            }
            if (!shown || !box || box->Intersect(screen_).empty())
                continue;
            for (const auto& [fx, fy] : {std::pair{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}) {
                const engine::Vector2 point(box->x0 + box->width() * fx, box->y0 + box->height() * fy);
                if (point.x < 0.0f || point.y < 0.0f || point.x >= screen_.x1 || point.y >= screen_.y1)
                    continue;
                GameObject* hit = engine::UICamera::RaycastAll(point);
                if (!hit || hit == object || IsUnder(hit->transform(), object->transform()))
                    continue;
                const std::optional<ScreenBox> hitBox = TouchBox(*hit);
                if (hitBox && CoversScreen(*hitBox, screen_))
                    break;
                Add(ScreenFault::Kind::ButtonCovered, *object->transform(), *box,
                    fmt::format("its tap at {:.0f},{:.0f} goes to {}", point.x, point.y, PathOf(*hit->transform())));
                break;
            }
        }
    }

    // Two buttons of one screen whose pictures overlap: the one drawn later hides a part of the
    // other's (its caption, its symbol), and a finger on the overlap presses one of them by chance.
    // A button inside another (a close mark on a card that is a button) is a part of it; a picture
    // over the whole screen is a dialog's backdrop.
    void ButtonsOverButtons()
    {
        const auto buttonOf = [](const engine::UIWidget* widget) -> const GameObject* {
            const GameObject* go = widget ? widget->gameObject() : nullptr;
            const auto* button = go ? go->GetComponent<engine::UIButton>() : nullptr;
            return button && button->isEnabled() ? go : nullptr;
        };
        std::unordered_set<const GameObject*> told;
        for (size_t i = 0; i < list_.commands.size(); ++i) {
            const UIDrawCommand& under = list_.commands[i];
            const GameObject* lower = buttonOf(under.widget);
            if (under.kind != UIDrawCommand::Kind::Triangles || !lower || hidden_[i] || under.color.a < 0.35f ||
                boxes_[i].Intersect(screen_).empty() || CoversScreen(boxes_[i], screen_) || told.contains(lower))
                continue;
            const Transform* screen = ScreenOf(*lower->transform());
            for (size_t k = i + 1; k < list_.commands.size(); ++k) {
                const UIDrawCommand& over = list_.commands[k];
                const GameObject* upper = buttonOf(over.widget);
                if (over.kind != UIDrawCommand::Kind::Triangles || !upper || upper == lower || over.color.a < 0.35f ||
                    CoversScreen(boxes_[k], screen_) || IsUnder(upper->transform(), lower->transform()) ||
                    IsUnder(lower->transform(), upper->transform()) || ScreenOf(*upper->transform()) != screen)
                    continue;
                const ScreenBox both = boxes_[i].Intersect(boxes_[k]);
                if (both.width() <= 4.0f || both.height() <= 4.0f)
                    continue;
                Add(ScreenFault::Kind::ButtonOverButton, *lower->transform(), boxes_[i],
                    fmt::format("under {} at [{:.0f},{:.0f} .. {:.0f},{:.0f}]", PathOf(*upper->transform()), both.x0,
                                both.y0, both.x1, both.y1));
                told.insert(lower);
                break;
            }
        }
    }

    // The last drawing of anything under the object (none when it draws nothing on the screen).
    std::optional<size_t> LastDrawnUnder(const GameObject& object) const
    {
        std::optional<size_t> last;
        for (size_t i = 0; i < list_.commands.size(); ++i)
            if (const engine::UIWidget* widget = list_.commands[i].widget;
                widget && !boxes_[i].empty() && IsUnder(widget->transform(), object.transform()))
                last = i;
        return last;
    }

    // When what an object belongs to came up: the latest of the parts showing that hold it (-1
    // when none does).
    int64_t CameUpAt(const Transform& t) const
    {
        int64_t at = -1;
        std::string path = PathOf(t);
        while (!path.empty()) {
            if (const auto found = shownSince_.find(path); found != shownSince_.end())
                at = std::max(at, found->second);
            const size_t slash = path.rfind('/');
            path.resize(slash == std::string::npos ? 0 : slash);
        }
        return at;
    }

    // A button of a screen come up after another that stands wholly in front of it (that screen's
    // backdrop or dimming layer over the whole screen drawn after all of the button): it was
    // opened behind the screen the player sees, and comes up unasked once that one goes. The world
    // map, the battle's HUD and the splash menu lie under every screen by design, and the message
    // box stands over everything: what comes up under it (a reward's unlock, a tab's rows) shows
    // once the box is answered.
    bool OpenedBehind(const GameObject& button, const ScreenBox& box)
    {
        const Transform* screen = ScreenOf(*button.transform());
        const Transform* root = button.transform();
        while (root->parent())
            root = root->parent();
        if (shownSince_.empty() || root->gameObject()->name() == "SuperMenu" ||
            std::find(kAmbient.begin(), kAmbient.end(), screen->gameObject()->name()) != kAmbient.end())
            return false;
        const int64_t came = CameUpAt(*button.transform());
        const std::optional<size_t> last = LastDrawnUnder(button);
        if (!last)
            return false;
        for (size_t k = *last + 1; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || c.color.a < 0.35f || !c.widget ||
                !CoversScreen(boxes_[k], screen_) || ScreenOf(*c.widget->transform()) == screen ||
                ScreenName(*c.widget->transform()) == kMessageBox)
                continue;
            const int64_t cover = CameUpAt(*c.widget->transform());
            if (cover < 0 || came <= cover)
                continue;
            Add(ScreenFault::Kind::OpenedBehind, *button.transform(), box,
                fmt::format("behind {}, which was there first", PathOf(*c.widget->transform())));
            return true;
        }
        return false;
    }

    // The button the back key presses belongs to a screen that another, drawn over the whole
    // screen after all of the button, hides: the key closes a screen the player cannot see (and
    // leaves the one they see standing, now over nothing it belongs to). A fade between scenes is
    // no screen (it is none of the parts showing): a screen being left stands under it.
    void BackKey()
    {
        if (!backKey_ || !backKey_->activeInHierarchy())
            return;
        const Transform* screen = ScreenOf(*backKey_->transform());
        const std::optional<size_t> last = LastDrawnUnder(*backKey_);
        if (!last)
            return;
        for (size_t k = *last + 1; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || c.color.a < 0.35f || !c.widget ||
                !CoversScreen(boxes_[k], screen_) || ScreenOf(*c.widget->transform()) == screen ||
                (!shownSince_.empty() && CameUpAt(*c.widget->transform()) < 0))
                continue;
            Add(ScreenFault::Kind::BackKeyBehind, *backKey_->transform(), TouchBox(*backKey_).value_or(boxes_[*last]),
                fmt::format("the back key presses it, behind {}", PathOf(*c.widget->transform())));
            return;
        }
    }

    // A button that draws something, none of it seen, whose middle still takes the taps: a
    // picture drawn later lies over it whole (a dialog's button under the dialog's own backdrop),
    // so the player presses what they cannot see. A cover over the whole screen is a fade or a
    // dimming layer, not this.
    void Hidden(const GameObject& button, const ScreenBox& box)
    {
        std::optional<size_t> own;
        for (size_t i = 0; i < list_.commands.size() && !own; ++i)
            if (const engine::UIWidget* widget = list_.commands[i].widget;
                widget && !boxes_[i].empty() && IsUnder(widget->transform(), button.transform()))
                own = i;
        if (!own)
            return;
        const engine::Vector2 point(box.x0 + box.width() * 0.5f, box.y0 + box.height() * 0.5f);
        if (point.x < 0.0f || point.y < 0.0f || point.x >= screen_.x1 || point.y >= screen_.y1)
            return;
        const GameObject* hit = engine::UICamera::RaycastAll(point);
        if (!hit || !(hit == &button || IsUnder(hit->transform(), button.transform())))
            return;
        for (size_t k = *own + 1; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || c.color.a < 0.35f || !c.widget ||
                IsUnder(c.widget->transform(), button.transform()) || !boxes_[k].Contains(boxes_[*own], 1.0f) ||
                CoversScreen(boxes_[k], screen_) || !Solid(c))
                continue;
            Add(ScreenFault::Kind::ButtonHidden, *button.transform(), box,
                fmt::format("drawn under {}", PathOf(*c.widget->transform())));
            return;
        }
    }

    // Whether a picture is solid where it lies over `region`: drawn nearly opaque, and its picture
    // opaque at the region's middle (found in the triangle of the picture that holds that point).
    bool SolidAt(const UIDrawCommand& command, const ScreenBox& region)
    {
        if (command.color.a < 0.9f || command.vertices.size() < 3)
            return false;
        const engine::Image* image = Picture(command.texture);
        const float px = (region.x0 + region.x1) * 0.5f, py = (region.y0 + region.y1) * 0.5f;
        for (size_t t = 0; t + 2 < command.vertices.size(); t += 3) {
            const engine::UIDrawVertex &a = command.vertices[t], &b = command.vertices[t + 1],
                                       &c = command.vertices[t + 2];
            const float d = (b.position.y - c.position.y) * (a.position.x - c.position.x) +
                            (c.position.x - b.position.x) * (a.position.y - c.position.y);
            if (std::abs(d) < 1e-6f)
                continue;
            const float wa = ((b.position.y - c.position.y) * (px - c.position.x) +
                              (c.position.x - b.position.x) * (py - c.position.y)) / d;
            const float wb = ((c.position.y - a.position.y) * (px - c.position.x) +
                              (a.position.x - c.position.x) * (py - c.position.y)) / d;
            const float wc = 1.0f - wa - wb;
            if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f)
                continue;
            if (!image)
                return true; // drawn in its colour alone
            return AlphaAt(*image, a.uv * wa + b.uv * wb + c.uv * wc) * command.color.a >= 0.9f;
        }
        return false; // the region's middle is not on the picture
    }

    static std::string PrintedOf(const Transform& at)
    {
        const auto* label = at.gameObject()->GetComponent<engine::UILabel>();
        return label ? label->printedText() : std::string();
    }

    // Whether a picture hides what is under it: drawn nearly opaque, and solid in its middle (a
    // frame's hollow middle or a veil lets what is under it show).
    bool Solid(const UIDrawCommand& command)
    {
        if (command.color.a < 0.9f || command.vertices.empty())
            return false;
        const engine::Image* image = Picture(command.texture);
        if (!image)
            return true; // drawn in its colour alone
        engine::Vector2 uv;
        for (const engine::UIDrawVertex& v : command.vertices)
            uv = uv + v.uv;
        uv = uv * (1.0f / static_cast<float>(command.vertices.size()));
        return AlphaAt(*image, uv) * command.color.a >= 0.9f;
    }

    // How opaque a picture is at a point of it (texture coordinates).
    static float AlphaAt(const engine::Image& image, const engine::Vector2& uv)
    {
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(image.width)), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(image.height)), 0, image.height - 1);
        const uint8_t alpha =
            image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3];
        return static_cast<float>(alpha) / 255.0f;
    }

    // A picture's pixels: a runtime texture's while it lives, a shipped one's decoded once for the
    // whole run (checks come every few frames).
    static const engine::Image* Picture(const std::string& path)
    {
        if (path.empty())
            return nullptr;
        if (engine::Texture2D::IsRuntimePath(path)) {
            static std::unordered_map<std::string, std::shared_ptr<const engine::Image>> live;
            std::shared_ptr<const engine::Image>& held = live[path];
            held = engine::Texture2D::Find(path);
            return held && held->valid() ? held.get() : nullptr;
        }
        static std::unordered_map<std::string, std::shared_ptr<const engine::Image>> shipped;
        auto [it, added] = shipped.try_emplace(path, nullptr);
        if (added)
            it->second = LoadPicture(path);
        return it->second && it->second->valid() ? it->second.get() : nullptr;
    }

    // A dialog's backdrop (an opaque picture over a tenth of the screen or more) keeps the taps on
    // it: one that lets a tap through to a screen drawn behind it lets the player press what the
    // dialog covers. A few points over each backdrop are touched through the UI cameras.
    void TapsThrough()
    {
        const float area = screen_.width() * screen_.height();
        std::unordered_set<const Transform*> looked;
        for (size_t k = 0; k < list_.commands.size(); ++k) {
            const UIDrawCommand& c = list_.commands[k];
            if (c.kind != UIDrawCommand::Kind::Triangles || !c.widget || c.color.a < 0.9f || hidden_[k])
                continue;
            const ScreenBox box = boxes_[k].Intersect(screen_);
            if (box.empty() || box.width() * box.height() < 0.1f * area)
                continue;
            const Transform* dialog = ScreenOf(*c.widget->transform());
            if (!looked.insert(dialog).second)
                continue;
            for (const float fy : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
                bool found = false;
                for (const float fx : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
                    const engine::Vector2 point(box.x0 + box.width() * fx, box.y0 + box.height() * fy);
                    GameObject* hit = engine::UICamera::RaycastAll(point);
                    if (!hit || IsUnder(hit->transform(), dialog))
                        continue;
                    // A catcher over the whole screen behind it is a dialog's own, and keeps the tap.
                    if (const std::optional<ScreenBox> caught = TouchBox(*hit); caught && CoversScreen(*caught, screen_))
                        continue;
                    const Transform* other = ScreenOf(*hit->transform());
                    const auto first = std::find_if(list_.commands.begin(), list_.commands.end(), [&](const UIDrawCommand& d) {
                        return d.widget && ScreenOf(*d.widget->transform()) == other;
                    });
                    if (first == list_.commands.end() || static_cast<size_t>(first - list_.commands.begin()) >= k)
                        continue;
                    Add(ScreenFault::Kind::TapThrough, *c.widget->transform(), box,
                        fmt::format("a tap on it at {:.0f},{:.0f} goes through to {} behind it", point.x, point.y,
                                    PathOf(*hit->transform())));
                    found = true;
                    break;
                }
                if (found)
                    break;
            }
        }
    }

    // A dialog that takes every tap (its catcher over the whole screen) and has other screens
    // showing behind it must lay something over them: a dimming layer or an opaque backdrop.
    void Dimming()
    {
        const float w = screen_.x1, h = screen_.y1;
        GameObject* catcher = nullptr;
        for (const engine::Vector2 point : {engine::Vector2(w * 0.5f, h * 0.5f), engine::Vector2(4.0f, 4.0f),
                                            engine::Vector2(w - 4.0f, 4.0f), engine::Vector2(4.0f, h - 4.0f),
                                            engine::Vector2(w - 4.0f, h - 4.0f)}) {
            GameObject* hit = engine::UICamera::RaycastAll(point);
            if (!hit || (catcher && hit != catcher))
                return;
            catcher = hit;
        }
        const std::optional<ScreenBox> box = TouchBox(*catcher);
        if (!box || !CoversScreen(*box, screen_))
            return;
        const engine::UIPanel* panel = catcher->GetComponentInParent<engine::UIPanel>();
        const Transform* dialog = panel ? panel->transform() : catcher->transform();
        if (!dialog->parent())
            return; // the UI root's own catcher: no dialog
        size_t first = list_.commands.size();
        for (size_t i = 0; i < list_.commands.size(); ++i)
            if (list_.commands[i].widget && IsUnder(list_.commands[i].widget->transform(), dialog)) {
                first = i;
                break;
            }
        bool behind = false;
        for (size_t i = 0; i < first; ++i)
            behind = behind || (list_.commands[i].widget && !boxes_[i].Intersect(screen_).empty());
        if (!behind || first == list_.commands.size())
            return;
        for (size_t i = first; i < list_.commands.size(); ++i) {
            const UIDrawCommand& c = list_.commands[i];
            if (c.kind == UIDrawCommand::Kind::Triangles && c.color.a >= 0.3f && CoversScreen(boxes_[i], screen_))
                return;
        }
        Add(ScreenFault::Kind::DialogNotDimmed, *dialog, *box,
            fmt::format("takes every tap (at {}) but lays nothing over what is behind it", PathOf(*catcher->transform())));
    }

    std::span<const ScreenAllowance> allowances_;
    const std::map<std::string, int64_t>& shownSince_;
    const GameObject* backKey_ = nullptr;
    std::unordered_map<const engine::UIWidget*, size_t> drawnAt_; // each widget's first drawing
    ScreenBox screen_;
    engine::UIDrawList list_;
    std::vector<ScreenBox> boxes_;
    std::vector<bool> hidden_;
    std::unordered_map<std::string, bool> pictures_;
    std::vector<ScreenFault> faults_;
};

} // namespace

std::vector<ScreenFault> CheckScreen(std::span<const ScreenAllowance> allowances,
                                     const std::map<std::string, int64_t>& shownSince, const GameObject* backKey)
{
    return Checker(allowances, shownSince, backKey).Run();
}

// A dialog put away by shrinking it to nothing stays active: it is not showing, and it comes up
// anew when it grows again.
static bool Shrunk(const Transform& t)
{
    for (const Transform* at = &t; at; at = at->parent()) {
        if (at->gameObject()->GetComponent<engine::UIRoot>())
            return false; // the root's own scale maps virtual pixels to the screen
        const engine::Vector3& scale = at->localScale();
        if (std::abs(scale.x) < 0.01f || std::abs(scale.y) < 0.01f)
            return true;
    }
    return false;
}

std::set<std::string> ShownScreenParts()
{
    std::set<std::string> shown;
    for (const engine::UIPanel* panel : engine::FindObjectsOfType<engine::UIPanel>())
        if (panel->isActiveAndEnabled() && panel->transform()->parent() && !Shrunk(*panel->transform()))
            shown.insert(PathOf(*panel->transform()));
    // Screens are the UI cameras' children and theirs; some open inside another's object with no
    // panel of their own.
    for (const engine::UICamera* camera : engine::UICamera::All())
        for (const Transform* screen : camera->transform()->children()) {
            if (!screen->gameObject()->activeInHierarchy() || Shrunk(*screen))
                continue;
            shown.insert(PathOf(*screen));
            for (const Transform* part : screen->children())
                if (part->gameObject()->activeInHierarchy() && !Shrunk(*part))
                    shown.insert(PathOf(*part));
        }
    return shown;
}

static std::string Joined(const std::set<std::string>& parts)
{
    std::string text;
    for (const std::string& s : parts) {
        if (!text.empty())
            text += " + ";
        text += s;
    }
    return text;
}

std::string ShownScreens()
{
    return Joined(ShownScreenParts());
}

std::vector<std::string> ScreenWatch::Step(double time)
{
    std::vector<std::string> lines;
    // When each part of a screen came up, frame by frame: a part that goes and comes again came up
    // anew.
    ++frames_;
    const std::set<std::string> parts = ShownScreenParts();
    std::erase_if(shownSince_, [&parts](const auto& entry) { return !parts.contains(entry.first); });
    for (const std::string& part : parts)
        shownSince_.try_emplace(part, frames_);
    // Scene loads hold every touch: nothing settled is showing.
    if (!engine::UIBlocker::Enabled().empty() || engine::UICamera::All().empty()) {
        shown_.clear();
        return lines;
    }
    std::string shown = Joined(parts);
    if (shown != shown_) {
        shown_ = std::move(shown);
        ++shownSet_;
        since_ = time;
        return lines;
    }
    // A screen still growing in (or shrinking away) stands still only once it has its size: a
    // scale tween under way on something still shown smaller than it is; and a screen whose
    // parts still slide into place (its title flying in, a row sliding away) once they have. The
    // world map's and the battle's ambient motions (a badge's throb, the radar's sweep, a hit's
    // word, a floating text) do not hold them.
    for (const engine::UITweener* tween : engine::FindObjectsOfType<engine::UITweener>()) {
        if (tween->style != engine::UITweener::Style::Once || !tween->isActiveAndEnabled())
            continue;
        bool moving = false;
        if (dynamic_cast<const engine::TweenScale*>(tween)) {
            const engine::Vector3 scale = tween->transform()->localScale();
            moving = std::min(std::abs(scale.x), std::abs(scale.y)) < 0.95f;
        } else if (dynamic_cast<const engine::TweenPosition*>(tween)) {
            moving = !AmbientMotion(*tween->transform());
        }
        if (moving) {
            since_ = time;
            return lines;
        }
    }
    if (time - since_ < kSettleSeconds || shown_.empty() || done_.contains(shown_))
        return lines;
    done_.insert(shown_);
    ++checked_;
    const std::vector<ScreenFault> faults =
        CheckScreen(GameScreenAllowances(), shownSince_, backKey_ ? backKey_() : nullptr);
    faults_ += static_cast<int>(faults.size());
    for (const ScreenFault& fault : faults)
        lines.push_back("screen check: " + fault.ToString());
    // The screens by name: the UI cameras' active children.
    std::string names;
    for (const engine::UICamera* camera : engine::UICamera::All())
        for (const Transform* screen : camera->transform()->children())
            if (screen->gameObject()->activeInHierarchy() && !screen->gameObject()->GetComponent<engine::UICamera>())
                names += (names.empty() ? "" : ", ") + screen->gameObject()->name();
    lines.push_back(fmt::format("screen check: {} faults on {} ({} sets of screens checked, {} faults in all)",
                                faults.size(), names, checked_, faults_));
    return lines;
}

} // namespace app
