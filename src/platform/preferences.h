#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Small values that are kept between runs. A key holds one value; reading it as another type gives the fallback.
// This base keeps them in memory only.
class PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~PreferenceStore() = default;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Starts writing what has changed and returns at once. The end of the game saves too.
    void Save();

protected:
    virtual void Write(const Values& /*values*/) {}

    Values _values;

private:
    void Set(std::string_view key, Value value);

    bool _hasChanged = false;
};

PreferenceStore& Preferences();

}  // namespace platform
