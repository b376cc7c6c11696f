/*
 * Plays clips on a fixed set of OpenAL sources, through the speakers or into memory. A caller gets
 * a voice from Start, changes it with Adjust, and gives it back with Release or Silence. Samples
 * come from BufferOf, which keeps one OpenAL buffer per clip until the device is destroyed.
 * Prepare has clips decoded ahead on a second thread; that thread makes no OpenAL calls, and its
 * results are uploaded by Collect or BufferOf on the caller's thread.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/math.h"

namespace engine {
namespace {

// The sound drivers print pages about every card they fail to find, and offer no common way to stop it.
class MutedTerminal {
public:
    // This redirects the descriptor of the whole process, so whatever any thread writes to stderr
    // in the meantime is lost too. Keep its life as short as the opening of a device.
    MutedTerminal() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Without a saved copy there would be no way back, so stderr is then left as it is.
        if (_saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;
    ~MutedTerminal() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

}  // namespace

// One thread that decodes clips in turn. It knows them only by address, and never reads them.
class AudioDevice::Decoding {
public:
    struct Result {
        const AudioClip* clip = nullptr;
        MonoSamples samples;
        std::exception_ptr error;
    };

    void Add(const AudioClip* clip, std::function<MonoSamples()> decode) {
        {
            const std::lock_guard lock(_mutex);
            _waiting.push_back({clip, std::move(decode)});
        }
        _changed.notify_all();
        // The thread starts with the first job, which is already queued by now. _worker is not
        // guarded by the lock, so Add belongs to a single thread.
        if (!_worker.joinable()) _worker = std::jthread([this](std::stop_token stop) { Work(stop); });
    }

    // The clip's result once it is done; empty when it has not been started, and is so no longer asked for.
    std::optional<Result> Take(const AudioClip* clip) {
        std::unique_lock lock(_mutex);
        // A job that is still waiting is withdrawn, so that the caller can decode it at once
        // instead of after everything ahead of it.
        if (const auto waiting = std::ranges::find(_waiting, clip, &Job::clip); waiting != _waiting.end()) {
            _waiting.erase(waiting);
            return {};
        }
        // Work stores the result and clears _current under one hold of the lock, so when this wait
        // ends the result is already in _done.
        _changed.wait(lock, [&] { return _current != clip; });
        const auto done = std::ranges::find(_done, clip, &Result::clip);
        if (done == _done.end()) return {};
        Result result = std::move(*done);
        _done.erase(done);
        return result;
    }

    std::vector<Result> TakeDone() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_done, {});
    }

private:
    struct Job {
        const AudioClip* clip = nullptr;
        std::function<MonoSamples()> decode;
    };

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // Sleeps until there is a job. After a stop request it no longer sleeps but still reports
        // waiting jobs, so the queue is worked off before the thread ends.
        while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _current = job.clip;
            // Decoding runs without the lock, so Add and TakeDone do not have to wait for it.
            lock.unlock();
            Result result{.clip = job.clip, .samples = {}, .error = nullptr};
            try {
                result.samples = job.decode();
            } catch (...) {
                // Carried over to the thread that takes the result; an exception that left Work
                // would end the program.
                result.error = std::current_exception();
            }
            lock.lock();
            _done.push_back(std::move(result));
            _current = nullptr;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    const AudioClip* _current = nullptr;
    std::vector<Result> _done;
    // Last, so that it is destroyed first: its destructor joins the thread while the members that
    // Work uses still exist.
    std::jthread _worker;
};

// The context is declared after the device so that it is destroyed before it; OpenAL does not
// close a device that still has contexts.
struct AudioDevice::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    // Takes over `device`, and closes it again if no context can be made. The attributes come
    // without the 0 that ends the list, which is added here.
    static std::unique_ptr<Connection> Make(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The limiter keeps a pile of blasts from clipping.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        auto connection = std::make_unique<Connection>();
        connection->device.reset(device);
        connection->context.reset(alcCreateContext(device, attributes.data()));
        if (!connection->context || !alcMakeContextCurrent(connection->context.get())) return nullptr;
        return connection;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const MutedTerminal muted;
    auto connection = Connection::Make(alcOpenDevice(nullptr), {});
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AudioDevice>(connection ? new AudioDevice(std::move(connection)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMemory() {
    const MutedTerminal muted;
    auto connection = Connection::Make(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kMemoryRate});
    if (!connection) throw std::runtime_error("OpenAL cannot mix into memory");
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection)
    : _connection(std::move(connection)), _voices(kVoices) {
    // The mixer needs each sound's loudness to share out the voices, so it works out the distances itself.
    alDistanceModel(AL_NONE);
    alGenSources(kVoices, _voices.data());
    for (int voice = 0; voice < kVoices; ++voice) _freeVoices.push_back(voice);
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. Both need the context, which is let go only afterwards and then destroyed with
    // _connection.
    alDeleteSources(kVoices, _voices.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

int AudioDevice::Start(Ref<AudioClip> clip, float seconds, const VoiceSettings& settings) {
    // Comes before a voice is taken: decoding may throw, and the voice would then be lost.
    const ALuint buffer = BufferOf(clip);
    // Throws std::out_of_range when no voice is free.
    const int voice = _freeVoices.at(0);
    _freeVoices.pop_front();

    const ALuint source = _voices[voice];
    // A released voice may still be sounding, and OpenAL does not let a playing source change its
    // buffer.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, seconds);
    Adjust(voice, settings);
    alSourcePlay(source);
    return voice;
}

void AudioDevice::Adjust(int voice, const VoiceSettings& settings) {
    // OpenAL widens the front of a stereo mix: from this angle on, a sound comes from one speaker alone.
    constexpr float kFullPanDegrees = 60.0f;
    // A pan of 0.5 gives 30 degrees, and so the position (0.5, 0, -0.87). The point stays at
    // distance 1 in front of the listener, and only its direction matters.
    const float angle = settings.Pan * kFullPanDegrees * kDegToRad;

    const ALuint source = _voices[voice];
    alSourcef(source, AL_GAIN, settings.Gain);
    alSourcef(source, AL_PITCH, settings.Pitch);
    alSourcei(source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
}

void AudioDevice::Release(int voice) {
    // A looping source would otherwise sound on until Start reused it.
    alSourcei(_voices[voice], AL_LOOPING, AL_FALSE);
    _freeVoices.push_back(voice);
}

void AudioDevice::Silence(int voice) {
    alSourcef(_voices[voice], AL_GAIN, 0.0f);
    Release(voice);
}

std::vector<StereoSample> AudioDevice::Render(float seconds) {
    // Half a second gives 22050 samples. The two floats of a StereoSample match the format that
    // OpenMemory asks for, and only such a device can be rendered.
    std::vector<StereoSample> samples(RoundToInt(seconds * kMemoryRate));
    alcRenderSamplesSOFT(_connection->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void AudioDevice::Prepare(const std::vector<Ref<AudioClip>>& clips) {
    if (!_decoding) _decoding = std::make_unique<Decoding>();
    for (const Ref<AudioClip>& clip : clips) {
        // Passes over clips that have a buffer or are already queued, so a list may be given
        // again.
        if (_buffers.contains(clip) || !_preparing.try_emplace(clip.Get(), clip).second) continue;
        _decoding->Add(clip.Get(), clip->Decoder());
    }
}

void AudioDevice::Collect() {
    // Also covers a device on which Prepare was never called, and which has no _decoding yet.
    if (_preparing.empty()) return;
    std::exception_ptr error;
    for (Decoding::Result& result : _decoding->TakeDone()) {
        auto entry = _preparing.extract(result.clip);
        const Ref<AudioClip> clip = entry ? entry.mapped() : Ref<AudioClip>();
        if (result.error) {
            // Only the first error is kept, and thrown after the loop: the results have already
            // left the queue, and throwing here would lose the good ones behind it.
            if (!error) error = result.error;
        } else if (clip) {
            Upload(clip, result.samples);
        }
    }
    if (error) std::rethrow_exception(error);
}

unsigned AudioDevice::BufferOf(Ref<AudioClip> clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end()) return known->second;
    if (const auto prepared = _preparing.find(clip.Get()); prepared != _preparing.end()) {
        // Forgotten before the result is known, so that a clip whose decoding failed is decoded
        // afresh on the next try.
        _preparing.erase(prepared);
        if (std::optional<Decoding::Result> result = _decoding->Take(clip.Get())) {
            if (result->error) std::rethrow_exception(result->error);
            return Upload(clip, result->samples);
        }
    }
    return Upload(clip, clip->Decode());
}

unsigned AudioDevice::Upload(Ref<AudioClip> clip, const MonoSamples& samples) {
    const auto bytes = static_cast<ALsizei>(samples.Values.size() * sizeof(std::int16_t));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the caller may drop them afterwards.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.Values.data(), bytes, samples.Rate);
    return _buffers[clip] = buffer;
}

}  // namespace engine
