#include "engine/ui/UIDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace engine {

namespace {

// A rectangle in the widget's own space with the part of the picture it shows (u0, v0 at the
// rectangle's bottom-left corner, u1, v1 at its top-right; v runs down the picture).
struct Patch
{
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// Maps the widget's own space to the screen through its transform and the camera.
struct Projector
{
    const UICamera& camera;
    const Transform& transform;

    Vector2 operator()(float x, float y) const
    {
        return camera.WorldToScreenPoint(transform.TransformPoint(Vector3(x, y, 0.0f)));
    }
};

void AppendQuad(std::vector<UIDrawVertex>& out, const Projector& project, const Patch& p)
{
    if (p.x1 <= p.x0 || p.y1 <= p.y0)
        return;
    const UIDrawVertex bl{project(p.x0, p.y0), {p.u0, p.v0}};
    const UIDrawVertex tl{project(p.x0, p.y1), {p.u0, p.v1}};
    const UIDrawVertex tr{project(p.x1, p.y1), {p.u1, p.v1}};
    const UIDrawVertex br{project(p.x1, p.y0), {p.u1, p.v0}};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// The picture's coordinates at a point of the patch.
Vector2 PatchUV(const Patch& p, float x, float y)
{
    const float fx = p.x1 > p.x0 ? (x - p.x0) / (p.x1 - p.x0) : 0.0f;
    const float fy = p.y1 > p.y0 ? (y - p.y0) / (p.y1 - p.y0) : 0.0f;
    return {p.u0 + (p.u1 - p.u0) * fx, p.v0 + (p.v1 - p.v0) * fy};
}

// The point where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves
// the rectangle.
Vector2 EdgePoint(const Patch& p, Vector2 centre, float angle)
{
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    if (dx > 1e-6f)
        t = std::min(t, (p.x1 - centre.x) / dx);
    else if (dx < -1e-6f)
        t = std::min(t, (p.x0 - centre.x) / dx);
    if (dy > 1e-6f)
        t = std::min(t, (p.y1 - centre.y) / dy);
    else if (dy < -1e-6f)
        t = std::min(t, (p.y0 - centre.y) / dy);
    if (t > 1e29f)
        t = 0.0f;
    return {centre.x + dx * t, centre.y + dy * t};
}

// A sector of the rectangle about `centre`, from `start` turning by `sweep` (radians, negative
// clockwise), as a fan whose outer points follow the rectangle's edges (corners included, so
// every triangle lies along one edge and the sector's outline is exact).
void AppendSector(std::vector<UIDrawVertex>& out, const Projector& project, const Patch& p, Vector2 centre, float start,
                  float sweep)
{
    if (std::abs(sweep) < 1e-5f)
        return;
    std::vector<float> angles{start};
    const Vector2 corners[] = {{p.x0, p.y0}, {p.x0, p.y1}, {p.x1, p.y1}, {p.x1, p.y0}};
    std::vector<float> inside;
    for (const Vector2& c : corners) {
        const float dx = c.x - centre.x, dy = c.y - centre.y;
        if (std::abs(dx) < 1e-6f && std::abs(dy) < 1e-6f)
            continue; // the centre itself is a corner
        float a = std::atan2(dy, dx);
        // The corner's place along the sweep, 0..|sweep|.
        float along = sweep < 0 ? start - a : a - start;
        const float turn = 2.0f * std::numbers::pi_v<float>;
        along = std::fmod(along, turn);
        if (along < 0)
            along += turn;
        if (along > 1e-5f && along < std::abs(sweep) - 1e-5f)
            inside.push_back(along);
    }
    std::sort(inside.begin(), inside.end());
    for (float along : inside)
        angles.push_back(sweep < 0 ? start - along : start + along);
    angles.push_back(start + sweep);

    const UIDrawVertex middle{project(centre.x, centre.y), PatchUV(p, centre.x, centre.y)};
    Vector2 previous = EdgePoint(p, centre, angles[0]);
    for (size_t i = 1; i < angles.size(); ++i) {
        const Vector2 next = EdgePoint(p, centre, angles[i]);
        const UIDrawVertex a{project(previous.x, previous.y), PatchUV(p, previous.x, previous.y)};
        const UIDrawVertex b{project(next.x, next.y), PatchUV(p, next.x, next.y)};
        out.insert(out.end(), {middle, a, b});
        previous = next;
    }
}

void AppendFilled(std::vector<UIDrawVertex>& out, const Projector& project, Patch p, UISprite::FillDirection direction,
                  float amount, bool invert)
{
    if (amount <= 0.0f)
        return;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (direction) {
    case UISprite::FillDirection::Horizontal: {
        const float cut = p.x0 + (p.x1 - p.x0) * amount;
        const float ucut = p.u0 + (p.u1 - p.u0) * amount;
        if (invert) {
            const float from = p.x1 - (p.x1 - p.x0) * amount;
            p.u0 = p.u1 - (p.u1 - p.u0) * amount;
            p.x0 = from;
        } else {
            p.x1 = cut;
            p.u1 = ucut;
        }
        AppendQuad(out, project, p);
        return;
    }
    case UISprite::FillDirection::Vertical: {
        if (invert) {
            p.y0 = p.y1 - (p.y1 - p.y0) * amount;
            p.v0 = p.v1 - (p.v1 - p.v0) * amount;
        } else {
            p.y1 = p.y0 + (p.y1 - p.y0) * amount;
            p.v1 = p.v0 + (p.v1 - p.v0) * amount;
        }
        AppendQuad(out, project, p);
        return;
    }
    case UISprite::FillDirection::Radial90:
        if (amount >= 1.0f)
            return AppendQuad(out, project, p);
        return AppendSector(out, project, p, {p.x0, p.y0}, pi * 0.5f, (invert ? 1.0f : -1.0f) * amount * pi * 0.5f);
    case UISprite::FillDirection::Radial180:
        if (amount >= 1.0f)
            return AppendQuad(out, project, p);
        return AppendSector(out, project, p, {(p.x0 + p.x1) * 0.5f, p.y0}, invert ? 0.0f : pi,
                            (invert ? 1.0f : -1.0f) * amount * pi);
    case UISprite::FillDirection::Radial360:
        if (amount >= 1.0f)
            return AppendQuad(out, project, p);
        return AppendSector(out, project, p, {(p.x0 + p.x1) * 0.5f, (p.y0 + p.y1) * 0.5f}, pi * 0.5f,
                            (invert ? 1.0f : -1.0f) * amount * 2.0f * pi);
    }
}

// Nine patches: corners keep the sprite's border size, edges stretch one way, the middle both.
void AppendSliced(std::vector<UIDrawVertex>& out, const Projector& project, const Patch& p, const AtlasSprite& sprite,
                  float atlasWidth, float atlasHeight)
{
    float left = static_cast<float>(sprite.borderLeft), right = static_cast<float>(sprite.borderRight);
    float bottom = static_cast<float>(sprite.borderBottom), top = static_cast<float>(sprite.borderTop);
    const float w = p.x1 - p.x0, h = p.y1 - p.y0;
    if (left + right > w && left + right > 0.0f) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0.0f) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[] = {p.x0, p.x0 + left, p.x1 - right, p.x1};
    const float ys[] = {p.y0, p.y0 + bottom, p.y1 - top, p.y1};
    const float du = atlasWidth > 0 ? 1.0f / atlasWidth : 0.0f, dv = atlasHeight > 0 ? 1.0f / atlasHeight : 0.0f;
    const float us[] = {p.u0, p.u0 + static_cast<float>(sprite.borderLeft) * du,
                        p.u1 - static_cast<float>(sprite.borderRight) * du, p.u1};
    const float vs[] = {p.v0, p.v0 - static_cast<float>(sprite.borderBottom) * dv,
                        p.v1 + static_cast<float>(sprite.borderTop) * dv, p.v1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AppendQuad(out, project,
                       {xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]});
}

void FlipPatch(Patch& p, UISprite::Flip flip)
{
    if (flip == UISprite::Flip::Horizontally || flip == UISprite::Flip::Both)
        std::swap(p.u0, p.u1);
    if (flip == UISprite::Flip::Vertically || flip == UISprite::Flip::Both)
        std::swap(p.v0, p.v1);
}

// The drawn part of the widget's rectangle, with the same share of the picture's part.
Patch RegionPatch(const UIWidget& widget, float u0, float v0, float u1, float v1)
{
    const Vector4 d = widget.drawingDimensions();
    const Vector4& r = widget.drawRegion;
    return {d.x, d.y, d.z, d.w, u0 + (u1 - u0) * r.x, v0 + (v1 - v0) * r.y, u0 + (u1 - u0) * r.z, v0 + (v1 - v0) * r.w};
}

bool SpriteCommand(const UISprite& sprite, const Projector& project, UIDrawCommand& command)
{
    const UISpritePicture* picture = sprite.picture();
    if (sprite.spriteName().empty() && !picture)
        return false;
    command.sprite = sprite.spriteName();
    const std::shared_ptr<const Atlas> atlas = picture ? nullptr : sprite.atlas();
    const AtlasSprite* entry = picture ? nullptr : sprite.GetAtlasSprite();
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
    float aw = 0, ah = 0;
    if (picture && picture->textureWidth > 0 && picture->textureHeight > 0) {
        aw = static_cast<float>(picture->textureWidth);
        ah = static_cast<float>(picture->textureHeight);
        u0 = static_cast<float>(picture->x) / aw;
        u1 = static_cast<float>(picture->x + picture->width) / aw;
        v1 = static_cast<float>(picture->y) / ah;
        v0 = static_cast<float>(picture->y + picture->height) / ah;
        command.texture = picture->texture;
    } else if (atlas && entry && atlas->width() > 0 && atlas->height() > 0) {
        aw = static_cast<float>(atlas->width());
        ah = static_cast<float>(atlas->height());
        u0 = static_cast<float>(entry->x) / aw;
        u1 = static_cast<float>(entry->x + entry->width) / aw;
        v1 = static_cast<float>(entry->y) / ah;
        v0 = static_cast<float>(entry->y + entry->height) / ah;
        command.texture = atlas->texture();
    }
    Patch p = RegionPatch(sprite, u0, v0, u1, v1);
    FlipPatch(p, sprite.flip);
    switch (sprite.type) {
    case UISprite::Type::Sliced:
    case UISprite::Type::Tiled:
    case UISprite::Type::Advanced:
        if (entry && entry->hasBorder())
            AppendSliced(command.vertices, project, p, *entry, aw, ah);
        else
            AppendQuad(command.vertices, project, p);
        break;
    case UISprite::Type::Filled:
        AppendFilled(command.vertices, project, p, sprite.fillDirection, sprite.fillAmount(), sprite.invert);
        break;
    case UISprite::Type::Simple:
        AppendQuad(command.vertices, project, p);
        break;
    }
    return !command.vertices.empty();
}

bool TextureCommand(const UITexture& texture, const Projector& project, UIDrawCommand& command)
{
    const Vector4& uv = texture.uvRect;
    // uvRect is x, y, width, height from the picture's bottom; the draw list's v runs down.
    Patch p = RegionPatch(texture, uv.x, 1.0f - uv.y, uv.x + uv.z, 1.0f - (uv.y + uv.w));
    command.texture = texture.mainTexture.path;
    AppendFilled(command.vertices, project, p, texture.fillDirection, texture.fillAmount(), texture.invert);
    return !command.vertices.empty();
}

// Screen pixels per pixel of the widget's own space (its transform's scale seen by the camera).
float ScreenScale(const Projector& project)
{
    const Vector2 a = project(0.0f, 0.0f), b = project(0.0f, 1.0f);
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool LabelCommand(const UILabel& label, const Projector& project, float alpha, UIDrawCommand& command)
{
    const std::vector<std::string>& lines = label.printedLines();
    if (lines.empty())
        return false;
    const float scale = ScreenScale(project);
    if (scale <= 1e-4f)
        return false;
    // Glyphs are drawn upright at their pens: a label turned edge-on (its line running into the
    // screen) would stack them all on one spot, so it draws nothing, like a sprite turned so.
    {
        const Vector2 a = project(0.0f, 0.0f), b = project(1.0f, 0.0f);
        if (std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)) <= scale * 1e-3f)
            return false;
    }
    const int size = label.finalFontSize();
    // Text shrunk below half a pixel (a panel scaled away to nothing) shows nothing: it is not
    // drawn as one-pixel specks.
    if (static_cast<float>(size) * scale < 0.5f)
        return false;
    const float spacingX = static_cast<float>(label.spacingX());
    const float lineStep = static_cast<float>(size + label.spacingY());
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    const TextMetrics& metrics = TextMetrics::Current();
    // Where the baseline sits in a line box of the font size: the font's own share of ascent,
    // or four fifths for the fixed-width measure.
    float ascentShare = 0.8f;
    if (const FontFace* face = metrics.face()) {
        const float a = face->Ascender(pixelSize), d = face->Descender(pixelSize);
        if (a + d > 0.0f)
            ascentShare = a / (a + d);
    }

