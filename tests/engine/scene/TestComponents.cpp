/*
 * Registers the test component types, tying the names used in template JSON to C++ members through
 * fields, inherited fields or getter and setter pairs. Templates can only name what is listed
 * here.
 */
#include "tests/engine/scene/TestComponents.h"

namespace engine::test {

SP_REGISTER_COMPONENT(AllKinds, "TestAllKinds", Field("count", &AllKinds::count), Field("small", &AllKinds::small),
                      Field("byte", &AllKinds::byte), Field("big", &AllKinds::big), Field("speed", &AllKinds::speed),
                      Field("precise", &AllKinds::precise), Field("loop", &AllKinds::loop),
                      Field("label", &AllKinds::label), Field("team", &AllKinds::team), Field("tint", &AllKinds::tint),
                      Field("tint32", &AllKinds::tint32), Field("size", &AllKinds::size),
                      Field("offset", &AllKinds::offset), Field("plane", &AllKinds::plane),
                      Field("turn", &AllKinds::turn), Field("steps", &AllKinds::steps),
                      Field("names", &AllKinds::names), Field("path", &AllKinds::path),
                      Field("flags", &AllKinds::flags), Field("owner", &AllKinds::owner),
                      Field("target", &AllKinds::target), Field("points", &AllKinds::points),
                      Field("bullet", &AllKinds::bullet), Field("sound", &AllKinds::sound));
// createdCalls and targetSetWhenCreated are left out on purpose of the format: they are results
// read by tests, not described state.
SP_REGISTER_COMPONENT(Probe, "TestProbe", Field("count", &Probe::count), Field("target", &Probe::target),
                      Field("owner", &Probe::owner), Field("sibling", &Probe::sibling));
// Weapon is abstract, so naming it in a template fails with its own message instead of "unknown
// component type".
SP_REGISTER_COMPONENT(Weapon, "TestWeapon", Field("damage", &Weapon::damage));
// BaseFields brings in damage, so a TestRifle accepts both damage and range.
SP_REGISTER_COMPONENT(Rifle, "TestRifle", BaseFields<Weapon>(), Field("range", &Rifle::range));

SP_REGISTER_COMPONENT(Waves, "TestWaves", Field("waves", &Waves::waves), Field("boss", &Waves::boss));

// Each name is an overloaded getter and setter, so loading runs the clamping and counting.
SP_REGISTER_COMPONENT(Label, "TestLabel", Property("text", &Label::text, &Label::text),
                      Property("alpha", &Label::alpha, &Label::alpha));

} // namespace engine::test
