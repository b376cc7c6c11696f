#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

class Component;

// Searches ask "is this component a T?" thousands of times a frame, and dynamic_cast is slow to say no. The answer
// depends only on the two classes, so each concrete class gets a number and each T a table of answers.
namespace detail {

int NextComponentClass();

template <typename T>
int ComponentClassOf() {
    static const int number = NextComponentClass();
    return number;
}

template <typename T>
class ComponentCast {
public:
    static T* From(Component* component, int componentClass) {
        if (componentClass >= std::ssize(offsets) || offsets[componentClass] == kUnknown)
            Learn(component, componentClass);
        const std::ptrdiff_t offset = offsets[componentClass];
        return offset == kUnrelated ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kUnrelated = kUnknown + 1;

    template <typename Base>
    [[gnu::noinline]] static void Learn(Base* component, int componentClass) {
        if (componentClass >= std::ssize(offsets)) offsets.resize(componentClass + 1, kUnknown);
        const auto* target = reinterpret_cast<const char*>(dynamic_cast<T*>(component));
        offsets[componentClass] = target ? target - reinterpret_cast<const char*>(component) : kUnrelated;
    }

    static inline std::vector<std::ptrdiff_t> offsets;
};

}  // namespace detail
}  // namespace engine