    // The colour of each character of the stripped text, from the runs.
    std::vector<Color> colors;
    std::u32string plain;
    for (const TextRun& run : label.runs()) {
        const std::u32string chars = UIText::Decode(run.text);
        plain += chars;
        Color c = run.color;
        c.a *= alpha;
        colors.insert(colors.end(), chars.size(), c);
    }

    const UIRectangle rect = label.localRect();
    const Vector2 printed = label.printedSize();
    const Vector2 pivot = label.pivotOffset();
    float top = rect.yMax;
    if (pivot.y < 0.25f)
        top = rect.yMin + printed.y;
    else if (pivot.y < 0.75f)
        top = rect.center().y + printed.y * 0.5f;
    float horizontal = pivot.x; // Automatic follows the pivot
    switch (label.alignment) {
    case UILabel::Alignment::Left:
    case UILabel::Alignment::Justified:
        horizontal = 0.0f;
        break;
    case UILabel::Alignment::Center:
        horizontal = 0.5f;
        break;
    case UILabel::Alignment::Right:
        horizontal = 1.0f;
        break;
    case UILabel::Alignment::Automatic:
        break;
    }

    size_t at = 0; // next character of `plain` not yet matched to a printed one
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u32string line = UIText::Decode(lines[i]);
        const float width = UIText::LineWidth(lines[i], size, spacingX);
        float x = rect.xMin + (rect.width() - width) * horizontal;
        const float baseline = top - static_cast<float>(i) * lineStep - static_cast<float>(size) * ascentShare;
        for (char32_t c : line) {
            // Wrapping drops the spaces and line ends it breaks at: skip to this character.
            size_t found = at;
            while (found < plain.size() && plain[found] != c)
                ++found;
            Color color = label.color();
            color.a = alpha;
            if (found < plain.size()) {
                color = colors[found];
                at = found + 1;
            }
            const float advance = metrics.Advance(c, size);
            if (c != U' ' && c != U'\t')
                command.glyphs.push_back({c, project(x, baseline), pixelSize, advance * scale, color});
            x += advance + spacingX;
        }
    }
    if (command.glyphs.empty())
        return false;
    // Shadow and outline effects: copies of the glyphs in the effect colour, drawn first, moved
    // by the effect distance (down and to the right for a shadow, every way for an outline).
    if (label.effectStyle != UILabel::Effect::None) {
        const float dx = label.effectDistance.x * scale, dy = label.effectDistance.y * scale;
        std::vector<Vector2> offsets{{dx, -dy}};
        if (label.effectStyle != UILabel::Effect::Shadow)
            offsets = {{dx, -dy}, {-dx, dy}, {dx, dy}, {-dx, -dy}};
        if (label.effectStyle == UILabel::Effect::Outline8)
            offsets.insert(offsets.end(), {{dx, 0}, {-dx, 0}, {0, dy}, {0, -dy}});
        std::vector<UIGlyph> glyphs;
        glyphs.reserve(command.glyphs.size() * (offsets.size() + 1));
        for (const Vector2& offset : offsets)
            for (UIGlyph g : command.glyphs) {
                g.pen = g.pen + offset;
                const float a = g.color.a;
                g.color = label.effectColor;
                g.color.a *= a;
                glyphs.push_back(g);
            }
        glyphs.insert(glyphs.end(), command.glyphs.begin(), command.glyphs.end());
        command.glyphs = std::move(glyphs);
    }
    command.kind = UIDrawCommand::Kind::Glyphs;
    return true;
}

