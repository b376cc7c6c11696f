#pragma once

#include <stdexcept>

#include "game/prelude.h"

// Base of a component of which the scene holds one: `class ItemController : public SceneSingleton<ItemController>`.
// The first to be created records itself, and a later one destroys its own object. Set up in OnCreateInstance.
template <typename T, typename Base = Component>
class SceneSingleton : public Base {
public:
    // The recorded one, else the one found in the scene. Throws T::NotFoundMessage() when there is none.
    static Ref<T> Instance() {
        const Ref<T> instance = TryInstance();
        if (!instance) throw std::runtime_error(T::NotFoundMessage());
        return instance;
    }

    // The same, but empty when there is none.
    static Ref<T> TryInstance() {
        Ref<T>& instance = engine::State<Record>().instance;
        if (!instance) instance = engine::Find<T>();
        return instance;
    }

    // Without a search. A class that is optional in a scene hides Instance with one of these two.
    static Ref<T> RecordedInstance() { return engine::State<Record>().instance; }

    static std::string NotFoundMessage() { return engine::ClassName(typeid(T)) + " not found!"; }

protected:
    virtual void OnCreateInstance() {}

    void OnCreate() final {
        Ref<T>& instance = engine::State<Record>().instance;
        if (instance && instance.Get() != this) {
            engine::Destroy(this->Object());
            return;
        }
        instance = static_cast<T*>(this);
        OnCreateInstance();
    }

private:
    struct Record {
        Ref<T> instance;
    };
};
