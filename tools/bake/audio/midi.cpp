/*
 * Turns ABC lines into sampled sound in two steps. abcToMidi writes the lines to a scratch folder,
 * has abc2midi convert them, and turns the first complaint in its report into an error at the
 * source line. perform then plays the MIDI bytes through a FluidSynth synthesizer of its own and
 * also measures the tune's length and tempo. The first performance in the process builds and drops
 * one synthesizer beforehand, so that later ones may run on several threads.
 */
#include "bake/audio/midi.h"

#include "bake/driver/files.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fluidsynth.h>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake::audio {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double TICKS_PER_QUARTER = 480; // What abc2midi always writes.
constexpr double RING_OUT_SECONDS = 2.5;
constexpr size_t BLOCK_FRAMES = 4096;
constexpr int REVERB_CONTROLLER = 91;
constexpr int REVERB_SEND = 60;

/// A folder that goes with its scope.
class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "orbelline-abc-XXXXXX") {
        // mkdtemp replaces the six X's in place, so from here on m_path holds the real name.
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot make " + m_path);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

/// Returns whether the command succeeded.
bool run(std::vector<std::string> command, const std::string& outputFile) {
    // These pointers lead into the strings of `command`, which is taken by value because the spawn
    // call wants writable characters. The strings must stay unchanged until the child has started.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    // posix_spawnp looks the program up in PATH and returns an error number, not -1.
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw std::runtime_error("cannot run " + command[0]);
    int status = 0;
    // A status of 0 means a normal exit with code 0; an exit by signal gives another value.
    return waitpid(child, &status, 0) == child && status == 0;
}

/// A complaint reads "Warning in line-char 11-21 : Bar 1 has 3 time units ...".
void throwFirstComplaint(const std::string& report, const std::vector<SourceLine>& abc, const std::string& file) {
    // abcToMidi writes one line of text for each entry of `abc`, so a reported line number is an
    // index into `abc` counted from 1. The example above gives 11, and abc[10].number is the line
    // in the source file.
    for (const std::string& line : split(report, '\n')) {
        size_t number = 1;
        int messageStart = 0;
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        // If the line has another form, the defaults remain: the error then falls on the first
        // entry and quotes the whole line.
        std::sscanf(line.c_str(), "%*s in line-char %zu-%*d : %n", &number, &messageStart);
        throw Error({file, abc[std::clamp<size_t>(number, 1, abc.size()) - 1].number}, line.substr(messageStart));
    }
}

// Calls the library's own delete function at the end of the scope, since FluidSynth's types are
// opaque and cannot be deleted directly.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<fluid_settings_t> makeSettings() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    // Samples are read only once a preset that needs them is selected, not with the whole sound
    // font.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // Otherwise the player would reset the synthesizer as it starts and undo the reverb sends that
    // perform has set.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

/// FluidSynth sets up its shared tables on first use, and not safely for threads.
void warmUp() {
    const Owned<fluid_settings_t> settings = makeSettings();
    delete_fluid_synth(new_fluid_synth(settings.get()));
}

void record(fluid_synth_t& synth, Samples& samples, size_t frames) {
    samples.resize(samples.size() + frames);
    Frame* first = &samples[samples.size() - frames];
    // Left and right go into the same memory: left from float 0, right from float 1, each in steps
    // of 2. This relies on Frame being exactly two floats, left first.
    fluid_synth_write_float(&synth, frames, first, 0, 2, first, 1, 2);
}

} // namespace

std::string abcToMidi(const std::vector<SourceLine>& abc, const std::string& file) {
    std::string text;
    for (const SourceLine& line : abc)
        text += line.text + '\n';
    const ScratchFolder scratch;
    writeFile(scratch.file("tune.abc"), text);
    const bool succeeded =
        run({"abc2midi", scratch.file("tune.abc"), "-o", scratch.file("tune.mid")}, scratch.file("report"));
    // The report comes before the exit status, because a complaint names its line while a bare
    // failure can only be put at the first one.
    throwFirstComplaint(readFile(scratch.file("report")), abc, file);
    if (!succeeded)
        throw Error({file, abc.front().number}, "abc2midi failed");
    return readFile(scratch.file("tune.mid"));
}

Performance perform(const std::string& midi) {
    static std::once_flag warm;
    std::call_once(warm, warmUp);

    // The order of these owners matters: they are destroyed in reverse, so the player goes before
    // its synthesizer and the synthesizer before its settings.
    const Owned<fluid_settings_t> settings = makeSettings();
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    // Choosing no presets yet keeps the samples of the default piano on disk.
    if (fluid_synth_sfload(synth.get(), SOUND_FONT, 0) == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load ") + SOUND_FONT);
    constexpr int DRUM_CHANNEL = 9;
    // As loading has chosen no presets, the drum kit must be selected here. Channels count from 0,
    // so 9 is MIDI channel 10.
    fluid_synth_program_change(synth.get(), DRUM_CHANNEL, 0);
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth.get()); ++channel)
        fluid_synth_cc(synth.get(), channel, REVERB_CONTROLLER, REVERB_SEND);

    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Performance performance;
    record(*synth, performance.samples, BLOCK_FRAMES); // The player reads the file as it starts.
    performance.quarters = fluid_player_get_total_ticks(player.get()) / TICKS_PER_QUARTER;
    // The tempo comes in microseconds per quarter, so 500000 gives 0.5 s. This one value stands
    // for the whole tune.
    performance.secondsPerQuarter = fluid_player_get_midi_tempo(player.get()) / 1e6;
    // For 64 quarters of 0.5 s this records 32 + 2.5 = 34.5 s, on top of the first block.
    record(*synth, performance.samples,
           framesIn(performance.quarters * performance.secondsPerQuarter + RING_OUT_SECONDS));
    return performance;
}

} // namespace bake::audio
