#pragma once

// How the toolkit's own field types are written in templates.
//   anchor point     {"target": "path" or null, "relative": 0.5, "absolute": -10}
//                    (target an object of the same tree; relative and absolute default to 0)
//   animation curve  a list of keys, each [time, value] or [time, value, inTangent, outTangent]

#include "engine/scene/RefFields.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UIWidget.h"

namespace engine {

template <> struct FieldCodec<UIWidget::AnchorPoint>
{
    struct Parsed
    {
        FieldCodec<Ref<Transform>>::Parsed target;
        float relative = 0.0f;
        int absolute = 0;
    };
    static bool Read(const nlohmann::json& json, Parsed& out, FieldReader& reader);
    static void Apply(const Parsed& parsed, UIWidget::AnchorPoint& out, FieldApply& apply);
    static nlohmann::json Write(const UIWidget::AnchorPoint& value, FieldWriter& writer);
};

template <> struct FieldCodec<AnimationCurve> : PlainCodec<AnimationCurve>
{
    static bool Read(const nlohmann::json& json, AnimationCurve& out, FieldReader& reader);
    static nlohmann::json Write(const AnimationCurve& value, FieldWriter& writer);
};

} // namespace engine
