#include "bake/art/catalogue.h"

#include "bake/art/render/atlas.h"
#include "bake/art/render/thinning.h"
#include "bake/driver/files.h"
#include "bake/driver/packages.h"

#include <fmt/core.h>
#include <span>

namespace bake {
namespace {

/// Raise these whenever the same source comes out differently.
constexpr int PICTURE_VERSION = 1;
constexpr int SKELETON_VERSION = 2;
constexpr int ATLAS_VERSION = 3;

/// A picture of this many pixels gets a page of its own, and is not packed again whenever a neighbour changes.
constexpr double BACKDROP_PIXELS = 400'000;

/// When the game has a folder loaded. An empty field stands for "always".
struct Occasion {
    std::string store, book, chapter, device;

    explicit Occasion(const std::string& folder) {
        for (const std::string& name : split(folder, '/')) {
            if (store.empty())
                store = name.starts_with("package_book_") ? "package_common_ingame" : name;
            if (name == "books" || name == "loading")
                store = name;
            if (name.starts_with("package_book_"))
                book = name;
            if (name.starts_with("Chapter"))
                chapter = name;
            if (name == "1x" || name == "2x")
                device = name;
        }
    }

    bool meets(const Occasion& other) const {
        const auto agree = [](const std::string& a, const std::string& b) { return a.empty() || b.empty() || a == b; };
        return store == other.store && agree(book, other.book) && agree(chapter, other.chapter) &&
               agree(device, other.device);
    }
};

bool isBackdrop(const Reel& reel) {
    return reel.framing.cropped && reel.framing.size->x * reel.framing.size->y >= BACKDROP_PIXELS;
}

/// A PNG for each picture, since the game fetches those of the content server one by one. A bare PNG tells no
/// scale, so it has one texel a pixel.
Outputs loosePictures(const Reel& reel, const std::string& folder) {
    Outputs files;
    for (const Sprite& sprite : reel.render(1))
        files.push_back({folder + "/" + sprite.name + ".png", sprite.bitmap.png()});
    return files;
}

/// A set drawn at a finer density is also drawn at this one, in files whose names end in ".lean", for a window little
/// larger than the stage: there it looks the same, and takes under half the memory to draw from.
constexpr int LEAN_TEXELS_PER_PIXEL = 1;
constexpr const char* LEAN = ".lean";

/// The densities that a destination's pictures are drawn at, with the name that each adds to their files.
std::vector<std::pair<int, std::string>> densitiesOf(const Destination& destination) {
    const int finest = destination.texelsPerPixel();
    if (finest <= LEAN_TEXELS_PER_PIXEL)
        return {{finest, ""}};
    return {{finest, ""}, {LEAN_TEXELS_PER_PIXEL, LEAN}};
}

/// The pictures of one folder at one density. Each ingredient's first output is its sprites, and any other a file for
/// the folder.
struct Atlas {
    Location where;
    int texelsPerPixel = 1;
    std::string suffix;
    std::vector<JobId> ingredients;
};

/// The game lays the largest page of each of these folders one below another in one texture (the folders that
/// `asset_folders::drawnTogether` names), so their pages of one density are packed to one width.
const char* const STACKED_FOLDERS[] = {"package_common/textures/common", "package_common_ingame/textures/common",
                                       "package_common_ingame/textures/*"};

bool isStacked(const std::string& folder) {
    for (const char* stacked : STACKED_FOLDERS)
        for (const Destination& destination : destinationsOf(stacked))
            if (destination.folder == folder)
                return true;
    return false;
}

/// Stores serve files by base name, so the name tells the folder.
std::string stemOf(const std::string& folder) {
    return folder + "/atlas_" + replaceAll(replaceAll(folder, "package_", ""), "/", "_");
}

/// The sprites of a folder's ingredients, from its first one on; the ingredients' other files go to `outputs`.
AtlasSprites unpackFolder(const std::string& folder, const Atlas& atlas, const Outputs* ingredients, Outputs& outputs) {
    AtlasSprites sprites{{}, stemOf(folder), atlas.suffix};
    for (const Outputs& ingredient : std::span(ingredients, atlas.ingredients.size())) {
        std::vector<Sprite> unpacked = unpackSprites(ingredient.front().bytes);
        thinOut(unpacked, atlas.texelsPerPixel);
        std::move(unpacked.begin(), unpacked.end(), std::back_inserter(sprites.sprites));
        for (size_t i = 1; i < ingredient.size(); ++i)
            outputs.push_back({folder + "/" + ingredient[i].path, ingredient[i].bytes});
    }
    return sprites;
}

void addAtlas(Plan& plan, const std::string& folder, const Atlas& atlas) {
    const auto pack = [folder, atlas](const std::vector<Outputs>& ingredients) {
        Outputs outputs;
        const AtlasSprites sprites = unpackFolder(folder, atlas, ingredients.data(), outputs);
        for (Output& page : packAtlas(sprites.sprites, sprites.stem, atlas.texelsPerPixel, atlas.suffix))
            outputs.push_back(std::move(page));
        return outputs;
    };
    // The names of the files are part of what comes out.
    Key key = Key("atlas", ATLAS_VERSION).add(folder);
    if (!atlas.suffix.empty())
        key.add(atlas.suffix);
    plan.addCombination(atlas.where, key, atlas.ingredients, pack);
}

/// One job for the stacked folders of one density, since the width of each one's pages depends on all of them.
void addStackedAtlases(Plan& plan, int texelsPerPixel, const std::vector<std::pair<std::string, Atlas>>& folders) {
    const auto pack = [texelsPerPixel, folders](const std::vector<Outputs>& ingredients) {
        Outputs outputs;
        std::vector<AtlasSprites> atlases;
        size_t first = 0;
        for (const auto& [folder, atlas] : folders) {
            atlases.push_back(unpackFolder(folder, atlas, ingredients.data() + first, outputs));
            first += atlas.ingredients.size();
        }
        for (Output& page : packAtlasesToOneWidth(atlases, texelsPerPixel))
            outputs.push_back(std::move(page));
        return outputs;
    };
    Key key = Key("stacked atlases", ATLAS_VERSION).add(texelsPerPixel);
    std::vector<JobId> ingredients;
    for (const auto& [folder, atlas] : folders) {
        key.add(folder).add(atlas.suffix);
        ingredients.insert(ingredients.end(), atlas.ingredients.begin(), atlas.ingredients.end());
    }
    plan.addCombination(folders.front().second.where, key, ingredients, pack);
}

} // namespace

std::vector<Destination> destinationsOf(const std::string& folder) {
    if (folder.find('*') == std::string::npos)
        return {{folder}};
    std::vector<Destination> destinations;
    for (Device device : DEVICES)
        destinations.push_back({replaceAll(folder, "*", facts(device).textureFolder), device});
    return destinations;
}

void Catalogue::checkNames() const {
    std::vector<Occasion> occasions;
    std::multimap<std::string, size_t> owners;
    for (size_t i = 0; i < reels.size(); ++i) {
        occasions.emplace_back(reels[i].destination.folder);
        for (const std::string& name : reels[i].reel.spriteNames()) {
            for (auto [other, end] = owners.equal_range(name); other != end; ++other)
                if (occasions[i].meets(occasions[other->second]))
                    throw Error(reels[i].where,
                                "'" + name + "' is already made at " + reels[other->second].where.text());
            owners.emplace(name, i);
        }
    }
    for (auto entry = skeletons.begin(); entry != skeletons.end(); ++entry)
        for (auto other = skeletons.begin(); other != entry; ++other)
            if (other->skeleton.name == entry->skeleton.name &&
                Occasion(other->destination.folder).meets(Occasion(entry->destination.folder)))
                throw Error(entry->where, "'" + entry->skeleton.name + "' is already made at " + other->where.text());
    for (size_t run = 0; run < reels.size(); ++run) {
        const std::string& prefix = reels[run].prefix;
        if (prefix.empty())
            continue;
        for (auto name = owners.lower_bound(prefix); name != owners.end() && name->first.starts_with(prefix); ++name) {
            const ReelEntry& other = reels[name->second];
            if (name->second != run && !other.sharesPrefix && occasions[run].meets(occasions[name->second]))
                throw Error(other.where,
                            fmt::format("'{}' begins with the prefix of the run '{}' at {}; add 'shares' if "
                                        "it is meant to be one of its frames",
                                        name->first, prefix, reels[run].where.text()));
        }
    }
}

void Catalogue::addTo(Plan& plan) && {
    std::map<std::pair<std::string, std::string>, Atlas> atlases;
    const auto addIngredient = [&](const std::string& folder, int scale, const std::string& suffix, Job job) {
        Atlas& atlas = atlases.try_emplace({folder, suffix}, Atlas{job.source, scale, suffix}).first->second;
        atlas.ingredients.push_back(plan.addIngredient(std::move(job)));
    };

    for (ReelEntry& entry : reels) {
        const auto reel = std::make_shared<const Reel>(std::move(entry.reel));
        const std::string& folder = entry.destination.folder;
        for (const auto& [scale, suffix] : densitiesOf(entry.destination)) {
            Key key = Key("reel", PICTURE_VERSION).add(scale);
            reel->addTo(key);
            if (isServerPath(folder)) {
                plan.add({entry.where, key.add(folder).add("loose"), [=] { return loosePictures(*reel, folder); }});
                break;
            }
            if (isBackdrop(*reel)) {
                const std::string stem = folder + "/atlas_" + reel->names.front();
                key.add(stem).add(ATLAS_VERSION);
                if (!suffix.empty())
                    key.add(suffix);
                plan.add({entry.where, key, [=] {
                              std::vector<Sprite> sprites = reel->render(scale);
                              thinOut(sprites, scale);
                              return packAtlas(sprites, stem, scale, suffix);
                          }});
            } else {
                addIngredient(folder, scale, suffix, {entry.where, key, [=] {
                                                          return Outputs{{"sprites", packSprites(reel->render(scale))}};
                                                      }});
            }
        }
    }
    for (SkeletonEntry& entry : skeletons) {
        const auto skeleton = std::make_shared<const Skeleton>(std::move(entry.skeleton));
        for (const auto& [scale, suffix] : densitiesOf(entry.destination)) {
            Key key = Key("skeleton", SKELETON_VERSION).add(PICTURE_VERSION).add(scale);
            skeleton->addTo(key);
            if (!suffix.empty())
                key.add(suffix);
            const auto make = [scale, suffix, skeleton] {
                const Skeleton::Baked baked = skeleton->render(scale);
                return Outputs{{"sprites", packSprites(baked.sprites)}, {skeleton->name + suffix + ".xml", baked.xml}};
            };
            addIngredient(entry.destination.folder, scale, suffix, {entry.where, key, make});
        }
    }
    std::map<int, std::vector<std::pair<std::string, Atlas>>> stacks;
    for (const auto& [place, atlas] : atlases) {
        if (isStacked(place.first))
            stacks[atlas.texelsPerPixel].emplace_back(place.first, atlas);
        else
            addAtlas(plan, place.first, atlas);
    }
    for (const auto& [texelsPerPixel, folders] : stacks)
        addStackedAtlases(plan, texelsPerPixel, folders);
    for (DocumentEntry& entry : documents)
        plan.addFile(entry.where, std::move(entry.file.path), std::move(entry.file.bytes));
}

} // namespace bake
