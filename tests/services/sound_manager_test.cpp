/*
 * Drives the sound manager frame by frame and compares what the mixer is playing, by name and
 * volume, with what a player should hear. Most tests begin in the middle of a cross-fade between
 * two tunes, then ask for another tune, change a volume, suspend the sounds or drop delayed calls.
 * The others cover ducking, floods of effects and silence. Frames are counted by step and seconds
 * by wait, so the expected volumes follow from the number of frames passed.
 */
#include "engine/assets/asset_manager.h"
#include "platform/files.h"
#include "platform/ogg_file.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/engine_test.h"

using namespace testing;

namespace {

constexpr auto MENU = QVRSoundManager::MUSIC_INTRO;
constexpr auto SUMMARY = QVRSoundManager::MUSIC_SUMMARY;
constexpr auto LOSS = QVRSoundManager::MUSIC_LOSE_LIFE;
constexpr auto GO = QVRSoundManager::SFX_GO;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        assets.enqueue(platform::inApplication("package_common/audio"));
        assets.loadQueueNow();
    }

    // Each playing sound with its volume in percent, oldest first.
    using Heard = std::vector<std::pair<std::string, int>>;
    // Rounding to whole percents lets the tests compare volumes exactly in spite of floating-point
    // steps.
    Heard heard() {
        Heard all;
        for (const auto& each : machine.mixer().playing())
            all.emplace_back(each.sound->name(), std::lround(each.volume * 100));
        return all;
    }

    // The first tune starts at full volume and the second request begins the fade, which moves one
    // percent a frame: after 30 frames the tunes stand at 70 and 30.
    void startCrossFade(int frames) {
        sound.playMusic(MENU);
        sound.playMusic(SUMMARY);
        step(frames);
    }

    // The asset manager is declared first because the sound manager is built from it; the
    // constructor's body then loads the audio after both exist.
    AssetManager& assets = *owner.make<AssetManager>();
    QVRSoundManager& sound = *owner.make<QVRSoundManager>(assets);
};

} // namespace

TEST_F(SoundManagerTest, TunesCrossFadeAndLoop) {
    startCrossFade(30);
    // Neither asking for the tune already coming in nor asking for an unknown book's music may
    // disturb the fade.
    sound.playMusic(SUMMARY);
    sound.playMusic(QVRSoundManager::bookMusic("package_book_unknown"));
    EXPECT_EQ(heard(), (Heard{{MENU, 70}, {SUMMARY, 30}}));
    wait(100);
    EXPECT_EQ(heard(), (Heard{{SUMMARY, 100}}));
}

TEST_F(SoundManagerTest, TheLastRequestDuringACrossFadeWins) {
    startCrossFade(10);
    sound.playMusic(QVRSoundManager::MUSIC_FINAL_MOVES);
    sound.playMusic(LOSS);
    // The running fade ends first, and only then does the waiting request start, so FINAL_MOVES,
    // replaced while it waited, is not heard.
    step(100);
    EXPECT_THAT(heard(), ElementsAre(Pair(SUMMARY, _), Pair(LOSS, _)));

    sound.playMusic(MENU);
    sound.playMusic(LOSS);
    wait(10);
    EXPECT_EQ(heard(), (Heard{{LOSS, 100}}));
}

TEST_F(SoundManagerTest, ARequestDroppedByAChangeOfScreenCanBeMadeAgain) {
    startCrossFade(10);
    sound.playMusic(LOSS);
    // This drops the waiting request. The manager must not go on taking LOSS for requested, or the
    // second request below would be ignored.
    keyed_calls::killAllDelayCalls();
    wait(10);
    EXPECT_EQ(heard(), (Heard{{SUMMARY, 100}}));
    sound.playMusic(LOSS);
    wait(10);
    EXPECT_EQ(heard(), (Heard{{LOSS, 100}}));
}

TEST_F(SoundManagerTest, AVolumeSetDuringACrossFadeHolds) {
    startCrossFade(20);
    sound.setMusicVolume(0.4);
    // The outgoing tune, at 80, is cut to the new ceiling of 40, while the incoming one is below
    // it and stays at 20.
    EXPECT_EQ(heard(), (Heard{{MENU, 40}, {SUMMARY, 20}}));
    wait(10);
    EXPECT_EQ(heard(), (Heard{{SUMMARY, 40}}));
    EXPECT_EQ(sound.getMusicVolume(), 0.4);
}

