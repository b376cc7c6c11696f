/*
 * Steps through a vector by element: the caller passes the current one and gets the next. The
 * direction of travel and the last random index are kept in engine state under the vector's
 * address, so a list must stay the same object between calls, and a copy starts afresh. Elements
 * are found with ==, so among equal ones the first counts as the current position.
 */
#pragma once

#include <stdexcept>
#include <unordered_map>

#include "game/prelude.h"

// Walks a list in a loop, back and forth or at random, and remembers for each list where it stands.
class ListUtility {
public:
    template <typename T>
    static void ThrowIndexOutOfRangeException(const std::vector<T>& collection, const T& element) {
        if (IndexOf(collection, element) < 0) throw std::out_of_range("No such element in collection!");
    }

    // -1 when the element is absent. A list that is new starts out going forward.
    template <typename T>
    static int GetIndex(const std::vector<T>& collection, const T& element) {
        // Leaves a direction that is already recorded as it is. This has to come before any use of
        // IsForward, which throws for a list that has no entry.
        engine::State<Memory>().s_reverseDictionary.try_emplace(&collection, true);
        return IndexOf(collection, element);
    }

    // The result may be -1 or the size of the list, so the caller has to deal with the ends. The
    // list must have been through GetIndex before.
    template <typename T>
    static int GetNextIndex(const std::vector<T>& collection, int index) {
        return IsForward(&collection) ? index + 1 : index - 1;
    }

    template <typename T>
    static int GetRandomIndex(const std::vector<T>& collection) {
        if (collection.empty()) throw std::out_of_range("The collection is empty!");
        return Random::Range(0, static_cast<int>(collection.size()));
    }

    // In {A, B, C}, B gives C, and C gives A because (2 + 1) % 3 is 0. An empty list throws before
    // the remainder is taken, as no element is found in it.
    template <typename T>
    static T GetNextElementInLoop(const std::vector<T>& collection, const T& element) {
        ThrowIndexOutOfRangeException(collection, element);
        return collection[(IndexOf(collection, element) + 1) % collection.size()];
    }

    template <typename T>
    static T GetNextElementInReverse(const std::vector<T>& collection, const T& element) {
        ThrowIndexOutOfRangeException(collection, element);
        // The only element is both first and last. Without this line the direction would be set to
        // forward and index 1 would be read.
        if (collection.size() == 1) return element;
        const int index = GetIndex(collection, element);
        // The turn is made before the step, so each end comes once: A, B, C, B, A.
        if (index == 0 || index == std::ssize(collection) - 1) IsForward(&collection) = index == 0;
        return collection[GetNextIndex(collection, index)];
    }

    // Gives each end twice as it turns.
    template <typename T>
    static T GetNextElementInRepeatReverse(const std::vector<T>& collection, const T& element) {
        ThrowIndexOutOfRangeException(collection, element);
        const int next = GetNextIndex(collection, GetIndex(collection, element));
        if (next >= 0 && next < std::ssize(collection)) return collection[next];
        // The step would leave the list, so the element is given again and the direction turns: A,
        // B, C, C, B, A, A. Before the front, next is -1 and the walk goes forward; past the back
        // it goes backward.
        IsForward(&collection) = next < 0;
        return element;
    }

    template <typename T>
    static T GetRandomRepeatElement(const std::vector<T>& collection) {
        return collection[GetRandomIndex(collection)];
    }

    // Never the same index twice in a row, where there is another.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& collection) {
        // A new list starts at -1, which equals no index, so its first draw is accepted whatever
        // it is.
        int& last = engine::State<Memory>().s_randomDictionary.try_emplace(&collection, -1).first->second;
        // The draw is repeated while it equals the last one. The size test below lets a list of
        // one element through, where the repetition would never end.
        int index = GetRandomIndex(collection);
        while (index == last && collection.size() > 1) index = GetRandomIndex(collection);
        last = index;
        return collection[index];
    }

    // The keys are Refs to components, and to objects.
    template <typename Dictionary>
    static void DestroyAllMonoBehaviours(const Dictionary& dictionary) {
        for (const auto& [component, value] : dictionary) {
            // An empty Ref is skipped, as there is no object to reach through it. The dictionary
            // keeps its entries.
            if (component) engine::Destroy(component->Object());
        }
    }

    template <typename Dictionary>
    static void DestroyAllTransforms(const Dictionary& dictionary) {
        for (const auto& [object, value] : dictionary) engine::Destroy(object);
    }

private:
    // The keys are untyped addresses, so lists of different element types share the same two maps.
    struct Memory {
        std::unordered_map<const void*, bool> s_reverseDictionary;
        std::unordered_map<const void*, int> s_randomDictionary;
    };

    static bool& IsForward(const void* collection) {
        return engine::State<Memory>().s_reverseDictionary.at(collection);
    }

    template <typename T>
    static int IndexOf(const std::vector<T>& collection, const T& element) {
        const auto found = std::ranges::find(collection, element);
        return found == collection.end() ? -1 : static_cast<int>(found - collection.begin());
    }
};