// The screen rectangle a widget's clipping panels leave it, if any clip.
bool ClipFor(const UIPanel* panel, const UICamera& camera, Rect& out,
             std::unordered_map<const UIPanel*, std::pair<bool, Rect>>& cache)
{
    if (!panel)
        return false;
    if (auto it = cache.find(panel); it != cache.end()) {
        out = it->second.second;
        return it->second.first;
    }
    Rect rect;
    bool clipped = ClipFor(panel->parentPanel(), camera, rect, cache);
    if (panel->hasClipping()) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& corner : panel->worldCorners()) {
            const Vector2 s = camera.WorldToScreenPoint(corner);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        if (clipped) {
            x0 = std::max(x0, rect.xMin());
            y0 = std::max(y0, rect.yMin());
            x1 = std::min(x1, rect.xMax());
            y1 = std::min(y1, rect.yMax());
        }
        rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        clipped = true;
    }
    cache.emplace(panel, std::make_pair(clipped, rect));
    out = rect;
    return clipped;
}

void Collect(const Transform& t, std::vector<const UIWidget*>& out)
{
    const GameObject* go = t.gameObject();
    if (!go->activeInHierarchy())
        return;
    for (const UIWidget* w : go->GetComponents<UIWidget>())
        out.push_back(w);
    for (const Transform* child : t.children())
        Collect(*child, out);
}

} // namespace

