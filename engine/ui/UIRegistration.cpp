/*
 * Connects the toolkit's components to the registry that reads and writes them by name. The first
 * half converts two compound field types, anchors and animation curves, between JSON and memory;
 * the second half lists each component's field names with the members they fill. Types with
 * private fields are listed here, and the helpers in engine::detail add the others at fixed points
 * in the same sequence. The names in quotes are the stored format: renaming a member is free, but
 * renaming a key breaks the data that uses it.
 */
#include "engine/ui/UIRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RefFields.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIFieldCodecs.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// ---- Codecs ------------------------------------------------------------------------------

bool FieldCodec<UIWidget::AnchorPoint>::Read(const nlohmann::json& json, Parsed& out, FieldReader& reader)
{
    // The message spells out the expected form because it is meant for whoever wrote the data.
    if (!json.is_object())
        return reader.Fail("expected an anchor {\"target\": path, \"relative\": number, \"absolute\": integer}");
    // Starts from defaults, so each of the three members may be left out and nothing from an
    // earlier read stays behind.
    out = Parsed{};
    for (auto it = json.begin(); it != json.end(); ++it) {
        FieldReader::Scope scope(reader, it.key());
        if (it.key() == "target") {
            if (!FieldCodec<Ref<Transform>>::Read(*it, out.target, reader))
                return false;
        } else if (it.key() == "relative") {
            if (!FieldCodec<float>::Read(*it, out.relative, reader))
                return false;
        } else if (it.key() == "absolute") {
            if (!FieldCodec<int>::Read(*it, out.absolute, reader))
                return false;
        } else {
            // An unknown key is an error rather than ignored, so a misspelt "relativ" is reported
            // instead of quietly leaving the default.
            return reader.Fail("unknown anchor member");
        }
    }
    return true;
}

// The numbers can be copied straight away, but the target was parsed only into an intermediate
// form, and the reference codec turns it into the Ref with the help of apply.
void FieldCodec<UIWidget::AnchorPoint>::Apply(const Parsed& parsed, UIWidget::AnchorPoint& out, FieldApply& apply)
{
    out.relative = parsed.relative;
    out.absolute = parsed.absolute;
    FieldCodec<Ref<Transform>>::Apply(parsed.target, out.target, apply);
}

// Writes all three members, defaults included, under the same keys that Read accepts.
nlohmann::json FieldCodec<UIWidget::AnchorPoint>::Write(const UIWidget::AnchorPoint& value, FieldWriter& writer)
{
    return {{"target", FieldCodec<Ref<Transform>>::Write(value.target, writer)},
            {"relative", value.relative},
            {"absolute", value.absolute}};
}

