#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

// Carries out a script, a command a line, and answers each with one line of JSON. A command that fails does not stop
// those after it. True when all were ok.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace playtest
