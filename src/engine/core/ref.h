#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown by dereferencing a Ref that is empty or whose target has been destroyed.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// A slot is reused, a serial number never: a handle is good while its slot still holds its serial.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;
};

extern std::vector<std::uint32_t> liveSerials;

inline bool IsLive(Handle handle) { return handle.serial != 0 && liveSerials[handle.slot] == handle.serial; }
[[noreturn]] void ThrowMissingReference(bool wasSet, const char* where);

}  // namespace detail

// Base of everything that a Ref can point at and that can own an event listener or a routine: scene objects,
// components, assets, and any plain object that asks for it. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return !detail::IsLive(_handle); }

protected:
    // Makes every Ref to this test false, ahead of the destructor.
    void Retire();

private:
    template <typename T>
    friend class Ref;

    detail::Handle _handle;
};

// A handle that tests false once its target is destroyed, and throws when dereferenced then. T is a Tracked class, or
// an interface that the target implements. Refs keep their identity after the target is gone, so they make good keys;
// ordered containers hold them in order of creation.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) {
        if (const Tracked* tracked = AsTracked(target)) {
            _target = target;
            _handle = tracked->_handle;
        }
    }

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other._handle) {}

    // Null when the target is gone. The pointer is good until the end of the frame: never keep it.
    T* Get() const { return detail::IsLive(_handle) ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!detail::IsLive(_handle)) detail::ThrowMissingReference(WasSet(), __PRETTY_FUNCTION__);
        return _target;
    }

    // The same target as another class or interface; empty when it is not one.
    template <typename U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Tells a Ref whose target was destroyed from one that never had any.
    bool WasSet() const { return _handle.serial != 0; }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return _handle.serial == other._handle.serial;
    }
    template <typename U>
    std::strong_ordering operator<=>(const Ref<U>& other) const {
        return _handle.serial <=> other._handle.serial;
    }

private:
    template <typename U>
    friend class Ref;
    friend struct std::hash<Ref>;

    template <typename U>
    static const Tracked* AsTracked(U* target) {
        if constexpr (std::derived_from<U, Tracked>) {
            return target;
        } else {
            return dynamic_cast<const Tracked*>(target);
        }
    }

    T* _target = nullptr;
    detail::Handle _handle;
};

template <typename T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

// Drops the entries whose targets are gone from a container of Refs, or from a map with Refs as keys.
template <typename Container>
void EraseDestroyed(Container& container) {
    erase_if(container, [](const auto& entry) {
        if constexpr (requires { entry.first; }) {
            return !entry.first;
        } else {
            return !entry;
        }
    });
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref._handle.slot; }
};
