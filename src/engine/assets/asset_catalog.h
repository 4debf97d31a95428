#pragma once

#include "engine/assets/atlas.h"
#include "engine/particles/particle_config.h"
#include "engine/xml/xml_document.h"
#include "platform/files.h"
#include "platform/mixer.h"

#include <map>

struct SkeletonData;

// What a store holds, by name.
class AssetCatalog {
public:
    // A document and what has been read from it so far.
    struct Document {
        platform::Path file;
        std::optional<XmlDocument> xml;
        std::optional<ParticleConfig> particles;
        std::shared_ptr<const SkeletonData> skeleton;
    };
    // What would be late if it were only decoded when first used.
    struct Additions {
        std::vector<Atlas> atlases;
        std::vector<platform::SoundHandle> shortSounds;
    };

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Texture> textures;
    ByName<Document> documents;
    ByName<platform::SoundHandle> sounds;

    // Notes the names in the folders. Of all their files only the atlases' descriptions are read.
    Additions addFolders(const std::vector<platform::Path>& folders);

private:
    void addAtlas(const platform::Path& description, const platform::Path& image, Additions& additions);
    void addSound(const platform::Path& file, Additions& additions);
};

// Throws an XmlError if the file cannot be read or is malformed.
XmlDocument readXmlFile(const platform::Path& file);
