#pragma once

#include "bake/audio/synth.h"

namespace bake::audio {

struct SourceLine {
    int number;
    std::string text;
};

/// A player who follows the tune's chord symbols, or a drummer.
struct Part {
    int line;
    std::vector<std::string> abcDirectives;
    double decibels; ///< Against the melody.
};

/// One tune or effect of a source file, with the file's opening lines worked in.
struct Score {
    Location source;
    std::string text; ///< All that was read for it.
    std::string name;
    std::vector<std::string> folders;
    bool isMusic = false;
    double decibels = 0;
    double loopSeconds = 0;
    double quartersPerBar = 4;
    std::vector<SourceLine> abc; ///< Its fields and notes, in plain ABC.
    bool hasNotes = false;
    int leads = 0;
    std::vector<Part> parts;
    std::vector<SynthLayer> layers;
};

/// Reads ABC notation with our own directives, which content/sound/README.md explains.
std::vector<Score> parseScores(const std::string& file, const std::string& text);

/// The ABC that plays only what is written out, and of that only the turn of one lead, counted from 0.
std::vector<SourceLine> melodyAbc(const Score& score, int lead);

/// The ABC that plays only one part.
std::vector<SourceLine> partAbc(const Score& score, const Part& part);

} // namespace bake::audio
