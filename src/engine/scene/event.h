#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/ref.h"

namespace switchback {

/// Names one subscription of one event. 0 is none.
using SubscriptionId = std::uint64_t;

/// Calls its subscribers in order, over a snapshot: subscribing or unsubscribing during a raise counts from the next
/// one. A subscription ends with its owner, and a subscriber that throws is logged and does not stop the others.
template <class... Arguments>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// The callback takes either all of the event's arguments or none.
    template <class Callback>
        requires(!std::is_member_function_pointer_v<Callback>)
    SubscriptionId Subscribe(Ref<const Object> owner, Callback callback) {
        Subscribers& subscribers = Rewrite([](const Subscriber&) { return false; });
        subscribers.push_back({++_lastId, std::move(owner), [callback](Arguments... arguments) mutable {
                                   if constexpr (std::invocable<Callback&, Arguments...>) {
                                       callback(arguments...);
                                   } else {
                                       callback();
                                   }
                               }});
        return _lastId;
    }

    /// `event.Subscribe(this, &Lantern::OnDusk)`. The method takes either all of the event's arguments or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(Owner* owner, Method method) {
        return Subscribe(Ref<const Object>(owner), std::bind_front(method, owner));
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Ref<const Object>& owner) {
        Rewrite([&](const Subscriber& subscriber) { return subscriber.owner == owner; });
    }
    void Unsubscribe(SubscriptionId id) {
        Rewrite([&](const Subscriber& subscriber) { return subscriber.id == id; });
    }
    void Clear() { _subscribers.reset(); }

    void Raise(Arguments... arguments) const {
        const std::shared_ptr<Subscribers> snapshot = _subscribers;
        if (!snapshot) {
            return;
        }
        for (const Subscriber& subscriber : *snapshot) {
            if (subscriber.owner) {
                Guarded([&] { subscriber.callback(arguments...); });
            }
        }
    }

private:
    struct Subscriber {
        SubscriptionId id;
        Ref<const Object> owner;
        std::function<void(Arguments...)> callback;
    };
    using Subscribers = std::vector<Subscriber>;

    /// Drops the given subscribers and the dead ones, from a copy when a raise is walking the list.
    template <class Predicate>
    Subscribers& Rewrite(Predicate isDropped) {
        if (_subscribers.use_count() != 1) {
            _subscribers = std::make_shared<Subscribers>(_subscribers ? *_subscribers : Subscribers());
        }
        std::erase_if(*_subscribers,
                      [&](const Subscriber& subscriber) { return !subscriber.owner || isDropped(subscriber); });
        return *_subscribers;
    }

    std::shared_ptr<Subscribers> _subscribers;
    SubscriptionId _lastId = 0;
};

}  // namespace switchback
