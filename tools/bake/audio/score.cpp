/*
 * Reads sound sources into Scores and derives from them the ABC for each recording. parseScores
 * sends each line either to a directive's reader, chosen from a table, or unchanged into the
 * score's ABC together with its line number. Lines before the first X: build an opening that every
 * score starts as a copy of. melodyAbc and partAbc later pick out one lead or one part by
 * inserting or changing %%MIDI lines.
 */
#include "bake/audio/score.h"

#include "bake/audio/instruments.h"
#include "bake/driver/files.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake::audio {
namespace {

using Words = std::vector<std::string>;

// Notes that must keep their place without being heard are struck with no force.
constexpr const char* UNHEARD = "%%MIDI beat 0 0 0 1";
// The counterpart of UNHEARD: melodyAbc puts it in place of one lead's marker to make that lead
// sound.
constexpr const char* HEARD = "%%MIDI beat 105 95 80 1";

constexpr int DOWNBEAT_VELOCITY = 105;
constexpr int BEAT_VELOCITY = 88;
constexpr int OFFBEAT_VELOCITY = 70;

// A value left out at the end of a directive counts as 0.
double optionalNumber(const Words& words, size_t index, const Location& where) {
    return index < words.size() ? numberOf(words[index], where) : 0;
}

void readKind(Score& score, const Words& words, const Location& where) {
    static constexpr Named<bool> KINDS[] = {{"music", true}, {"effect", false}};
    // The readers may use their first words without checking, because readDirective has already
    // compared the count with the table.
    score.isMusic = lookUp(KINDS, words[0], "kind", where);
}

void readFolders(Score& score, const Words& words, const Location&) {
    score.folders = words;
}

void readLevel(Score& score, const Words& words, const Location& where) {
    score.decibels = numberOf(words[0], where);
}

void readLoop(Score& score, const Words& words, const Location& where) {
    score.loopSeconds = numberOf(words[0], where);
}

void readLead(Score& score, const Words& words, const Location& where) {
    const int program = lookUp(INSTRUMENTS, words[0], "instrument", where);
    ++score.leads;
    // Each lead adds exactly one UNHEARD line, which silences it and marks its turn. melodyAbc
    // finds a lead by counting these lines, so no other line may have this text.
    score.abc.push_back({where.line, UNHEARD});
    score.abc.push_back({where.line, fmt::format("%%MIDI program {}", program)});
    // The optional second word counts octaves: 1 transposes by 12 semitones, -1 by -12.
    score.abc.push_back({where.line, fmt::format("%%MIDI transpose {}", 12 * optionalNumber(words, 1, where))});
}

void readPart(Score& score, const Words& words, const Location& where) {
    const int program = lookUp(INSTRUMENTS, words[0], "instrument", where);
    if (words[1].find_first_not_of("cghiGHIz123456789") != std::string::npos)
        throw Error(where, "a pattern is made of c, g, h, i, G, H, I, z and lengths");
    // The words are instrument, pattern, level in decibels and, if wanted, octave.
    score.parts.push_back({where.line,
                           {fmt::format("%%MIDI chordprog {} octave={}", program, optionalNumber(words, 3, where)),
                            "%%MIDI gchord " + words[1]},
                           numberOf(words[2], where)});
}

void readDrums(Score& score, const Words& words, const Location& where) {
    std::string rhythm;
    std::string keys;
    std::string velocities;
    // The first word is the level, so step 0 is words[1]. "-6 kick . snare hat" gives the rhythm
    // "dzdd", the keys 36 38 42 and the velocities 105 88 70. A rest adds neither key nor
    // velocity, since abc2midi expects one of each per struck note.
    for (size_t step = 0; step + 1 < words.size(); ++step) {
        const std::string& drum = words[step + 1];
        rhythm += drum == "." ? 'z' : 'd';
        if (drum == ".")
            continue;
        keys += fmt::format(" {}", lookUp(DRUMS, drum, "drum", where));
        velocities += fmt::format(" {}", step == 0 ? DOWNBEAT_VELOCITY : step % 2 ? OFFBEAT_VELOCITY : BEAT_VELOCITY);
    }
    // Chords are switched off because the tune's chord symbols would otherwise sound along with
    // the drums.
    score.parts.push_back({where.line,
                           {"%%MIDI gchordoff", "%%MIDI drum " + rhythm + keys + velocities, "%%MIDI drumon"},
                           numberOf(words[0], where)});
}

void readSynth(Score& score, const Words& words, const Location& where) {
    score.layers.push_back(parseSynthLayer(words, where));
}

// The count leaves out the directive's own name.
struct Directive {
    size_t fewestWords;
    void (*read)(Score&, const Words&, const Location&);
};

constexpr Named<Directive> DIRECTIVES[] = {
    {"%%kind", {1, readKind}}, {"%%folder", {1, readFolders}}, {"%%level", {1, readLevel}}, {"%%loop", {1, readLoop}},
    {"%%lead", {1, readLead}}, {"%%part", {3, readPart}},      {"%%drums", {2, readDrums}}, {"%%synth", {1, readSynth}},
};

void readDirective(Score& score, const std::string& text, const Location& where) {
    Words words = split(text, ' ');
    // Several spaces in a row would otherwise leave empty words that count as values.
    std::erase(words, "");
    const Directive directive = lookUp(DIRECTIVES, words[0], "directive", where);
    words.erase(words.begin());
    if (words.size() < directive.fewestWords)
        throw Error(where, fmt::format("expected at least {} values", directive.fewestWords));
    directive.read(score, words, where);
}

double quartersPerBar(const std::string& metre, const Location& where) {
    const Words fraction = split(metre, '/');
    if (fraction.size() != 2)
        throw Error(where, "write the metre as a fraction");
    // 6/8 gives 4 * 6 / 8 = 3 quarters, the same as 3/4.
    return 4 * numberOf(fraction[0], where) / numberOf(fraction[1], where);
}

void readLine(Score& score, const std::string& text, const Location& where) {
    // The text takes in directives as well as notes, because planSounds builds the sound's key
    // from it.
    score.text += text + '\n';
    // %%MIDI lines are meant for abc2midi and pass through as they are.
    if (text.starts_with("%%") && !text.starts_with("%%MIDI"))
        return readDirective(score, text, where);
    if (text.starts_with("T:"))
        score.name = text.substr(2);
    // A later M: line replaces the earlier value, so the last metre holds for the whole score.
    if (text.starts_with("M:"))
        score.quartersPerBar = quartersPerBar(text.substr(2), where);
    score.hasNotes |= text.starts_with("K:");
    score.abc.push_back({where.line, text});
}

void check(const Score& score) {
    if (score.name.empty() || score.folders.empty())
        throw Error(score.source, "a sound needs a T: line with its file's name, and a %%folder");
    // Only an effect may do without notes, and only if it has synth layers and no parts, since a
    // part needs a tune to follow.
    if (!score.hasNotes && (score.isMusic || score.layers.empty() || !score.parts.empty()))
        throw Error(score.source, "no K: line, so no notes");
    if (score.hasNotes && score.leads == 0)
        throw Error(score.source, "notes need a %%lead to play them");
}

/// Puts directives where they hold for the whole tune: straight after its key.
std::vector<SourceLine> withOpening(std::vector<SourceLine> abc, int line, const Words& directives) {
    // The ABC must contain a K: line, as the insertion goes after it. For the scores that are
    // played, check has made sure of that through hasNotes.
    auto place = std::find_if(abc.begin(), abc.end(), [](const auto& each) { return each.text.starts_with("K:"); });
    for (const std::string& directive : directives)
        place = abc.insert(place + 1, {line, directive});
    // parseScores keeps no X: line, yet ABC needs one to begin a tune.
    abc.insert(abc.begin(), {line, "X:1"});
    return abc;
}

} // namespace

