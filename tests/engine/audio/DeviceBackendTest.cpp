// OpenAL Soft picks its backend once per process, so these tests play in a child process
// started with the backend they need.
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets environment variables for the child and puts the old values back afterwards.
class ScopedEnvironment {
public:
    // Copies the old value before overwriting it, since setenv may invalidate the pointer getenv
    // returned. An empty optional records that the variable was not set, which differs from being
    // set to an empty string.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    // Undoes the changes newest first, so a name set twice ends at its first value: going from a
    // to b to c saves a and b, then restores b and finally a.
    ~ScopedEnvironment() {
        for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
            if (saved->second) {
                setenv(saved->first.c_str(), saved->second->c_str(), 1);
            } else {
                unsetenv(saved->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The child re-runs the test from the top, so the folder is handed down through the
// environment rather than made twice.
fs::path CaptureFolder() {
    constexpr const char* key = "ENGINE_AUDIO_TEST_CAPTURE_FOLDER";
    // The parent finds no value, makes the folder and exports its path. The child inherits that
    // variable and returns here, so both agree on where the capture lies.
    if (const char* inherited = std::getenv(key)) {
        return inherited;
    }
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // finished path afterwards.
    std::string pattern = (fs::path(testing::TempDir()) / "audio_capture_XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    setenv(key, pattern.c_str(), 1);
    return pattern;
}

// Runs in the child. The inner block destroys the world before std::exit, which would not run the
// destructors of local objects. Exit code 2 reports that no device opened and fails the parent's
// check for code 0.
[[noreturn]] void PlayToneThenExit(float frequency, float seconds) {
    int code = 0;
    {
        engine::World world;
        auto* source = world.CreateGameObject("speaker")->AddComponent<engine::AudioSource>();
        source->clip = engine::Synth::ToClip(
            "tone", engine::Synth::Gain(engine::Synth::Tone(frequency, seconds), 0.8f));
        source->Play();
        if (!engine::AudioService::Of(world).hasDevice()) {
            std::cerr << "no device opened\n";
            code = 2;
        }
        // The writer mixes in real time; give it the whole clip and a little more.
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds + 0.3f));
    }
    std::exit(code);
}

// A decoded capture with one averaged sample per frame. The sample rate and channel count stay 0
// until a format chunk has been read.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> mono;
};

// Builds a little-endian number from its highest byte down: the bytes 34 12 (hex) give 0x12, then
// 0x1234. The cast to unsigned char stops bytes of 0x80 and above from being sign-extended over
// the others. The width may be at most 4, and the caller must keep the range inside the buffer.
std::uint32_t Little(const std::vector<char>& bytes, size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Reads 16-bit or float PCM from a RIFF file, plain or extensible, folded down to mono.
std::optional<Wave> ReadWave(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    // A file that could not be opened yields no bytes and is turned away here too.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Wave wave;
    int format = 0;
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        // A chunk may claim more bytes than the file has, so its size is cut to what is left and
        // the reads below stay in the buffer.
        const size_t size = std::min<size_t>(Little(bytes, at + 4, 4), bytes.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            format = static_cast<int>(Little(bytes, body, 2));
            wave.channels = static_cast<int>(Little(bytes, body + 2, 2));
            wave.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            bits = static_cast<int>(Little(bytes, body + 14, 2));
            // The extensible form keeps the actual sample format in the first two bytes of its
            // sub-format field, at offset 24, hence the need for at least 26 bytes.
            if (format == 0xFFFE && size >= 26) {
                format = static_cast<int>(Little(bytes, body + 24, 2));
            }
        } else if (id == "data" && wave.channels > 0) {
            const size_t frameBytes = static_cast<size_t>(wave.channels * bits / 8);
            for (size_t frame = body; frame + frameBytes <= body + size; frame += frameBytes) {
                float sum = 0.0f;
                for (int channel = 0; channel < wave.channels; ++channel) {
                    // In 16-bit stereo a frame is 4 bytes, with its samples at offsets 0 and 2.
                    const size_t sample = frame + static_cast<size_t>(channel * bits / 8);
                    // Going through a signed 16-bit type brings back the sign: 0x8000 becomes
                    // -32768 and then -1.0. A format handled by neither branch adds nothing, so it
                    // comes out as silence.
                    if (format == 1 && bits == 16) {
                        sum += static_cast<std::int16_t>(Little(bytes, sample, 2)) / 32768.0f;
                    } else if (format == 3 && bits == 32) {
                        const std::uint32_t raw = Little(bytes, sample, 4);
                        float value = 0.0f;
                        std::memcpy(&value, &raw, sizeof(value));
                        sum += value;
                    }
                }
                wave.mono.push_back(sum / static_cast<float>(wave.channels));
            }
        }
        // RIFF chunks start on even offsets, so a 5-byte body is followed by one padding byte.
        at = body + size + (size % 2);
    }
    return wave;
}

// The parent writes a config that sends output to a wave file, lets the child play into it, then
// measures the file. The variables must be set before EXPECT_EXIT starts the child, which picks
// its backend from them.
TEST(AudioDeviceBackend, PlayedToneReachesTheDeviceOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path folder = CaptureFolder();
    const fs::path capture = folder / "played.wav";
    const fs::path config = folder / "alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\n"
                          << "[wave]\nfile = " << capture.string() << "\n";
    {
        ScopedEnvironment environment;
        environment.Set("ALSOFT_CONF", config.string());
        environment.Set("ALSOFT_DRIVERS", "wave");
        EXPECT_EXIT(PlayToneThenExit(440.0f, 0.4f), testing::ExitedWithCode(0), "");
    }
    const std::optional<Wave> wave = ReadWave(capture);
    ASSERT_TRUE(wave.has_value()) << "no wave file was written";
    ASSERT_GT(wave->sampleRate, 0);
    // Starting at the far ends makes silence detectable: if no sample passes the threshold, first
    // stays at the size and last at 0, and the assertion below fails.
    size_t first = wave->mono.size();
    size_t last = 0;
    for (size_t i = 0; i < wave->mono.size(); ++i) {
        if (std::abs(wave->mono[i]) > 0.05f) {
            first = std::min(first, i);
            last = i;
        }
    }
    ASSERT_LT(first, last) << "the output was silent";
    const float heardSeconds = static_cast<float>(last - first) / wave->sampleRate;
    EXPECT_NEAR(heardSeconds, 0.4f, 0.05f);
    int crossings = 0;
    for (size_t i = first + 1; i <= last; ++i) {
        crossings += (wave->mono[i - 1] < 0.0f) != (wave->mono[i] < 0.0f) ? 1 : 0;
    }
    // A tone crosses zero twice per cycle, so 440 Hz over 0.4 s gives about 352 crossings, and 352
    // / 0.4 / 2 is 440 again.
    EXPECT_NEAR(crossings / heardSeconds / 2.0f, 440.0f, 15.0f) << "the tone's pitch changed";
    fs::remove_all(folder);
}

// Each exit code names one outcome: 2 for a device that opened, 3 for a source that lost time, 4
// for one that played past its end, 0 for success. The first 15 frames reach 0.25 s; 16 more make
// about 0.517 s, just beyond the 0.5 s clip.
[[noreturn]] void PlayWithoutADeviceThenExit() {
    int code = 0;
    {
        engine::World world;
        auto* source = world.CreateGameObject("speaker")->AddComponent<engine::AudioSource>();
        source->clip = engine::Synth::ToClip("tone", engine::Synth::Tone(440.0f, 0.5f));
        source->Play();
        world.StepFixed(15);
        if (engine::AudioService::Of(world).hasDevice()) {
            std::cerr << "a device opened after all\n";
            code = 2;
        } else if (!source->isPlaying() || std::abs(source->time() - 0.25f) > 1e-3f) {
            std::cerr << "a silent source stopped keeping time\n";
            code = 3;
        } else {
            world.StepFixed(16);
            code = source->isPlaying() ? 4 : 0;
        }
    }
    std::exit(code);
}

TEST(AudioDeviceBackend, WithoutAnyDeviceSourcesPlaySilentlyForTheirLength) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Lives to the end of the test, so the child started below inherits both settings. The config
    // is empty and the driver name matches no backend, which leaves nothing to open.
    ScopedEnvironment environment;
    environment.Set("ALSOFT_CONF", "/dev/null");
    environment.Set("ALSOFT_DRIVERS", "no-such-backend");
    EXPECT_EXIT(PlayWithoutADeviceThenExit(), testing::ExitedWithCode(0), "");
}

} // namespace
