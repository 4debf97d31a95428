#pragma once

#include "bake/audio/words.h"

namespace bake::audio {

/// General MIDI programs, counted from 0.
constexpr Named<int> INSTRUMENTS[] = {
    {"piano", 0},       {"honkytonk", 3},    {"harpsichord", 6},  {"celesta", 8},       {"glockenspiel", 9},
    {"musicbox", 10},   {"vibraphone", 11},  {"marimba", 12},     {"xylophone", 13},    {"bells", 14},
    {"dulcimer", 15},   {"organ", 19},       {"harmonium", 20},   {"accordion", 21},    {"harmonica", 22},
    {"guitar", 24},     {"steelguitar", 25}, {"bass", 32},        {"violin", 40},       {"viola", 41},
    {"cello", 42},      {"contrabass", 43},  {"tremolo", 44},     {"pizzicato", 45},    {"harp", 46},
    {"timpani", 47},    {"strings", 48},     {"slowstrings", 49}, {"choir", 52},        {"voices", 53},
    {"trumpet", 56},    {"trombone", 57},    {"tuba", 58},        {"mutedtrumpet", 59}, {"horn", 60},
    {"brass", 61},      {"oboe", 68},        {"englishhorn", 69}, {"bassoon", 70},      {"clarinet", 71},
    {"piccolo", 72},    {"flute", 73},       {"recorder", 74},    {"panflute", 75},     {"shakuhachi", 77},
    {"whistle", 78},    {"ocarina", 79},     {"calliope", 82},    {"pad", 89},          {"sitar", 104},
    {"banjo", 105},     {"koto", 107},       {"kalimba", 108},    {"fiddle", 110},      {"shehnai", 111},
    {"steeldrum", 114}, {"woodblock", 115},  {"taiko", 116},
};

/// Keys of the General MIDI drum kit.
constexpr Named<int> DRUMS[] = {
    {"kick", 36},  {"rim", 37},      {"snare", 38},      {"clap", 39},    {"floortom", 41},   {"hat", 42},
    {"tom", 45},   {"ride", 51},     {"tambourine", 54}, {"cowbell", 56}, {"bongo", 60},      {"lowbongo", 61},
    {"slap", 62},  {"conga", 63},    {"tumba", 64},      {"cabasa", 69},  {"maracas", 70},    {"claves", 75},
    {"block", 76}, {"lowblock", 77}, {"triangle", 81},   {"shaker", 82},  {"sleighbell", 83}, {"castanets", 85},
};

} // namespace bake::audio