// Builds the keys in a local list and assigns the curve only at the end, so a bad key leaves the
// caller's curve as it was. An empty list is accepted and gives a curve built from no keys.
bool FieldCodec<AnimationCurve>::Read(const nlohmann::json& json, AnimationCurve& out, FieldReader& reader)
{
    if (!json.is_array())
        return reader.Fail("expected a list of keys [time, value(, inTangent, outTangent)]");
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < json.size(); ++i) {
        FieldReader::Scope scope(reader, FieldReader::Index(i));
        // Zeroed for each key, so the short form [0.5, 1] gets both tangents as 0.
        float v[4] = {};
        if (!detail::ReadNumbers(json[i], v, 2, 4, reader))
            return false;
        // Three numbers pass the 2 to 4 range above but would give an in tangent without an out
        // tangent, so they are refused separately.
        if (json[i].size() == 3)
            return reader.Fail("a key has 2 or 4 numbers");
        keys.push_back(Keyframe{v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

// Writes the long form for each key: one read as [0.5, 1] comes back as [0.5, 1, 0, 0], which Read
// accepts too.
nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& value, FieldWriter&)
{
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : value.keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return keys;
}

// ---- Registration ------------------------------------------------------------------------

void RegisterUIComponents()
{
    ComponentRegistry& r = ComponentRegistry::Global();
    // UIWidget is the first type registered below, so finding it means an earlier call has been
    // here. Keep it first, or change this test along with it.
    if (r.Find<UIWidget>() != nullptr)
        return;

    // Fields are bound to the members themselves, not to setters, so several here are private ones
    // with a trailing underscore. Code that a setter would run has to happen elsewhere after
    // loading.
    r.Register<UIWidget>("UIWidget", Field("depth", &UIWidget::depth_), Field("color", &UIWidget::color_),
                         Field("pivot", &UIWidget::pivot_), Field("width", &UIWidget::width_),
                         Field("height", &UIWidget::height_),
                         Field("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider),
                         Field("drawRegion", &UIWidget::drawRegion), Field("leftAnchor", &UIWidget::leftAnchor),
                         Field("rightAnchor", &UIWidget::rightAnchor), Field("bottomAnchor", &UIWidget::bottomAnchor),
                         Field("topAnchor", &UIWidget::topAnchor), Field("updateAnchors", &UIWidget::updateAnchors));
    // BaseFields brings in the widget's list, so a field added to UIWidget above need not be
    // repeated for labels, sprites and textures. Some keys differ from their members, such as
    // "trueTypeFont" for font_ and "supportEncoding" for encoding_.
    r.Register<UILabel>("UILabel", BaseFields<UIWidget>(), Field("text", &UILabel::text_),
                        Field("trueTypeFont", &UILabel::font_), Field("fontSize", &UILabel::fontSize_),
                        Field("fontStyle", &UILabel::fontStyle_), Field("overflowMethod", &UILabel::overflow_),
                        Field("alignment", &UILabel::alignment), Field("spacingX", &UILabel::spacingX_),
                        Field("spacingY", &UILabel::spacingY_), Field("maxLineCount", &UILabel::maxLineCount_),
                        Field("supportEncoding", &UILabel::encoding_), Field("effectStyle", &UILabel::effectStyle),
                        Field("effectColor", &UILabel::effectColor), Field("effectDistance", &UILabel::effectDistance));
    r.Register<UISprite>("UISprite", BaseFields<UIWidget>(), Field("atlas", &UISprite::atlasRef_),
                         Field("spriteName", &UISprite::spriteName_), Field("type", &UISprite::type),
                         Field("fillDirection", &UISprite::fillDirection), Field("invert", &UISprite::invert),
                         Field("flip", &UISprite::flip), Field("fillAmount", &UISprite::fillAmount_));
    // The fill keys match those of UISprite but are bound to UITexture's own members; a change to
    // one list does not reach the other.
    r.Register<UITexture>("UITexture", BaseFields<UIWidget>(), Field("mainTexture", &UITexture::mainTexture),
                          Field("uvRect", &UITexture::uvRect), Field("fillDirection", &UITexture::fillDirection),
                          Field("invert", &UITexture::invert), Field("fillAmount", &UITexture::fillAmount_),
                          Field("textureWidth", &UITexture::textureWidth),
                          Field("textureHeight", &UITexture::textureHeight));
    // A panel does not take the widget's fields: its "depth" is a separate member from the
    // widget's.
    r.Register<UIPanel>("UIPanel", Field("alpha", &UIPanel::alpha_), Field("depth", &UIPanel::depth_),
                        Field("clipping", &UIPanel::clipping), Field("baseClipRegion", &UIPanel::baseClipRegion),
                        Field("clipSoftness", &UIPanel::clipSoftness), Field("clipOffset", &UIPanel::clipOffset_));
    r.Register<UIBoxCollider>("UIBoxCollider", Field("center", &UIBoxCollider::center),
                              Field("size", &UIBoxCollider::size));
    r.Register<UIRoot>("UIRoot", Field("scalingStyle", &UIRoot::scalingStyle),
                       Field("manualWidth", &UIRoot::manualWidth), Field("manualHeight", &UIRoot::manualHeight),
                       Field("minimumHeight", &UIRoot::minimumHeight), Field("maximumHeight", &UIRoot::maximumHeight),
                       Field("fitWidth", &UIRoot::fitWidth), Field("fitHeight", &UIRoot::fitHeight));
    // Touch and mouse have their own drag and click thresholds, so a change meant for both needs
    // both keys.
    r.Register<UICamera>("UICamera", Field("orthographicSize", &UICamera::orthographicSize),
                         Field("minimumWidth", &UICamera::minimumWidth),
                         Field("fitFromAspect", &UICamera::fitFromAspect),
                         Field("eventReceiverMask", &UICamera::eventReceiverMask), Field("depth", &UICamera::depth),
                         Field("useTouch", &UICamera::useTouch), Field("useMouse", &UICamera::useMouse),
                         Field("touchDragThreshold", &UICamera::touchDragThreshold),
                         Field("mouseDragThreshold", &UICamera::mouseDragThreshold),
                         Field("touchClickThreshold", &UICamera::touchClickThreshold),
                         Field("mouseClickThreshold", &UICamera::mouseClickThreshold));
    detail::RegisterUIButtons(r);
    // "value" fills the raw value directly, without Set, so loading runs no onChange. The bar is
    // first drawn from it in OnFirstFrame.
    r.Register<UIProgressBar>(
        "UIProgressBar", Field("foregroundWidget", &UIProgressBar::foregroundWidget),
        Field("backgroundWidget", &UIProgressBar::backgroundWidget), Field("thumb", &UIProgressBar::thumb),
        Field("fillDirection", &UIProgressBar::fillDirection), Field("numberOfSteps", &UIProgressBar::numberOfSteps),
        Field("onChange", &UIProgressBar::onChange), Field("value", &UIProgressBar::rawValue_));
    // Adds no keys of its own: onDragFinished is a std::function and can be set only from code.
    r.Register<UISlider>("UISlider", BaseFields<UIProgressBar>());
    // The lists chain: a scroll bar takes the slider's fields, which are those of the progress
    // bar. "barSize" goes straight to size_, and the first frame's ForceUpdate shows it.
    r.Register<UIScrollBar>("UIScrollBar", BaseFields<UISlider>(), Field("barSize", &UIScrollBar::size_));
    detail::RegisterUIScrollViewsAndLayouts(r);
    // "value" is bound to the private value_, as with the progress bar.
    r.Register<UIInput>("UIInput", Field("label", &UIInput::label), Field("inputType", &UIInput::inputType),
                        Field("validation", &UIInput::validation), Field("keyboardType", &UIInput::keyboardType),
                        Field("hideInput", &UIInput::hideInput), Field("characterLimit", &UIInput::characterLimit),
                        Field("activeTextColor", &UIInput::activeTextColor), Field("onSubmit", &UIInput::onSubmit),
                        Field("onChange", &UIInput::onChange), Field("value", &UIInput::value_));

    detail::RegisterUITweens(r);
}

} // namespace engine
