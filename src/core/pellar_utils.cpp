/*
 * Independent helpers for angles, animations, drawing order, random text and hashes, which share
 * no state here.
 */
#include "core/pellar_utils.h"

#include "engine/display/display_object.h"
#include "engine/display/movie_clip.h"
#include "engine/random.h"

#include <nettle/base16.h>
#include <nettle/md5.h>

#include <cmath>

namespace PellarUtils {

double getAngle(Point from, Point to) {
    // With x first, a point straight along +x gives atan2(1, 0), a quarter turn, and not 0.
    return std::atan2(to.x - from.x, to.y - from.y);
}

MovieClip* generateMCPivot(Object& owner, Textures textures, int fps, int pivotX, int pivotY) {
    return owner.make<MovieClip>(std::move(textures), fps, Point{pivotX, pivotY});
}

bool sortY(const DisplayObject& first, const DisplayObject& second) {
    // Equal positions give false both ways, as a sort's strict ordering requires.
    return first.y != second.y ? first.y < second.y : first.x < second.x;
}

std::string generateRandomString(int length) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    // A length of zero or less gives an empty text.
    for (int i = 0; i < length; ++i)
        text += randomPick(ALPHABET);
    return text;
}

std::string generateHash(std::string_view text) {
    md5_ctx context;
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_init(&context);
    md5_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    md5_digest(&context, sizeof digest, digest);

    // Sized beforehand, because the encoder writes two digits per byte straight into the string.
    std::string hex(BASE16_ENCODE_LENGTH(sizeof digest), '0');
    base16_encode_update(hex.data(), sizeof digest, digest);
    return hex;
}

} // namespace PellarUtils
