/*
 * Finds sound files, measures them and makes the functions that decode them to mono 16-bit
 * samples. Clips are looked up by FindClip, and their length and rate come from HeaderOf, which
 * keeps one entry per file in a shared map. Ogg files are measured from their pages alone, other
 * files by libsndfile. The decoder compares the frames it gets with that measured count, so the
 * two must agree for a file to play.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <limits>
#include <map>
#include <numeric>

#include <fmt/core.h>
#include <sndfile.hh>

#include "engine/core/math.h"
#include "engine/core/state.h"

namespace engine {
namespace {

constexpr std::string_view kOggCapture = "OggS";

AssetError Unreadable(const std::filesystem::path& path) {
    return AssetError("Cannot read the sound " + path.string());
}

SndfileHandle Open(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    // A file that was cut short has no known length, and claims the largest.
    if (file.error() != SF_ERR_NO_ERROR || file.frames() <= 0 || file.frames() == SF_COUNT_MAX) throw Unreadable(path);
    return file;
}

// Reads `size` bytes, at most 8, from `at`, the last one first so that it ends up highest: 44 AC
// 00 00 gives 0xAC44, which is 44100. The caller must have checked that the bytes are there.
// Without the cast, a byte from 0x80 up could count as negative and spoil the higher bits.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where a page keeps its checksum.
constexpr std::size_t kChecksumAt = 22;
constexpr int kChecksumSize = 4;

// The checksum of an Ogg page: CRC-32 with the polynomial 0x04c11db7, most significant bit first, from 0.
std::uint32_t PageChecksum(std::string_view page) {
    // Built once, on the first call. An entry is what its byte leaves behind after eight shifts:
    // for 1, the bit reaches the top after seven, and the eighth pushes it out and leaves
    // 0x04c11db7.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ ((value & 0x80000000U) ? 0x04c11db7U : 0U);
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    const auto add = [&crc](std::string_view bytes) {
        for (const char byte : bytes) crc = (crc << 8) ^ table[(crc >> 24) ^ static_cast<unsigned char>(byte)];
    };
    // The checksum's own place counts as zeros.
    add(page.substr(0, kChecksumAt));
    // The size is given because the text would otherwise end at its first zero and add nothing.
    add(std::string_view("\0\0\0\0", kChecksumSize));
    add(page.substr(kChecksumAt + kChecksumSize));
    return crc;
}

struct OggLength {
    std::int64_t frames = 0;
    int rate = 0;
};

// Walks the pages of a single Vorbis stream and checks each of them, which needs none of its packets decoded. Its
// length is the position of the last page that ends a packet. Empty when a page is damaged, missing or out of place.
std::optional<OggLength> ReadOggPages(std::string_view bytes) {
    // The fixed part of a page's header; a table of segment sizes, one byte each, follows it.
    constexpr std::size_t kPageHeader = 27;
    constexpr std::uint8_t kFirstPage = 0x02;
    constexpr std::uint8_t kLastPage = 0x04;
    constexpr std::string_view kIdentification("\x01vorbis", 7);
    constexpr std::size_t kIdentificationSize = 30;
    // Stands for a page on which no packet ends.
    constexpr std::uint64_t kNoPosition = std::numeric_limits<std::uint64_t>::max();

    OggLength length;
    std::uint64_t serial = 0;
    // The number of the last page walked. The second page must carry 1 and the third 2, so a lost
    // or repeated page shows.
    std::uint64_t sequence = 0;
    bool ended = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view rest = bytes.substr(at);
        // Pages must follow each other without a gap: stray bytes between them, or any data after
        // the last page, refuse the file.
        if (ended || rest.size() < kPageHeader || !rest.starts_with(kOggCapture) || rest[4] != 0) return {};
        const auto flags = static_cast<std::uint8_t>(rest[5]);
        const std::size_t segments = static_cast<unsigned char>(rest[26]);
        if (rest.size() < kPageHeader + segments) return {};
        std::size_t size = kPageHeader + segments;
        // The body is as long as its segments together: sizes of 255 and 45 make a page of 27 + 2
        // + 300 = 329 bytes.
        for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(rest[kPageHeader + i]);
        if (rest.size() < size) return {};
        const std::string_view page = rest.substr(0, size);
        if (PageChecksum(page) != LittleEndian(page, kChecksumAt, kChecksumSize)) return {};

        const bool isFirst = at == 0;
        // The flag belongs on the page at 0 and on no later one, which turns away a second stream
        // mixed into the file.
        if (((flags & kFirstPage) != 0) != isFirst) return {};
        if (isFirst) {
            const std::string_view body = page.substr(kPageHeader + segments);
            // In this packet byte 11 is the number of channels, and the four bytes from 12 on are
            // the sample rate.
            if (body.size() < kIdentificationSize || !body.starts_with(kIdentification) || body[11] == 0) return {};
            length.rate = static_cast<int>(LittleEndian(body, 12, 4));
            serial = LittleEndian(page, 14, 4);
        } else if (LittleEndian(page, 14, 4) != serial || LittleEndian(page, 18, 4) != ++sequence) {
            return {};
        }
        if (const std::uint64_t position = LittleEndian(page, 6, 8); position != kNoPosition)
            length.frames = static_cast<std::int64_t>(position);
        ended = (flags & kLastPage) != 0;
        at += size;
    }
    // A file cut exactly between two pages passes each page's checks, and is caught only here, by
    // its missing last page.
    if (!ended || length.frames <= 0 || length.rate <= 0) return {};
    return length;
}

struct ReadHeaders {
    std::map<std::filesystem::path, AudioClip::Header> files;
};

AudioClip::Header HeaderOf(const std::filesystem::path& path) {
    auto& known = State<ReadHeaders>().files;
    // Makes "sounds/./a.ogg" and "sounds/a.ogg" share an entry. It works on the text alone and
    // does not follow links.
    const std::filesystem::path key = path.lexically_normal();
    if (const auto found = known.find(key); found != known.end()) return found->second;

    AudioClip::Header header;
    // Decoding a Vorbis stream takes its codebooks, and the library learns their length only after it has set them up;
    // the pages alone tell it.
    if (const std::optional<std::string> bytes = ReadWholeFile(path); bytes && bytes->starts_with(kOggCapture)) {
        const std::optional<OggLength> length = ReadOggPages(*bytes);
        if (!length) throw Unreadable(path);
        header = {.frames = length->frames, .rate = length->rate};
    } else {
        const SndfileHandle file = Open(path);
        header = {.frames = file.frames(), .rate = file.samplerate()};
    }
    // A malformed file has thrown before this, so it leaves no entry and is read again on the next
    // call.
    return known[key] = header;
}

// Empty when there is no such file, which is how LoadAudioClips learns where the variants end.
Ref<AudioClip> FindClip(std::string_view name) {
    const std::string path = fmt::format("sounds/{}", name);
    if (const auto known = Resources::Load<AudioClip>(path)) return known;

    const std::filesystem::path file = Resources::FilePath(path + ".ogg");
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) return {};
    Resources::Define<AudioClip>(path, [file](AudioClip& clip) {
        clip.File = file;
        // Called only to read the header, so that a malformed file fails when it is loaded and not
        // when it is first played.
        clip.Length();
    });
    return Resources::Load<AudioClip>(path);
}

}  // namespace

const AudioClip::Header& AudioClip::Read() const {
    // Read once per clip, so File has to be set before this and left alone afterwards.
    if (!_header) _header = HeaderOf(File);
    return *_header;
}

float AudioClip::Length() const {
    const Header& header = Read();
    return static_cast<float>(header.frames) / static_cast<float>(header.rate);
}

std::function<MonoSamples()> AudioClip::Decoder() const {
    // The header is read here, on the caller's thread, because HeaderOf uses a shared map without
    // a lock. The function itself carries only copies.
    return [path = File, expected = Read().frames] {
        SndfileHandle file = Open(path);
        const int channels = file.channels();
        // As floats, because the library's own conversion wraps around where a lossy file overshoots.
        std::vector<float> frames(file.frames() * channels);
        const sf_count_t read = file.readf(frames.data(), file.frames());
        // A damaged page in the middle is skipped over, and leaves the clip short.
        if (read != expected) throw Unreadable(path);
        frames.resize(read * channels);

        MonoSamples samples{.Values = {}, .Rate = file.samplerate()};
        samples.Values.reserve(read);
        for (auto frame = frames.begin(); frame != frames.end(); frame += channels) {
            const float mean = std::accumulate(frame, frame + channels, 0.0f) / static_cast<float>(channels);
            // A mean of 0.5 gives 16383. An overshoot to 1.2 is held at 1 and gives 32767;
            // unclamped it would be 39320, which 16 bits cannot hold.
            const float scaled = Clamp(mean, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max();
            samples.Values.push_back(static_cast<std::int16_t>(scaled));
        }
        return samples;
    };
}

Ref<AudioClip> LoadAudioClip(std::string_view name) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) throw AssetError(fmt::format("Missing sound \"sounds/{}.ogg\"", name));
    return clip;
}

std::vector<Ref<AudioClip>> LoadAudioClips(std::string_view sound) {
    // The first variant has to exist. After it the numbers are tried until one is missing, so
    // files _1, _2 and _4 give two clips.
    std::vector<Ref<AudioClip>> clips{LoadAudioClip(fmt::format("{}_1", sound))};
    while (const Ref<AudioClip> next = FindClip(fmt::format("{}_{}", sound, clips.size() + 1))) clips.push_back(next);
    return clips;
}

void AudioClip::ReadEveryHeader() {
    const std::filesystem::path root = Resources::FilePath("sounds");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".ogg") HeaderOf(entry.path());
    }
}

}  // namespace engine
