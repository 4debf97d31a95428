#include "bake/art/recipes/storyboard.h"

#include "bake/art/recipes/collage.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr double CORNER_RADIUS = 14;
/// The panels are baked near their smallest size, since a picture that is shown much smaller than baked looks jagged.
constexpr double TABLET_SCALE = 0.8;
constexpr double SECONDS = 7;
/// On a phone the three panels stand one above the other and fill the stage, so that nothing beneath shows. Each
/// frames its scene, made smaller, on the ground colour: the three stand evenly spaced and leave the bottom strip,
/// where the prompt stands, bare.
constexpr double PHONE_SCALE = 1;
constexpr double PHONE_SCENE_SCALE = 510.0 / 640;
constexpr double PHONE_SCENE_GAP = 44;
constexpr const char* PHONE_GROUND = "#2a1640";

Markup onPhoneGround(const Markup& scene, size_t index) {
    const Vec size = STORY_PANEL * PHONE_SCENE_SCALE;
    // Where the scene starts inside its own panel: the gaps so far, less what the scenes above fall short of theirs.
    const auto n = static_cast<double>(index);
    const double top = PHONE_SCENE_GAP * (n + 1) - (STORY_PANEL.y - size.y) * n;
    Markup panel{
        fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", STORY_PANEL.x, STORY_PANEL.y, PHONE_GROUND)};
    return panel += scene.placed(Affine::placing({(STORY_PANEL.x - size.x) / 2, top}, PHONE_SCENE_SCALE));
}

/// The first two panels have the stage to themselves and then make way; the prompt goes below the third.
constexpr const char* DEAL = R"(motion deal
  panel1 a 0 1@.06 s 1.4 out 1.72@.27 smooth .955@.35 x 0@.27 -312@.35 y 0@.27 -306@.35
  panel2 a 0@.34 1@.4 s 1.4@.34 out 1.72@.62 smooth .955@.7 x 0@.62 312@.7 y 140@.62 -306@.7
  panel3 a 0@.69 1@.75 s 1.25@.69 back 1.56@.85 y 112
)";

Skeleton comicPage(const std::string& id, const std::vector<Markup>& panels) {
    Armature armature{.name = "introClip", .framing = {.scale = TABLET_SCALE}};
    for (const Markup& panel : panels) {
        armature.rig.layers.push_back(
            {static_cast<int>(armature.rig.parts.size()), panel.placed(Affine::moving(STORY_PANEL * -0.5))});
        armature.rig.parts.push_back({fmt::format("panel{}", armature.rig.layers.size()), "", Rig::SELF});
    }
    Motion motion;
    motion.overlay(Clip::parse(parseManifest(__FILE__, DEAL).front()));
    armature.animations.push_back({"intro", motion, SECONDS});
    return {id + "Storyboard_skeleton", {armature}};
}

Markup blurred(Markup panel) {
    const std::string blur = panel.define(R"(<filter><feGaussianBlur stdDeviation="3 9"/></filter>)");
    return panel.within("filter=\"url(#" + blur + ")\"");
}

} // namespace

void addStoryboard(const std::string& id, const std::vector<Markup>& panels, const std::string& folder,
                   const Location& where, Catalogue& catalogue) {
    std::vector<Markup> pictures;
    pictures.reserve(panels.size());
    for (const Markup& panel : panels)
        pictures.push_back(framed(panel, STORY_PANEL, CORNER_RADIUS));

    for (const Destination& to : destinationsOf(folder)) {
        if (to.device == Device::TABLET) {
            catalogue.skeletons.push_back({where, to, comicPage(id, pictures)});
            continue;
        }
        const Framing framing{.scale = PHONE_SCALE, .size = STORY_PANEL * PHONE_SCALE, .pivot = Vec{}, .cropped = true};
        for (size_t i = 0; i < pictures.size(); ++i) {
            const auto name = [&](const char* kind) {
                return fmt::format("{}StoryboardPhone_{}{:02}", id, kind, i + 1);
            };
            const Markup panel = onPhoneGround(pictures[i], i);
            catalogue.reels.push_back({where, to, Reel::still(name("normal"), panel, framing)});
            catalogue.reels.push_back({where, to, Reel::still(name("blur"), blurred(panel), framing)});
        }
    }
}

} // namespace bake
