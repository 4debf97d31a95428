/*
 * Plays short encoded silences through the mixer and checks when their end callbacks run. The
 * sounds are written into the storage of the current platform, so a test makes its Platform first
 * and its sounds afterwards. On the simulated machine time moves by hand and poll() then reports
 * the ends; on the desktop machine real time passes while the test polls. The audio driver is
 * picked through an environment variable that must be set before the Platform is made.
 */
#include "bake/audio/ogg.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/mixer.h"
#include "platform/options.h"
#include "platform/platform.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace platform {
namespace {

class MixerTest : public testing::Test {
protected:
    // The environment and the log belong to the whole process, so a driver name or an error left
    // here would reach the tests that run next.
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        clearLog();
    }

    SoundHandle soundFile(const std::string& name, const std::string& bytes) {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(current().files().write(inStorage(name), bytes));
        return std::make_shared<Sound>(current().files().locate(inStorage(name)));
    }
    SoundHandle silence(double seconds, const std::string& name = "silence.ogg") {
        return soundFile(name, bake::audio::encodeOgg(bake::audio::Samples(bake::audio::framesIn(seconds))));
    }

    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Options options{.storageFolder = folder.name(), .settingsFile = folder.name() + "/none.xml"};
};

TEST_F(MixerTest, CopiesOfASoundEndEachInItsOwnTime) {
    Platform machine(Platform::Kind::SIMULATED, options);
    Mixer& mixer = machine.mixer();
    std::string ended;
    // The sound is made once, when the lambda is, so the copies share one handle and differ in
    // passes and letter. The letter is captured by value because the callback outlives this call.
    const auto play = [&, sound = silence(1)](char name, int passes) {
        return *mixer.play(sound, passes, 1, [&ended, name] { ended += name; });
    };
    const auto endedAfter = [&](double seconds) {
        machine.clock().advance(seconds);
        mixer.poll();
        return ended;
    };

    // At 1.1 s '1' has ended and 'e' has come round; at 2.1 s '2' has ended its second pass. The
    // stopped 's' is never heard of. 'p' resumes at 2.1 s with its whole second to go, so 2.9 s is
    // still too early and 5.9 s is past its end.
    play('1', 1);
    play('2', 2);
    play('e', Mixer::ENDLESS);
    mixer.stop(play('s', 1));
    const Mixer::Channel paused = play('p', 1);
    mixer.setPaused(paused, true);
    EXPECT_EQ(endedAfter(0.9), "");
    EXPECT_EQ(endedAfter(0.2), "1e");
    EXPECT_EQ(endedAfter(1), "1e2e");
    mixer.setPaused(paused, false);
    EXPECT_EQ(endedAfter(0.8), "1e2e");
    // One that comes round three times in a call says so once.
    EXPECT_EQ(endedAfter(3), "1e2eep");
}

TEST_F(MixerTest, WithAndWithoutAnAudioDeviceSoundsEndAndABadFileIsNamed) {
    for (const char* driver : {"dummy", "no_such_driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        clearLog();
        Platform machine(Platform::Kind::DESKTOP, options);
        int ends = 0;
        int rounds = 0;
        // The channels are all that keeps these sounds alive.
        machine.mixer().play(silence(0.05), 1, 1, [&] { ++ends; });
        machine.mixer().play(soundFile("broken.ogg", "OggS"), 1, 1, [&] { ++ends; });
        // A file name of its own, so that writing it does not replace the silence that the first
        // sound plays from.
        machine.mixer().play(silence(0.02, "round.ogg"), Mixer::ENDLESS, 1, [&] { ++rounds; });
        while (ends < 2 || rounds < 3) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            machine.mixer().poll();
        }
        // One error exactly for each driver: the broken file is named, and a driver that does not
        // exist adds no error of its own.
        EXPECT_THAT(loggedErrors(), testing::ElementsAre(testing::HasSubstr("broken.ogg"))) << driver;
    }
}

TEST_F(MixerTest, OnlyTheGameSpeaksOfAMissingSoundCard) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    {
        Platform machine(Platform::Kind::DESKTOP, options);
        machine.mixer();
    }
    // The machine is gone by now, so what was printed while it shut down is in the captured text
    // too. Lines without ALSA in them are left out of the comparison.
    std::vector<std::string> told;
    std::istringstream said(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(said, line);)
        if (line.find("ALSA") != std::string::npos)
            told.push_back(line);
    // On a machine with a sound card, nobody says a word.
    EXPECT_THAT(told, testing::AnyOf(testing::IsEmpty(), testing::ElementsAre(testing::StartsWith(
                                                             "note: No audio device, so the game is silent: ALSA"))));
}

} // namespace
} // namespace platform
