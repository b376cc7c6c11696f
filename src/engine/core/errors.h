#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

// Logs and counts the exception being handled as one that left a hook, routine or handler of `source`.
void ReportUncaught(const std::type_info& source);
int UncaughtErrorCount();
// The text of the first one, which is usually the cause of the rest.
const std::string& FirstUncaughtError();

// The way for the engine to call game code: an error ends only that call.
template <typename F>
void Guard(const std::type_info& source, F&& call) {
    try {
        call();
    } catch (...) {
        ReportUncaught(source);
    }
}

}  // namespace engine
