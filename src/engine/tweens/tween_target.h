#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/ref.h"

namespace switchback {

/// An identity to run tweens under, so that they can be stopped apart from others. Its tweens die with it.
class TweenToken {
public:
    TweenToken() = default;
    TweenToken(const TweenToken&) = delete;
    TweenToken& operator=(const TweenToken&) = delete;

private:
    friend class TweenTarget;

    std::shared_ptr<const void> _identity = std::make_shared<char>();
};

/// What a tween belongs to, held weakly: an object, a shared resource or a token. An object and its transform are
/// different targets.
class TweenTarget {
public:
    TweenTarget(const Object& object) : _object(object) {}
    template <class T>
    TweenTarget(const Ref<T>& object) : _object(object) {}
    template <class T>
    TweenTarget(const std::shared_ptr<T>& shared) : _shared(shared) {}
    TweenTarget(const TweenToken& token) : _shared(token._identity) {}

    bool IsAlive() const { return _object.IsAlive() || !_shared.expired(); }

    bool operator==(const TweenTarget& other) const {
        return _object == other._object && !_shared.owner_before(other._shared) && !other._shared.owner_before(_shared);
    }

private:
    Ref<const Object> _object;
    std::weak_ptr<const void> _shared;
};

}  // namespace switchback
