/*
 * Holds a request open for each topic and raises its lines as push messages on the main thread. On
 * the topic's thread, Read gathers bytes into lines and Deliver parses them and posts the
 * messages; when the request ends, the loop pauses and connects again. The count of waiting
 * messages and the stop token are shared with the posted tasks. Removing a topic destroys its
 * jthread, which requests the stop and waits for the thread to end.
 */
#include "platform/desktop/http_push.h"

#include <condition_variable>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/http.h"

namespace platform {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr std::size_t kMaxLineBytes = 16 * 1024;
// A server that floods the game loses the messages beyond these.
constexpr int kMaxWaitingMessages = 8;
constexpr std::chrono::milliseconds kFirstPause = 500ms;
constexpr std::chrono::milliseconds kLongestPause = 60s;

// A missing key and a value of another type both give nothing, where a plain get would throw on
// the wrong type.
std::optional<std::string> TextAt(const json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// A sender's name goes to the log, where a line break would let the server write lines of its own.
std::string Printable(std::string text) {
    // The character is taken as unsigned because iscntrl is undefined for negative values, which
    // bytes beyond ASCII may have.
    std::ranges::replace_if(
        text, [](unsigned char character) { return std::iscntrl(character); }, ' ');
    return text;
}

// Any JSON object makes a message. For the topic "news", a line of {} gives one from
// "/topics/news" without notification or data.
std::optional<PushMessage> ParseMessage(std::string_view line, const std::string& topic) {
    const json object = json::parse(line, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    PushMessage message{.From = Printable(TextAt(object, "from").value_or("/topics/" + topic))};
    if (const auto part = object.find("notification"); part != object.end() && part->is_object()) {
        message.Notification = PushNotification{TextAt(*part, "title"), TextAt(*part, "body")};
    }
    if (const auto data = object.find("data"); data != object.end() && data->is_object()) {
        for (const auto& [key, value] : data->items()) {
            // An entry that is not text is dropped alone, and the rest of the message stays.
            if (value.is_string()) message.Data[key] = value.get<std::string>();
        }
    }
    return message;
}

// A sleep that a stop request cuts short; otherwise unsubscribing might wait out a whole minute.
// The condition is never true, so a chance wake-up goes back to waiting.
void Pause(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

// The body of one topic's thread. It reaches the client only through the main thread's queue.
class TopicReader {
public:
    TopicReader(PushClient& client, std::string url, std::string topic)
        : _client(&client), _url(std::move(url)), _topic(std::move(topic)) {}

    void operator()(const std::stop_token& stop) {
        _stop = stop;
        // Bound here and not in the constructor, since the thread runs its own copy of the reader
        // and an earlier pointer would lead to another one.
        const HttpRequest request{
            .Url = _url, .TimeoutSeconds = 0.0f, .OnData = std::bind_front(&TopicReader::Read, this)};
        // Failures in a row wait 0.5, 1, 2, 4, 8, 16 and 32 seconds, then 60 each time.
        for (auto pause = kFirstPause; !stop.stop_requested(); pause = std::min(pause * 2, kLongestPause)) {
            const auto connectedAt = std::chrono::steady_clock::now();
            // Half a line left by a broken connection must not run into the first line of the
            // next.
            _line.clear();
            const HttpResponse response = Send(request, stop);
            // Checked before the warning, so that a requested stop is not logged as a lost topic.
            if (stop.stop_requested()) return;
            if (!response.Succeeded()) engine::Log::Warning("[Push] Lost the topic {}: {}", _topic, response.Error);
            // A connection that held for over a minute counts as a recovery, and the pauses start
            // again from the shortest.
            if (std::chrono::steady_clock::now() - connectedAt > kLongestPause) pause = kFirstPause;
            Pause(pause, stop);
        }
    }

private:
    bool Read(std::string_view data) {
        for (const char byte : data) {
            if (byte == '\n') {
                Deliver(std::exchange(_line, {}));
            } else {
                _line += byte;
            }
            // Bounds the memory that a server can take up by never sending a line break.
            if (_line.size() > kMaxLineBytes) return false;
        }
        return !_stop.stop_requested();
    }

    void Deliver(std::string_view line) {
        // Only this thread raises the count, so it cannot pass the limit between the check and the
        // increment.
        if (*_waiting >= kMaxWaitingMessages) return;
        std::optional<PushMessage> message = ParseMessage(line, _topic);
        if (!message) return;
        ++*_waiting;
        _mainThread->Post([client = _client, stop = _stop, waiting = _waiting, message = std::move(*message)] {
            // Counted down even when the message is then dropped, or its place would stay taken.
            --*waiting;
            // Unsubscribing and the end of the client both stop the thread first.
            if (!stop.stop_requested()) client->MessageReceived.Raise(message);
        });
    }

    PushClient* _client;
    std::string _url;
    std::string _topic;
    // Fetched while Subscribe builds the reader, so the topic's thread does not look up engine
    // state itself.
    std::shared_ptr<engine::MainThreadQueue> _mainThread = engine::State<engine::Tasks>().MainThread();
    std::shared_ptr<std::atomic<int>> _waiting = std::make_shared<std::atomic<int>>(0);
    std::stop_token _stop;
    std::string _line;
};

// The name becomes part of the address unescaped, so characters with a meaning there, such as '/'
// or '?', are kept out.
bool IsTopicCharacter(unsigned char character) {
    return std::isalnum(character) || character == '-' || character == '_';
}

}  // namespace

HttpPush::HttpPush(std::string url) : _url(std::move(url)) {
    if (!_url.ends_with('/')) _url += '/';
}

void HttpPush::Subscribe(const std::string& topic) {
    if (!std::ranges::all_of(topic, IsTopicCharacter)) throw std::invalid_argument("Not a topic's name: " + topic);
    // A topic that is already subscribed keeps its running thread, and the new reader is
    // discarded.
    _readers.try_emplace(topic, TopicReader(*this, _url + topic, topic));
}

}  // namespace platform
