/*
 * Keeps typed values in a map and passes the whole map to Write, but only when something has
 * changed since the last Save.
 */
#include "platform/preferences.h"

#include <utility>

#include "platform/service.h"

namespace platform {
namespace {

template <typename T>
T Get(const PreferenceStore::Values& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    // Null when another type is stored: an int read through GetFloat gives the fallback, not a
    // converted number.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(_values, key, std::string(fallback));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Get(_values, key, fallback); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(_values, key, fallback); }

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Types are compared too, so the int 1 over the float 1.0 is a change, while the same int
    // again costs no write.
    if (entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasChanged = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _hasChanged = true;
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    _hasChanged = true;
}

void PreferenceStore::Save() {
    // Clears the mark as it reads it, so a second Save in a row writes nothing.
    if (std::exchange(_hasChanged, false)) Write(_values);
}

PreferenceStore& Preferences() { return *Service<PreferenceStore>(); }

}  // namespace platform
