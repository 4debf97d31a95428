#include "services/content/content_check.h"

#include "engine/assets/atlas.h"
#include "engine/particles/particle_config.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/xml/xml_mapper.h"
#include "models/config/public_config.h"
#include "models/level/level_definitions.h"
#include "platform/image_codec.h"
#include "platform/ogg_file.h"
#include "platform/platform.h"
#include "services/save/level_library.h"

namespace content_check {
namespace {

// A band of rows at a time, as the game decodes its pages, so that a check never holds a whole page.
constexpr long TEXELS_PER_BAND = 1 << 18;

constexpr std::string_view SKELETON_ROOT = "Skeleton";
constexpr std::string_view PARTICLES_ROOT = "particleEmitterConfig";

std::string pictureFault(std::string_view bytes) {
    return platform::decodeImageInBands(bytes, TEXELS_PER_BAND, [](platform::Bitmap, int) { return true; });
}

// The shipped copy of the file, if there is one that reads.
std::optional<XmlDocument> shippedDocument(const platform::Path& file) {
    const std::optional<std::string> shipped = platform::current().files().read(platform::inApplication(file.relative));
    if (!shipped)
        return std::nullopt;
    try {
        return XmlDocument(*shipped, file.relative);
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

std::string shippedRoot(const platform::Path& file) {
    const std::optional<XmlDocument> shipped = shippedDocument(file);
    return shipped ? std::string(shipped->root().name()) : std::string();
}

// A chapter's last level is the one whose shipped copy holds the boss; a level that arrives for it without one
// would be refused at every start.
void readLevel(const platform::Path& file, const XmlDocument& document) {
    const std::optional<XmlDocument> shipped = shippedDocument(file);
    LevelLibrary::readPlayable(document, shipped && shipped->root().child("BonusConfig"));
}

// Throws an XmlError for a document that the game could not take.
void readDocument(const platform::Path& file, std::string_view bytes) {
    const XmlDocument document{std::string(bytes), file.relative};
    const XmlElement& root = document.root();
    const std::string_view name = root.name();
    const bool particles = file.extension() == ".pex";
    if (particles && name != PARTICLES_ROOT)
        root.fail("a particle effect is a <" + std::string(PARTICLES_ROOT) + ">");
    if (particles)
        readParticleConfig(root);
    else if (name == ATLAS_ROOT)
        checkAtlas(root);
    else if (name == SKELETON_ROOT)
        readSkeleton(root);
    else if (name == LevelDefinitions::XML_NAME)
        readLevel(file, document);
    else if (name == PublicConfig::XML_NAME)
        readXml<PublicConfig>(document);
    else if (const std::string wanted = shippedRoot(file); name != wanted)
        root.fail(wanted.empty() ? "the game reads no such document" : "it should be a <" + wanted + ">");
}

} // namespace

std::string faultIn(const platform::Path& file, std::string_view bytes, Reading reading) {
    if (bytes.empty())
        return "it is empty";
    const std::string extension = file.extension();
    if (extension == ".png")
        return reading == Reading::WHOLE ? pictureFault(bytes) : platform::pngStructureFault(bytes);
    if (extension == ".ogg")
        return platform::oggFault(bytes);
    if (extension == ".xml" || extension == ".pex") {
        try {
            readDocument(file, bytes);
        } catch (const XmlError& error) {
            return error.what();
        }
    }
    return {};
}

} // namespace content_check
