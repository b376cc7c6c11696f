#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <ranges>
#include <stdexcept>
#include <vector>

template <typename TKey, typename TValue>
struct KeyValue {
    TKey Key{};
    TValue Value{};
};

// A short table that keeps its entries in the order in which they were written. A key may come twice.
template <typename TKey, typename TValue>
class SerializedDictionary {
public:
    using Entry = KeyValue<TKey, TValue>;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Entry> items) : _items(items) {}

    void Init() { _items.clear(); }
    void Add(TKey key, TValue value) { _items.push_back({std::move(key), std::move(value)}); }

    // Views: they show the entries as they are when walked.
    auto Keys() const { return _items | std::views::transform(&Entry::Key); }
    auto Values() const { return _items | std::views::transform(&Entry::Value); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    // The first entry with that key. Throws when there is none.
    const TValue& operator[](const TKey& key) const {
        const auto found = std::find_if(begin(), end(), [&key](const Entry& entry) { return entry.Key == key; });
        if (found == end()) throw std::out_of_range("The dictionary has no matching element");
        return found->Value;
    }

    // Throws when a key comes twice.
    std::map<TKey, TValue> ConvertToDictionary() const {
        std::map<TKey, TValue> dictionary;
        for (const auto& [key, value] : _items) {
            if (!dictionary.emplace(key, value).second)
                throw std::invalid_argument("The dictionary has a duplicate key");
        }
        return dictionary;
    }

private:
    std::vector<Entry> _items;
};