UIDrawList UIDrawList::Build(const UICamera& camera)
{
    UIDrawList list;
    list.Append(camera);
    return list;
}

UIDrawList UIDrawList::BuildAll()
{
    UIDrawList list;
    const std::vector<UICamera*> cameras = UICamera::All(); // highest depth first
    if (cameras.empty())
        return list;
    // Each widget goes with the camera of its tree, else with the camera that routes touches
    // (as UICamera::ForObject assigns them), so widgets outside every camera's tree still show.
    std::unordered_map<const Transform*, size_t> byRoot;
    for (size_t i = 0; i < cameras.size(); ++i)
        byRoot.emplace(cameras[i]->transform()->root(), i);
    std::vector<std::vector<const UIWidget*>> groups(cameras.size());
    for (const UIWidget* w : FindObjectsOfType<UIWidget>()) {
        const auto it = byRoot.find(w->transform()->root());
        groups[it == byRoot.end() ? 0 : it->second].push_back(w);
    }
    for (size_t i = cameras.size(); i-- > 0;)
        list.AppendWidgets(*cameras[i], groups[i]);
    return list;
}

void UIDrawList::Append(const UICamera& camera)
{
    const Transform* root = camera.transform() ? camera.transform()->root() : nullptr;
    if (!root)
        return;
    std::vector<const UIWidget*> widgets;
    Collect(*root, widgets);
    AppendWidgets(camera, widgets);
}

