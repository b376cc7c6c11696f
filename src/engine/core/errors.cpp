/*
 * Turns exceptions that escaped a guarded call into log lines and a record kept in one shared
 * UncaughtErrors state. ReportUncaught writes that record through NoteCurrentError; the accessors
 * only read it.
 */
#include "engine/core/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/asset_failure.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/state.h"

namespace engine {
namespace {

struct UncaughtErrors {
    int count = 0;
    std::string first;
    std::optional<std::string> firstOfAnAsset;
};

// Rethrows the exception being handled to learn its type, so it must run inside a catch block:
// with none active, `throw` ends the program.
std::string NoteCurrentError(UncaughtErrors& errors) {
    try {
        throw;
    } catch (const AssetError& error) {
        if (!errors.firstOfAnAsset) errors.firstOfAnAsset = error.what();
        return error.what();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching backwards from the first '<' keeps namespaces inside template arguments from
    // matching: a::Box<b::Item> gives Box<b::Item>.
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

void ReportUncaught(const std::type_info& source) {
    auto& errors = State<UncaughtErrors>();
    const std::string text = fmt::format("Uncaught error in {}: {}", ClassName(source), NoteCurrentError(errors));
    // Only the first text is kept; later errors just raise the count.
    if (errors.count++ == 0) errors.first = text;
    Log::Error("{}", text);
}

int UncaughtErrorCount() { return State<UncaughtErrors>().count; }

const std::string& FirstUncaughtError() { return State<UncaughtErrors>().first; }

const std::optional<std::string>& FirstAssetFailure() { return State<UncaughtErrors>().firstOfAnAsset; }

}  // namespace engine
