#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string_view>

namespace engine {

// Steps TweenManager::Main() in the frame's update step of the world it lives in (scaled delta,
// and the unscaled one for tweens that ignore the time scale). The game never adds it: `Tweens`
// creates one, kept across scene loads, the first time a tween is made in a world. When the
// world goes, the tweens go with it (without their handlers: what they animate is gone).
class TweenDriver : public Component
{
public:
    void FrameUpdate() override;
    void OnDestroyed() override;
};

// The game's entry to the value-tweening library: every tween runs on TweenManager::Main().
// Shortcuts on transforms are tied to the transform's life: a tween whose object is destroyed
// is killed on its next step instead of writing into it.
class Tweens
{
public:
    template <typename T>
    static std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                          T endValue, float duration)
    {
        EnsureDriver();
        return TweenManager::Main().To<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    static std::shared_ptr<engine::Sequence> NewSequence();
    static TweenPtr DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale = false);

    static std::shared_ptr<Tweener<Vector3>> DOMove(Transform* transform, const Vector3& to, float duration);
    static std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* transform, const Vector3& to, float duration);
    static std::shared_ptr<Tweener<Vector3>> DOScale(Transform* transform, const Vector3& to, float duration);
    // Turns through the Euler angles (degrees), angle by angle.
    static std::shared_ptr<Tweener<Vector3>> DOLocalRotate(Transform* transform, const Vector3& toEuler,
                                                           float duration);
    static std::shared_ptr<Tweener<glm::quat>> DOLocalRotateQuaternion(Transform* transform, const Quaternion& to,
                                                                       float duration);

    // On the main manager; see TweenManager.
    static int Kill(std::string_view id, bool complete = false) { return TweenManager::Main().Kill(id, complete); }
    static int KillTarget(const void* target, bool complete = false)
    {
        return TweenManager::Main().KillTarget(target, complete);
    }
    static int KillAll(bool complete = false) { return TweenManager::Main().KillAll(complete); }
    static int Complete(std::string_view id) { return TweenManager::Main().Complete(id); }
    static bool IsTweening(std::string_view id) { return TweenManager::Main().IsTweening(id); }

    // Makes sure the current world has a driver (nothing without a world).
    static void EnsureDriver();
};

} // namespace engine
