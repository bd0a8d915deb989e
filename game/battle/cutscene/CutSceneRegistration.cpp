/*
 * Connects the cut-scene components to their scene data. The registrations name the fields that
 * are loaded, and the two codecs translate the manager's nested entries, scenarios and sounds, to
 * and from JSON. A scenario is read into a parsed form first and put into its Elements by the
 * Apply step in the header, while a sound is plain data and is filled directly.
 */
#include "game/battle/cutscene/CutSceneManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/cutscene/CutSceneObjAction.h"
#include "game/battle/cutscene/ZombieCutscene.h"

// The cut-scene components' scene fields and their codecs, compiled apart from the manager's
// play code: the registration templates make the slower half of it.

SP_REGISTER_COMPONENT(CutSceneElemBase, "CutSceneElemBase",
                      engine::Field("UseBlackScene", &CutSceneElemBase::UseBlackScene),
                      engine::Field("EndSceneDelay", &CutSceneElemBase::EndSceneDelay));
// The base fields are pulled in so that UseBlackScene and EndSceneDelay can be set on this kind as
// well.
SP_REGISTER_COMPONENT(CutSceneElemSimple, "CutSceneElemSimple", engine::BaseFields<CutSceneElemBase>(),
                      engine::Field("From", &CutSceneElemSimple::From), engine::Field("To", &CutSceneElemSimple::To),
                      engine::Field("MoveSpeed", &CutSceneElemSimple::MoveSpeed),
                      engine::Field("RotSpeed", &CutSceneElemSimple::RotSpeed),
                      engine::Field("MoveDelay", &CutSceneElemSimple::MoveDelay),
                      engine::Field("RotateDelay", &CutSceneElemSimple::RotateDelay),
                      engine::Field("ForceRotate", &CutSceneElemSimple::ForceRotate));
SP_REGISTER_COMPONENT(CutSceneElemRoute, "CutSceneElemRoute", engine::BaseFields<CutSceneElemBase>(),
                      engine::Field("Route", &CutSceneElemRoute::Route),
                      engine::Field("Speed", &CutSceneElemRoute::Speed),
                      engine::Field("Rotate", &CutSceneElemRoute::Rotate),
                      engine::Field("AutoBrake", &CutSceneElemRoute::AutoBrake),
                      engine::Field("DelayBlack", &CutSceneElemRoute::DelayBlack));
// Name is the key under which PlayCutSceneRouteAnim adds the clip to the rig and then plays it.
SP_REGISTER_COMPONENT(CutSceneElemRouteAnim, "CutSceneElemRouteAnim", engine::BaseFields<CutSceneElemBase>(),
                      engine::Field("Anim", &CutSceneElemRouteAnim::Anim),
                      engine::Field("Name", &CutSceneElemRouteAnim::Name));
// Only the authored lists are registered. Saved poses, tweens, actors and the current indices are
// set while playing and are not scene data.
SP_REGISTER_COMPONENT(CutSceneManager, "CutSceneManager", engine::Field("Scenarios", &CutSceneManager::Scenarios),
                      engine::Field("ZombieActions", &CutSceneManager::ZombieActions),
                      engine::Field("ObjectAction", &CutSceneManager::ObjectAction),
                      engine::Field("Sounds", &CutSceneManager::Sounds), engine::Field("Path", &CutSceneManager::Path));

namespace engine {

bool FieldCodec<CutSceneItem>::Read(const nlohmann::json& json, Parsed& out, FieldReader& reader)
{
    if (!json.is_object())
        return reader.Fail("expected a scenario object");
    auto it = json.find("Elements");
    // A scenario without the key is valid and has no elements; clearing drops anything the output
    // held before.
    if (it == json.end()) {
        out.clear();
        return true;
    }
    FieldReader::Scope scope(reader, "Elements");
    return Inner::Read(*it, out, reader);
}

nlohmann::json FieldCodec<CutSceneItem>::Write(const CutSceneItem& value, FieldWriter& writer)
{
    // The inner braces form one key and value pair, which nlohmann turns into an object. With a
    // single pair of braces the result would be an array of two, which Read refuses.
    return {{"Elements", Inner::Write(value.Elements, writer)}};
}

bool FieldCodec<CutSceneSound>::Read(const nlohmann::json& json, CutSceneSound& out, FieldReader& reader)
{
    if (!json.is_object())
        return reader.Fail("expected a sound object");
    // Starting from defaults means a missing key gives id 0 or time 0 and not a value left in the
    // output.
    out = CutSceneSound{};
    if (auto it = json.find("soundid"); it != json.end()) {
        // A number written with a fraction, such as 224.0, is refused here, as nlohmann does not
        // count it as an integer.
        if (!it->is_number_integer())
            return reader.Fail("soundid must be a whole number");
        out.soundid = static_cast<EffectID>(it->get<int32_t>());
    }
    if (auto it = json.find("time"); it != json.end()) {
        // Whole numbers pass too, so a time of 2 reads as 2.0.
        if (!it->is_number())
            return reader.Fail("time must be a number");
        out.time = it->get<float>();
    }
    return true;
}

nlohmann::json FieldCodec<CutSceneSound>::Write(const CutSceneSound& value, FieldWriter&)
{
    // Both keys are written even at their defaults, and the id goes out as the whole number that
    // Read asks for.
    return {{"soundid", static_cast<int32_t>(value.soundid)}, {"time", detail::FloatJson(value.time)}};
}

} // namespace engine
