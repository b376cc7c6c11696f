#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

// The words of one line of a script, taken from the left. Whatever is missing or malformed throws a CommandError.
class CommandLine {
public:
    // Splits at blanks; "quotes" keep a word together, and # starts a comment.
    explicit CommandLine(std::string_view line);

    bool IsAtEnd() const { return _next == _words.size(); }
    int Remaining() const { return static_cast<int>(_words.size() - _next); }

    std::string Word();
    float Number();
    // A number of seconds, from 0 to a day.
    float Duration();
    int Count();
    engine::Vec2 Point();
    bool OnOrOff();

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace playtest
