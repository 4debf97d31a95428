/*
 * Turns a text into padded Blowfish blocks in Base64, and back. Before encryption the bytes are
 * the length, the text and the padding, and decrypt checks these in reverse order. Both directions
 * get their cipher from cipherFor, so an unusable key fails either way.
 */
#include "services/save/simple_crypt.h"

#include <algorithm>
#include <nettle/base64.h>
#include <nettle/blowfish.h>
#include <vector>

namespace SimpleCrypt {
namespace {

using Bytes = std::vector<uint8_t>;

// The plain text follows its length, which is two bytes, big-endian.
constexpr size_t LENGTH_SIZE = 2;
// The largest length that two bytes can hold, 65535.
constexpr size_t LONGEST_TEXT = 0xFFFF;

// An empty text decodes to no bytes and is not a failure, so callers check for emptiness
// themselves.
std::optional<Bytes> fromBase64(std::string_view text) {
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()) + 1);
    size_t size = 0;
    base64_decode_ctx context;
    base64_decode_init(&context);
    if (!base64_decode_update(&context, &size, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string toBase64(const Bytes& bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<blowfish_ctx> cipherFor(std::string_view key) {
    const std::optional<Bytes> bytes = fromBase64(key);
    if (!bytes || bytes->empty() || bytes->size() > BLOWFISH_MAX_KEY_SIZE)
        return std::nullopt;
    blowfish_ctx cipher;
    // Its answer only says whether the key is weak, and the old saves leave no choice of key.
    blowfish_set_key(&cipher, bytes->size(), bytes->data());
    return cipher;
}

// Each padding byte holds the number of padding bytes. The bytes must be whole blocks and at least
// one, or back() and the count would reach outside them.
bool removePadding(Bytes& bytes) {
    const uint8_t padding = bytes.back();
    if (padding == 0 || padding > BLOWFISH_BLOCK_SIZE ||
        std::count(bytes.end() - padding, bytes.end(), padding) != padding)
        return false;
    bytes.resize(bytes.size() - padding);
    return true;
}

} // namespace

std::optional<std::string> decrypt(std::string_view text, std::string_view key) {
    const std::optional<blowfish_ctx> cipher = cipherFor(key);
    // Text that is not Base64 becomes empty, so one check covers both.
    Bytes bytes = fromBase64(text).value_or(Bytes{});
    if (!cipher || bytes.empty() || bytes.size() % BLOWFISH_BLOCK_SIZE != 0)
        return std::nullopt;
    blowfish_decrypt(&*cipher, bytes.size(), bytes.data(), bytes.data());
    if (!removePadding(bytes) || bytes.size() < LENGTH_SIZE)
        return std::nullopt;

    // Bytes 0x01 and 0x2C give 256 + 44 = 300. At least two bytes are left here, so the
    // subtraction below cannot wrap.
    const size_t length = bytes[0] << 8 | bytes[1];
    if (length > bytes.size() - LENGTH_SIZE)
        return std::nullopt;
    return std::string(bytes.begin() + LENGTH_SIZE, bytes.begin() + LENGTH_SIZE + length);
}

std::optional<std::string> encrypt(std::string_view text, std::string_view key) {
    const std::optional<blowfish_ctx> cipher = cipherFor(key);
    if (!cipher || text.size() > LONGEST_TEXT)
        return std::nullopt;

    // From 1 to 8: a text of 3 bytes gets 3, and one of 6 gets a whole block of 8, so there is
    // always padding to remove.
    const uint8_t padding = BLOWFISH_BLOCK_SIZE - (LENGTH_SIZE + text.size()) % BLOWFISH_BLOCK_SIZE;
    // Filled with the padding value throughout; length and text then overwrite all but the end.
    Bytes bytes(LENGTH_SIZE + text.size() + padding, padding);
    bytes[0] = static_cast<uint8_t>(text.size() >> 8);
    bytes[1] = static_cast<uint8_t>(text.size());
    std::ranges::copy(text, bytes.begin() + LENGTH_SIZE);
    blowfish_encrypt(&*cipher, bytes.size(), bytes.data(), bytes.data());
    return toBase64(bytes);
}

} // namespace SimpleCrypt