void UIDrawList::AppendWidgets(const UICamera& camera, const std::vector<const UIWidget*>& widgets)
{
    struct Entry
    {
        const UIWidget* widget;
        int depth;
    };
    std::vector<Entry> entries;
    entries.reserve(widgets.size());
    for (const UIWidget* w : widgets) {
        if (!w->enabled())
            continue;
        const UIPanel* p = w->panel();
        if (p && !p->isActiveAndEnabled())
            continue;
        entries.push_back({w, p ? p->depth() * 1000 + w->depth() : w->depth()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });

    std::unordered_map<const UIPanel*, std::pair<bool, Rect>> clips;
    for (const Entry& entry : entries) {
        const UIWidget& w = *entry.widget;
        const float alpha = w.finalAlpha();
        if (alpha <= 0.001f)
            continue;
        UIDrawCommand command;
        command.depth = entry.depth;
        command.panel = w.panel();
        command.widgetName = w.gameObject()->name();
        command.widget = &w;
        command.color = w.color();
        command.color.a = alpha;
        const Projector project{camera, *w.transform()};
        bool drawn = false;
        if (const auto* sprite = dynamic_cast<const UISprite*>(&w))
            drawn = SpriteCommand(*sprite, project, command);
        else if (const auto* texture = dynamic_cast<const UITexture*>(&w))
            drawn = TextureCommand(*texture, project, command);
        else if (const auto* label = dynamic_cast<const UILabel*>(&w))
            drawn = LabelCommand(*label, project, alpha, command);
        if (!drawn)
            continue;
        command.clipped = ClipFor(w.panel(), camera, command.clip, clips);
        commands.push_back(std::move(command));
    }
}

} // namespace engine
