#include "engine/audio/audio_clip.h"

#include <limits>
#include <numeric>

#include <fmt/core.h>
#include <sndfile.hh>

#include "engine/core/math.h"

namespace engine {
namespace {

SndfileHandle Open(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    // A file that was cut short has no known length, and claims the largest.
    if (file.error() != SF_ERR_NO_ERROR || file.frames() <= 0 || file.frames() == SF_COUNT_MAX)
        throw AssetError("Cannot read the sound " + path.string());
    return file;
}

Ref<AudioClip> FindClip(std::string_view name) {
    const std::string path = fmt::format("sounds/{}", name);
    if (const auto known = Resources::Load<AudioClip>(path)) return known;

    const std::filesystem::path file = Resources::FilePath(path + ".ogg");
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) return {};
    Resources::Define<AudioClip>(path, [file](AudioClip& clip) { clip.File = file; });
    return Resources::Load<AudioClip>(path);
}

}  // namespace

float AudioClip::Length() const {
    if (!_length) {
        const SndfileHandle file = Open(File);
        _length = static_cast<float>(file.frames()) / static_cast<float>(file.samplerate());
    }
    return *_length;
}

MonoSamples AudioClip::Decode() const {
    SndfileHandle file = Open(File);
    const int channels = file.channels();
    // As floats, because the library's own conversion wraps around where a lossy file overshoots.
    std::vector<float> frames(file.frames() * channels);
    frames.resize(file.readf(frames.data(), file.frames()) * channels);

    MonoSamples samples{.Values = {}, .Rate = file.samplerate()};
    samples.Values.reserve(frames.size() / channels);
    for (auto frame = frames.begin(); frame != frames.end(); frame += channels) {
        const float mean = std::accumulate(frame, frame + channels, 0.0f) / static_cast<float>(channels);
        const float scaled = Clamp(mean, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max();
        samples.Values.push_back(static_cast<std::int16_t>(scaled));
    }
    return samples;
}

Ref<AudioClip> LoadAudioClip(std::string_view name) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) throw AssetError(fmt::format("Missing sound \"sounds/{}.ogg\"", name));
    return clip;
}

std::vector<Ref<AudioClip>> LoadAudioClips(std::string_view sound) {
    std::vector<Ref<AudioClip>> clips{LoadAudioClip(fmt::format("{}_1", sound))};
    while (const Ref<AudioClip> next = FindClip(fmt::format("{}_{}", sound, clips.size() + 1))) clips.push_back(next);
    return clips;
}

}  // namespace engine