std::vector<Score> parseScores(const std::string& file, const std::string& text) {
    Score opening;
    std::vector<Score> scores;
    Location where{file};
    for (const std::string& line : split(text, '\n')) {
        ++where.line;
        // Blank lines and comments are dropped before they reach the score's text, so editing them
        // leaves the sound's key as it was.
        if (line.empty() || line == "%" || line.starts_with("% "))
            continue;
        if (line.starts_with("X:"))
            scores.emplace_back(opening).source = where;
        else
            readLine(scores.empty() ? opening : scores.back(), line, where);
    }
    // The opening itself is not checked, since it may lack a name or notes that its scores supply.
    for (const Score& score : scores)
        check(score);
    return scores;
}

std::vector<SourceLine> melodyAbc(const Score& score, int lead) {
    std::vector<SourceLine> abc = score.abc;
    int turn = 0;
    for (SourceLine& line : abc)
        if (line.text == UNHEARD && turn++ == lead)
            line.text = HEARD;
    return withOpening(std::move(abc), score.source.line, {"%%MIDI gchordoff"});
}

std::vector<SourceLine> partAbc(const Score& score, const Part& part) {
    // The melody must stay, since it carries the chords and the bars.
    Words directives = part.abcDirectives;
    directives.push_back(UNHEARD);
    std::vector<SourceLine> abc = score.abc;
    // Removes the leads' markers and programs, which would otherwise undo the opening's UNHEARD
    // further into the tune.
    std::erase_if(abc, [](const SourceLine& line) { return line.text.starts_with("%%MIDI"); });
    // The inserted lines carry the part's line number, so a complaint about them points to its
    // directive.
    return withOpening(std::move(abc), part.line, directives);
}

} // namespace bake::audio
