#pragma once

#include "bake/art/catalogue.h"

namespace bake {

inline const std::string PICTURE_OPTIONS = "size pivot lower scale w h fit phone flip turn flash show hide swap filter "
                                           "pose dirs n from loop reach shares only";

/// Reads a `still`, `picture` or `run` line.
void addPictures(const Line& line, const Destination& to, Drawings& drawings, Catalogue& catalogue);

Framing readFraming(const Line& line, Device device);

/// Casts a drawing with what the line's options and tracks ask of it.
Actor readActor(const Line& line, const std::string& drawing, const std::string& motion, char direction,
                Drawings& drawings);

} // namespace bake
