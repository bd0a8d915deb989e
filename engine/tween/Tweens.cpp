/*
 * Puts tweens on the shared TweenManager::Main() and keeps one component registered to step it.
 * Sequences and delayed calls run EnsureDriver first, and the transform shortcuts reach it through
 * To in the header. g_driver is the state they share: FrameUpdate and OnDestroyed act only when it
 * refers to their own component. Each shortcut builds a getter and a setter around a Ref to the
 * transform, then links the tween to that transform's life.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

Ref<TweenDriver> g_driver;

// Kills the tween once the transform is gone.
std::function<bool()> AliveWhile(Transform* transform)
{
    // The Ref is captured by value, so the returned function can outlive this call and still
    // notice the destruction, which a raw pointer could not show.
    const Ref<Transform> ref(transform);
    return [ref] { return static_cast<bool>(ref); };
}

} // namespace

void TweenDriver::FrameUpdate()
{
    // A driver replaced because tweens were made in another world may still get frame updates.
    // Without this test both drivers would step the same manager, and the tweens would advance
    // twice.
    if (g_driver.Get() != this)
        return;
    TweenManager::Main().Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenDriver::OnDestroyed()
{
    // Only the registered driver takes the tweens with it. A replaced one must not clear those
    // that the newer driver now steps.
    if (g_driver.Get() == this) {
        TweenManager::Main().Clear();
        g_driver.Reset();
    }
}

void Tweens::EnsureDriver()
{
    World* world = World::Current();
    if (world == nullptr)
        return;
    // A live driver in another world does not count: it is replaced below by one whose updates
    // belong to the current world.
    if (TweenDriver* driver = g_driver.Get(); driver != nullptr && driver->world() == world)
        return;
    // Tweens left from a world that is gone animate nothing that still exists: drop them
    // before they could be stepped in this one.
    if (!g_driver)
        TweenManager::Main().Clear();
    GameObject* object = world->CreateObject("[Tweens]");
    world->KeepAcrossLoads(object);
    g_driver = object->AddComponent<TweenDriver>();
}

std::shared_ptr<Sequence> Tweens::NewSequence()
{
    EnsureDriver();
    return TweenManager::Main().NewSequence();
}

TweenPtr Tweens::DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale)
{
    EnsureDriver();
    return TweenManager::Main().DelayedCall(seconds, std::move(callback), ignoreTimeScale);
}

std::shared_ptr<Tweener<Vector3>> Tweens::DOMove(Transform* transform, const Vector3& to, float duration)
{
    // A null transform gives a null tween, so callers that chain settings onto the result must
    // check it first.
    if (transform == nullptr)
        return nullptr;
    const Ref<Transform> t(transform);
    // Both functions test the Ref on each call, since the transform can go while the manager still
    // holds them. The zero vector is returned only in that case.
    auto tween = To<Vector3>([t] { return t ? t->position() : Vector3(); },
                             [t](const Vector3& v) {
                                 if (t)
                                     t->position(v);
                             },
                             to, duration);
    // The target is the raw pointer, the form KillTarget takes; the link is the function that
    // turns false once the transform is gone.
    tween->SetTarget(transform).SetLink(AliveWhile(transform));
    return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::DOLocalMove(Transform* transform, const Vector3& to, float duration)
{
    if (transform == nullptr)
        return nullptr;
    const Ref<Transform> t(transform);
    auto tween = To<Vector3>([t] { return t ? t->localPosition() : Vector3(); },
                             [t](const Vector3& v) {
                                 if (t)
                                     t->localPosition(v);
                             },
                             to, duration);
    tween->SetTarget(transform).SetLink(AliveWhile(transform));
    return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::DOScale(Transform* transform, const Vector3& to, float duration)
{
    if (transform == nullptr)
        return nullptr;
    const Ref<Transform> t(transform);
    // The fallback is one, the neutral scale, not the zero used for positions.
    auto tween = To<Vector3>([t] { return t ? t->localScale() : Vector3::one(); },
                             [t](const Vector3& v) {
                                 if (t)
                                     t->localScale(v);
                             },
                             to, duration);
    tween->SetTarget(transform).SetLink(AliveWhile(transform));
    return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::DOLocalRotate(Transform* transform, const Vector3& toEuler, float duration)
{
    if (transform == nullptr)
        return nullptr;
    const Ref<Transform> t(transform);
    // The angles move as three plain numbers with no wrap-around: from 350 to 10 an axis falls
    // back through 180 instead of crossing 360.
    auto tween = To<Vector3>([t] { return t ? t->localEulerAngles() : Vector3(); },
                             [t](const Vector3& v) {
                                 if (t)
                                     t->localEulerAngles(v);
                             },
                             toEuler, duration);
    tween->SetTarget(transform).SetLink(AliveWhile(transform));
    return tween;
}

std::shared_ptr<Tweener<glm::quat>> Tweens::DOLocalRotateQuaternion(Transform* transform, const Quaternion& to,
                                                                    float duration)
{
    if (transform == nullptr)
        return nullptr;
    const Ref<Transform> t(transform);
    // glm takes w first, so (1, 0, 0, 0) is the identity rotation. The tween runs on glm::quat,
    // hence the conversions in the getter, the setter and the end value.
    auto tween = To<glm::quat>([t] { return t ? glm::quat(t->localRotation()) : glm::quat(1, 0, 0, 0); },
                               [t](const glm::quat& q) {
                                   if (t)
                                       t->localRotation(Quaternion(q));
                               },
                               glm::quat(to), duration);
    tween->SetTarget(transform).SetLink(AliveWhile(transform));
    return tween;
}

} // namespace engine
