#pragma once

#include "bake/audio/samples.h"

#include <string>

namespace bake::audio {

/// Ogg Vorbis of exactly the samples' length. The same samples give the same bytes.
std::string encodeOgg(const Samples& samples);

} // namespace bake::audio
