#pragma once

#include <string>
#include <string_view>

// Case is ASCII case: names and keys are ASCII.
namespace engine {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string_view Trimmed(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
