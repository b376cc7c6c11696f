#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// A multicast callback. Listeners run in the order in which they subscribed; a change made while the event is being
// raised counts from the next time. A listener whose owner is gone is skipped, so nobody has to unsubscribe in order to
// die. An error in a listener goes to whoever raised the event.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The handler may also take no arguments at all.
    template <typename Owner, typename F>
    void Add(Owner* owner, F handler) {
        static_assert(std::derived_from<Owner, Tracked>, "The owner of a listener must derive from engine::Tracked");
        if constexpr (std::is_member_function_pointer_v<F>) {
            Append({owner, handler, Adapt(std::bind_front(handler, owner))});
        } else {
            Append({owner, {}, Adapt(std::move(handler))});
        }
    }

    // Without an owner: for handlers that capture nothing that could die before the event does.
    template <typename F>
    void Add(F handler) {
        Append({nullptr, {}, Adapt(std::move(handler))});
    }

    template <typename Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveIf([&](const Listener& listener) {
            const Method* own = std::any_cast<Method>(&listener.method);
            return listener.owner == owner && own && *own == method;
        });
    }

    void Remove(const Tracked* owner) {
        RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return !_listeners || _listeners->empty(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (!listener.IsOrphan()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::any method;
        Handler handler;

        bool IsOrphan() const { return owner.WasSet() && !owner; }
    };
    using List = std::vector<Listener>;

    template <typename F>
    static Handler Adapt(F handler) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    // Copies the list only while a Raise is walking it.
    List& Edit() {
        if (!_listeners) _listeners = std::make_shared<List>();
        if (_listeners.use_count() > 1) _listeners = std::make_shared<List>(*_listeners);
        return *_listeners;
    }

    void Append(Listener listener) {
        List& list = Edit();
        if (list.size() == list.capacity()) std::erase_if(list, std::mem_fn(&Listener::IsOrphan));
        list.push_back(std::move(listener));
    }

    template <typename Predicate>
    void RemoveIf(Predicate predicate) {
        if (_listeners) std::erase_if(Edit(), predicate);
    }

    std::shared_ptr<List> _listeners;
};

}  // namespace engine
