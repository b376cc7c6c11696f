/*
 * Splits a script line into words once, then hands them out from left to right. Each typed reader
 * takes its text through Word, so a missing word is reported in one place, and a word that fails
 * to parse has still been consumed.
 */
#include "playtest/command_line.h"

#include <charconv>

#include "engine/core/text.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

template <typename T>
T ParseWithin(const std::string& word, T min, T max, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x" fails although it starts with a number. NaN fails
    // both range tests.
    if (error == std::errc() && end == word.data() + word.size() && value >= min && value <= max) return value;
    throw CommandError(fmt::format("\"{}\" is not {}", word, what));
}

}  // namespace

CommandLine::CommandLine(std::string_view line) {
    for (line = engine::Trimmed(line); !line.empty() && line.front() != '#'; line = engine::Trimmed(line)) {
        const bool isQuoted = line.front() == '"';
        if (isQuoted) line.remove_prefix(1);
        // A bare word also ends at #, so a#b gives the word a and then a comment. With no
        // delimiter left, the minimum turns npos into the line's end.
        const std::size_t end = std::min(line.find_first_of(isQuoted ? "\"" : " \t#"), line.size());
        if (isQuoted && end == line.size()) throw CommandError("a quote is not closed");
        _words.emplace_back(line.substr(0, end));
        // Skips the closing quote as well. An empty pair of quotes therefore still gives a word,
        // an empty one.
        line.remove_prefix(isQuoted ? end + 1 : end);
    }
}

std::string CommandLine::Word() {
    if (IsAtEnd()) throw CommandError("a word is missing");
    return _words[_next++];
}

float CommandLine::Number() {
    // Finite, so that infinity is refused too.
    constexpr float kLimit = 1e9f;
    return ParseWithin(Word(), -kLimit, kLimit, "a number");
}

float CommandLine::Duration() {
    constexpr float kDay = 86400.0f;
    return ParseWithin(Word(), 0.0f, kDay, "a number of seconds");
}

int CommandLine::Count() { return ParseWithin(Word(), 0, std::numeric_limits<int>::max(), "a whole number"); }

engine::Vec2 CommandLine::Point() {
    const float x = Number();
    return {x, Number()};
}

bool CommandLine::OnOrOff() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw CommandError(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

}  // namespace playtest
