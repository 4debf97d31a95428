#include "platform/sdl/sdl_mixer.h"

#include "platform/log.h"
#include "platform/ogg_file.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <utility>

namespace platform {
namespace {

constexpr int RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_FRAMES = 1024;
// Enough for an effect, which then starts in the frame that asked for it. A tune starts a frame or two later.
constexpr std::chrono::milliseconds PATIENCE{3};

// In the device's format; empty if the file cannot be read. SDL_mixer's own loader is no use on a second thread: it
// holds the audio lock throughout, which stalls both the loudspeakers and the frame.
std::vector<char> decodeForDevice(const std::string& nativeName) {
    std::optional<Samples> samples = decodeOgg(nativeName);
    SDL_AudioCVT conversion;
    if (!samples || SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(samples->channels), samples->rate,
                                      AUDIO_S16SYS, SPEAKERS, RATE) < 0)
        return {};
    std::vector<char>& bytes = samples->bytes;
    conversion.len = static_cast<int>(bytes.size());
    bytes.resize(bytes.size() * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(bytes.data());
    if (SDL_ConvertAudio(&conversion) != 0)
        return {};
    return {bytes.begin(), bytes.begin() + conversion.len_cvt};
}

// A sound's samples, from the moment that their decoding starts.
struct Decoded {
    std::future<std::vector<char>> pending;
    std::vector<char> bytes;
    Mix_Chunk chunk{};

    bool ready(std::chrono::milliseconds patience) {
        if (pending.valid() && pending.wait_for(patience) == std::future_status::ready) {
            bytes = pending.get();
            chunk = {0, reinterpret_cast<Uint8*>(bytes.data()), static_cast<Uint32>(bytes.size()), MIX_MAX_VOLUME};
        }
        return !pending.valid();
    }
};

// Tunes are chunks like the effects, because SDL_mixer's music is a single track and cannot cross-fade.
class SdlMixer : public Mixer {
public:
    SdlMixer() { Mix_AllocateChannels(CHANNEL_COUNT); }

    ~SdlMixer() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const SoundHandle& sound) override {
        if (sound)
            decoded(*sound);
    }

private:
    static Decoded& decoded(Sound& sound) {
        std::shared_ptr<void>& samples = prepared(sound);
        if (!samples)
            samples =
                std::make_shared<Decoded>(Decoded{std::async(std::launch::async, decodeForDevice, sound.nativeName())});
        return *static_cast<Decoded*>(samples.get());
    }

    void start(const Voice& voice) override {
        m_waiting.at(voice.slot) = true;
        startIfDecoded(voice, PATIENCE);
    }

    void startIfDecoded(const Voice& voice, std::chrono::milliseconds patience) {
        Decoded& samples = decoded(*voice.sound);
        if (voice.paused || !samples.ready(patience))
            return;
        m_waiting.at(voice.slot) = false;
        if (samples.bytes.empty()) {
            logErrorOnce("Cannot decode the sound " + voice.sound->nativeName());
            return;
        }
        adjust(voice);
        if (voice.passes == ENDLESS) {
            // Halting the channel unregisters the count.
            Round& round = m_rounds.at(voice.slot);
            round.bytesMixed = 0;
            round.told = 0;
            round.length = samples.chunk.alen;
            Mix_RegisterEffect(voice.slot, countMixed, nullptr, &round.bytesMixed);
        }
        Mix_PlayChannel(voice.slot, &samples.chunk, voice.passes == ENDLESS ? -1 : voice.passes - 1);
    }

    // On the audio thread: SDL_mixer hands each channel's share of a buffer to its effects.
    static void countMixed(int, void*, int bytes, void* counter) {
        static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(static_cast<uint64_t>(bytes));
    }

    void adjust(const Voice& voice) override {
        Mix_Volume(voice.slot, static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME)));
        if (voice.paused)
            Mix_Pause(voice.slot);
        else
            Mix_Resume(voice.slot);
    }

    void halt(const Voice& voice) override { Mix_HaltChannel(voice.slot); }

    bool update(const Voice& voice) override {
        if (m_waiting.at(voice.slot))
            startIfDecoded(voice, {});
        return !m_waiting.at(voice.slot) && !Mix_Playing(voice.slot);
    }

    int cameRound(const Voice& voice) override {
        Round& round = m_rounds.at(voice.slot);
        if (m_waiting.at(voice.slot) || round.length == 0)
            return 0;
        const uint64_t rounds = round.bytesMixed.load() / round.length;
        return static_cast<int>(rounds - std::exchange(round.told, rounds));
    }

    // How far a sound without end has gone, counted in what has been mixed of it.
    struct Round {
        std::atomic<uint64_t> bytesMixed = 0;
        uint64_t told = 0;
        uint64_t length = 0;
    };

    std::array<bool, CHANNEL_COUNT> m_waiting{};
    std::array<Round, CHANNEL_COUNT> m_rounds{};
};

// ALSA would tell standard error of each card that it cannot find, before SDL says the same in one line.
void hearNothingFromAlsa(const char*, int, const char*, int, const char*, ...) {}

} // namespace

std::unique_ptr<Mixer> openSdlMixer() {
    snd_lib_error_set_handler(hearNothingFromAlsa);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0)
        return std::make_unique<SdlMixer>();
    logInfo(std::string("No audio device, so the game is silent: ") + SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace platform
