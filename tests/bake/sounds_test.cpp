/*
 * Renders short scores from text and measures the samples: length, loudness, peak and the encoded
 * bytes. Malformed scores must throw an error that names the line at fault, or the X: line when
 * the sound as a whole is wrong.
 */
#include "bake/audio/ogg.h"
#include "bake/audio/sounds.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace testing;
using namespace bake::audio;

namespace {

// The sound's own lines begin at line 6, after its X: at line 4.
Samples renderSound(const std::string& lines) {
    return render(parseScores("a.abc", "%%folder audio\nM:4/4\nL:1/4\nX:1\nT:name\n" + lines).at(0));
}

// The first bar starts with a rest and has no chord; the loop adds the other bars.
std::string tune(int bars) {
    std::string lines = "%%kind music\nM:3/4\nQ:1/4=240\nK:C\n%%part bass g2I -6 -1\n%%lead harp\nz c e |";
    for (int bar = 1; bar < bars; ++bar)
        lines += "\"C\"c e g |";
    return lines;
}

} // namespace

TEST(BakeSounds, ATuneLastsExactlyItsBarsAndRingsOnIntoItsStart) {
    const Samples samples = renderSound(tune(16));
    EXPECT_EQ(samples.size(), framesIn(12));
    const Samples openingRest(samples.begin(), samples.begin() + framesIn(0.1));
    EXPECT_GT(peak(openingRest), 0.01);
}

TEST(BakeSounds, EffectsAreEvenlyLoudAndTheirBytesRepeat) {
    const std::string jingle = "%%synth noise band=900 times=3 scatter=4\nK:C\n%%lead celesta\n!pp!ceg";
    for (const std::string& lines : {jingle, std::string("%%synth square db=20")}) {
        const Samples samples = renderSound(lines);
        EXPECT_NEAR(20 * std::log10(loudness(samples, 0)), -16, 1);
        EXPECT_LT(peak(samples), 0.9);
        // Rendering again must repeat the scattered noise too. EXPECT_EQ would print both byte
        // arrays on a failure.
        EXPECT_TRUE(encodeOgg(samples) == encodeOgg(renderSound(lines)));
    }
}

TEST(BakeSounds, ABadSoundStopsTheBakeAtItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"K:C\n%%lead flute\ncdef|\ncde|cdef|", "a.abc:9: .*has 3 time units"},
        {"K:C\n%%lead kazoo", "a.abc:7: unknown instrument"},
        {"K:C\n%%part bass gzgz -3\n%%lead flute\ncdef|", "a.abc:7: this plays nothing"},
        {"%%synth sine len=soon", "a.abc:6: .*not a number"},
        {"%%synht sine", "a.abc:6: unknown directive"},
        {"K:C\n%%lead flute\nz4|", "a.abc:4: this plays nothing"},
        {"%%synth sine len=9", "a.abc:4: lasts"},
        {"%%synth sine times=2 every=3", "a.abc:4: is silent"},
        {"%%level 20\n%%synth sine", "a.abc:4: would clip"},
        {tune(15), "a.abc:4: 15 bars"},
    };
    for (const auto& [lines, message] : cases)
        EXPECT_THAT(([&, lines = lines] { renderSound(lines); }), ThrowsMessage<bake::Error>(ContainsRegex(message)))
            << lines;
}