TEST_F(SoundManagerTest, SuspendingSilencesEveryChannel) {
    startCrossFade(20);
    sound.suspendSounds();
    sound.setSfxVolume(0.5);
    sound.playSfx(GO);
    step(5);
    EXPECT_EQ(heard(), (Heard{{MENU, 0}, {SUMMARY, 0}, {GO, 0}}));
    sound.unsuspendSounds();
    // The fade ran on in silence: 20 frames before and 5 during the suspension give 75 and 25. The
    // effect takes the volume set meanwhile.
    EXPECT_EQ(heard(), (Heard{{MENU, 75}, {SUMMARY, 25}, {GO, 50}}));
}

TEST_F(SoundManagerTest, DuckedMusicComesBack) {
    sound.playMusic(MENU);
    sound.fadeMusic(0.2, 4);
    wait(3.9);
    EXPECT_EQ(heard(), (Heard{{MENU, 20}}));
    wait(3);
    EXPECT_EQ(heard(), (Heard{{MENU, 100}}));
}

// The tune comes round to its start during the duck.
TEST_F(SoundManagerTest, ATuneThatStartsAgainDuringADuckSinksAgain) {
    const platform::SoundHandle tune = assets.getSound(GO);
    const double length = platform::oggSeconds(tune->nativeName()).value();
    sound.setMusicVolume(0.3);
    sound.playMusic(tune);
    sound.fadeMusic(0.2, 10 * length);
    std::vector<int> changes;
    // One and a half lengths of the tune hold exactly one restart, and the duck of ten lengths
    // outlasts them.
    for (int frame = 0; frame < 1.5 * length / FRAME_TIME; ++frame) {
        step();
        if (const int volume = heard().at(0).second; changes.empty() || changes.back() != volume)
            changes.push_back(volume);
    }
    // The 0.2 is a level of its own, not a share of the 0.3: the volume sinks from 30 to 20, and
    // again after the restart.
    EXPECT_EQ(changes, (std::vector{29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20}));
    wait(10 * length);
    EXPECT_EQ(heard(), (Heard{{GO, 30}}));
}

// An effect started twice at once is heard twice, and however many play, a change of tune still gets its channels.
TEST_F(SoundManagerTest, EveryEffectIsHeardAndAFloodDoesNotStarveTheMusic) {
    for (int frame = 0; frame < 40; ++frame) {
        sound.playSfx(GO, 2);
        sound.playSfx(GO, 2);
        if (frame == 0) {
            // The count given to playSfx is of repeats, so 2 means three passes.
            EXPECT_THAT(machine.mixer().playing(), ElementsAre(Field(&platform::Mixer::Playing::passes, 3),
                                                               Field(&platform::Mixer::Playing::passes, 3)));
        }
        step();
    }
    // Of 80 starts 62 are heard, and the incoming tune below still finds a channel.
    EXPECT_EQ(heard().size(), 62);
    startCrossFade(0);
    EXPECT_THAT(heard(), Contains(Pair(SUMMARY, 0)));
    wait(10);
    sound.playSfx(GO);
    EXPECT_EQ(heard(), (Heard{{SUMMARY, 100}, {GO, 100}}));
}

// Effects play at the effects' volume, which every effect still playing follows: none is silence.
TEST_F(SoundManagerTest, EffectsFollowTheirVolumeAndNoneIsSilence) {
    sound.setSfxVolume(0);
    sound.playSfx(GO);
    EXPECT_EQ(heard(), (Heard{{GO, 0}}));
    sound.setSfxVolume(0.5);
    sound.playSfx(GO);
    EXPECT_EQ(heard(), (Heard{{GO, 50}, {GO, 50}}));
    sound.setSfxVolume(0);
    EXPECT_EQ(heard(), (Heard{{GO, 0}, {GO, 0}}));

    sound.setMusicVolume(0);
    sound.playMusic(MENU);
    wait(3);
    EXPECT_THAT(heard(), Contains(Pair(MENU, 0)));
}
