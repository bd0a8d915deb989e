#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Component;
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UITweener;
class TweenScale;
} // namespace engine

struct RecommendRecord;

// Small steps the offer dialogs, cards and tiles share: texts and colours of labels held by
// reference, objects shown or hidden, local placement keeping z, and the dialogs' common title
// block, entrance and closing shrink.
namespace offerviews {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text);
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
void SetActive(engine::Component* widget, bool active);
// A six-digit colour text; an empty one keeps the label's colour.
void SetColour(engine::UILabel* label, std::string_view hex);
// Local position (x, y, 0), or only x / only y with the rest kept.
void Place(engine::Component* widget, float x, float y);
void PlaceX(engine::Component* widget, float x);
void PlaceY(engine::Component* widget, float y);
// The sprite takes its picture's pixel size when an atlas of the interface holds it.
bool FitSprite(engine::UISprite* sprite);

// The four title lines of an offer row: a line with text is shown at its place, colour and size;
// an empty one is hidden.
void FillTitles(const RecommendRecord& row, const engine::Ref<engine::UILabel> (&lines)[4]);

// One restart of a template tween with a start delay: an inactive tween's object is skipped and
// the delay kept; otherwise the next delay (delay + duration + 0.2 s) when `advance`.
float RestartTween(engine::UITweener* tween, float delay, bool advance);

// The entrance of an offer dialog: the title block at 0.3 s, each card under `packs` (its scale
// and rotation tweens, then its tiles), the countdown block, then the later button.
void PlayEntrance(engine::UITweener* titles, engine::GameObject* packs, engine::UITweener* countdown,
                  engine::UITweener* later);

// The 0.3 s closing shrink of `content` from `from` to `to`; `done` runs at its end. Returns the
// tween added for it.
engine::TweenScale* Shrink(engine::GameObject* content, const engine::Vector3& from, const engine::Vector3& to,
                           engine::GameObject* target, const std::string& done);

// Destroys every child of `parent` (the cards of one opening).
void DestroyChildren(engine::GameObject* parent);

// The narrow-screen flag of the interface (width / height below 1.5802469).
bool NarrowScreen();

} // namespace offerviews
