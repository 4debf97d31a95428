/*
 * Packs sprites into one string of bytes and reads them back. Each sprite is a raw Header, its
 * name and its zlib-compressed texels, laid end to end without a count, so unpackSprites simply
 * reads until nothing is left. Both functions must keep to the same order.
 */
#include "bake/art/render/sprite.h"

#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace bake {
namespace {

// Copied as plain memory, so the order and width of the fields are the format itself.
struct Header {
    Area area;
    Area frame;
    uint32_t mirrored;
    uint32_t nameSize;
    uint64_t packedSize;
};

// Moves the caller's view past the piece it returns, and throws before it would read beyond the
// end. The piece still points into the caller's bytes.
std::string_view consume(std::string_view& bytes, size_t size) {
    if (size > bytes.size())
        throw std::runtime_error("the bake's cache is damaged; delete it");
    const std::string_view head = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return head;
}

} // namespace

std::string packSprites(const std::vector<Sprite>& sprites) {
    std::string bytes;
    for (const Sprite& sprite : sprites) {
        const uLong size = sprite.bitmap.texels.size() * sizeof(uint32_t);
        // First the worst case, for the buffer; compress2 then lowers it to the bytes really used.
        uLongf packedSize = compressBound(size);
        std::string packed(packedSize, '\0');
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(sprite.bitmap.texels.data()), size, Z_BEST_SPEED);
        const Header header{sprite.bitmap.area, sprite.frame, sprite.mirrored, uint32_t(sprite.name.size()),
                            packedSize};
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header).append(sprite.name);
        bytes.append(packed, 0, packedSize);
    }
    return bytes;
}

std::vector<Sprite> unpackSprites(std::string_view bytes) {
    std::vector<Sprite> sprites;
    while (!bytes.empty()) {
        Header header;
        // Copied out because a header may start at any address, aligned or not.
        std::memcpy(&header, consume(bytes, sizeof header).data(), sizeof header);
        Sprite sprite{std::string(consume(bytes, header.nameSize)), Bitmap(header.area), header.mirrored != 0,
                      header.frame};
        const std::string_view packed = consume(bytes, header.packedSize);
        uLongf size = sprite.bitmap.texels.size() * sizeof(uint32_t);
        if (uncompress(reinterpret_cast<Bytef*>(sprite.bitmap.texels.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK)
            throw std::runtime_error("the bake's cache is damaged; delete it");
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

} // namespace bake
