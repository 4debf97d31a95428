/*
 * Renders a named sequence of frames into sprites that share one frame rectangle, and adds what
 * they depend on to a key. `Reel::render` settles one scale from the first stage, draws each frame
 * either straight from the markup or by moving a `Puppet`'s stored layers, and gathers the union
 * of what they show. The shared rectangle comes from that union, so it is worked out after the
 * last frame is drawn.
 */
#include "bake/art/render/reel.h"

#include "bake/art/render/rasterise.h"
#include "bake/driver/plan.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace bake {
namespace {

constexpr const char* FLASH_SUFFIX = "_flash";

/// A rig whose layers are rasterised once and then moved about, which is much quicker than drawing every frame anew.
class Puppet {
public:
    // The rig is kept by reference and must outlive the puppet.
    Puppet(const Rig& rig, double scale) : m_rig(rig), m_scale(scale), m_layers(rig.layers.size()) {}

    // Works in two passes, because the frame's bitmap cannot be made before the area of all its
    // placed layers is known. The pose is a copy, so resetting its overall alpha does not reach
    // the caller.
    Bitmap draw(Pose pose) {
        // Fading the layers one by one would show them through each other.
        const double alpha = std::exchange(pose[Rig::ALL].alpha, 1);
        std::vector<std::pair<const Bitmap*, Placement>> shown;
        Area area;
        for (size_t i = 0; i < m_layers.size(); ++i) {
            Placement placement = m_rig.place(m_rig.layers[i].part, pose);
            if (placement.alpha <= 0 || layer(i).area.empty())
                continue;
            // A stored layer has `m_scale * OVERSAMPLING` texels to a unit. It is brought back to
            // units, placed there, and then scaled for the frame: at scale 3 that is 1/6 and then
            // 3, so an unscaled layer is drawn at half its size.
            const double toUnits = 1 / (m_scale * OVERSAMPLING);
            placement.transform =
                Affine::scaling(m_scale, m_scale) * placement.transform * Affine::scaling(toUnits, toUnits);
            area = area.united(layer(i).area.transformed(placement.transform));
            // The pointer stays valid because `m_layers` has its full length from the start and
            // never grows.
            shown.emplace_back(&layer(i), placement);
        }
        Bitmap frame(area);
        if (!area.empty()) {
            Canvas canvas(frame);
            for (const auto& [bitmap, placement] : shown)
                canvas.draw(*bitmap, placement.transform, placement.alpha);
        }
        if (alpha < 1)
            frame.fade(alpha);
        return frame.trimmed();
    }

private:
    /// Keeps turned layers sharp.
    static constexpr double OVERSAMPLING = 2;

    const Bitmap& layer(size_t index) {
        if (!m_layers[index])
            m_layers[index] = rasterise(m_rig.layers[index].markup, m_scale * OVERSAMPLING);
        return *m_layers[index];
    }

    const Rig& m_rig;
    double m_scale;
    std::vector<std::optional<Bitmap>> m_layers;
};

int toTexels(double pixels, int texelsPerPixel) {
    return static_cast<int>(std::lround(pixels * texelsPerPixel));
}

/// Pictures measure whole logical pixels, because the game halves their sizes and rounds.
int roundedUp(int texels, int texelsPerPixel) {
    // At two texels to a pixel, 7 becomes 8, and nothing or less becomes 2.
    return std::max((texels + texelsPerPixel - 1) / texelsPerPixel, 1) * texelsPerPixel;
}

// The pivot is measured from the frame's top left corner and lands on the drawing's origin: 10
// pixels at two texels each put the left edge at -20. Without a size, the frame then reaches to
// the far edge of what is shown. With a size, `centred` overrides the pivot and uses the middle of
// what is shown; with neither, the frame is centred on the origin.
Area frameAround(const Area& shown, const Framing& framing, int texelsPerPixel) {
    Area frame = shown;
    if (framing.pivot) {
        frame.x = -toTexels(framing.pivot->x, texelsPerPixel);
        frame.y = -toTexels(framing.pivot->y, texelsPerPixel);
    }
    frame.width =
        roundedUp(framing.size ? toTexels(framing.size->x, texelsPerPixel) : shown.right() - frame.x, texelsPerPixel);
    frame.height =
        roundedUp(framing.size ? toTexels(framing.size->y, texelsPerPixel) : shown.bottom() - frame.y, texelsPerPixel);
    if (framing.size && (framing.centred || !framing.pivot)) {
        frame.x = (framing.centred ? shown.x + shown.width / 2 : 0) - frame.width / 2;
        frame.y = (framing.centred ? shown.y + shown.height / 2 : 0) - frame.height / 2;
    }
    return frame;
}

} // namespace

double Framing::scaleFor(const Rig& rig) const {
    if (extent.x <= 0 && extent.y <= 0)
        return scale;
    constexpr double PRECISION = 2;
    // Growing by -1 takes off the empty texel that `trimmed` leaves around the ink, which would
    // make the drawing seem larger than it is.
    const Area drawn = rasterise(rig.flatten(rig.restPose()), PRECISION).area.grown(-1);
    if (drawn.empty())
        throw std::runtime_error("an empty drawing cannot be brought to a size");
    // A side without an extent gives infinity, so the other decides. For an extent 100 wide and a
    // drawing that measures 50 texels at two to a unit, the scale is 100 / 50 * 2 = 4.
    const double byWidth = extent.x > 0 ? extent.x / drawn.width : HUGE_VAL;
    const double byHeight = extent.y > 0 ? extent.y / drawn.height : HUGE_VAL;
    return std::min(byWidth, byHeight) * PRECISION;
}

void Framing::addTo(Key& key) const {
    for (const std::optional<Vec>& pair : {std::optional(extent), size, pivot})
        key.add(pair ? fmt::format("{} {}", pair->x, pair->y) : "");
    key.add(fmt::format("{} {} {} {}", scale, centred, cropped, mirrored));
}

Reel Reel::still(std::string name, Markup markup, const Framing& framing) {
    return {{std::move(name)}, {{Rig::of(std::move(markup))}}, framing};
}

// Keeps the order in which `render` returns its sprites: all the plain ones, then their flashes.
std::vector<std::string> Reel::spriteNames() const {
    std::vector<std::string> all = names;
    if (flash)
        for (const std::string& name : names)
            all.push_back(name + FLASH_SUFFIX);
    return all;
}

std::vector<Sprite> Reel::render(int texelsPerPixel) const {
    const double scale = framing.scaleFor(stages.front().rig) * texelsPerPixel;
    std::vector<Puppet> puppets;
    for (const Actor& stage : stages)
        puppets.emplace_back(stage.rig, scale);

    std::vector<Sprite> sprites;
    Area shown;
    const int count = static_cast<int>(names.size());
    for (int frame = 0; frame < count; ++frame) {
        // Shares the frames out evenly in order: of 7 frames over 2 stages, the first takes 0 to 3
        // and the second 4 to 6.
        const size_t stage = frame * stages.size() / count;
        const Actor& actor = stages[stage];
        const double time = count == 1 ? 0.5 : actor.motion.timeOfFrame(frame, count);
        Sprite sprite{.name = names[frame], .mirrored = framing.mirrored};
        if (framing.cropped) {
            // A mirrored sprite is stored unflipped, so its texels come from the other side of the
            // origin: a crop from -10 to 20 is drawn from -20 to 10.
            const Area crop = frameAround({}, framing, texelsPerPixel);
            sprite.bitmap = rasterise(actor.at(time), scale, framing.mirrored ? crop.mirrored() : crop);
        } else if (count == 1 || actor.motion.spans.empty()) {
            sprite.bitmap = rasterise(actor.at(time), scale);
        } else {
            sprite.bitmap = puppets[stage].draw(actor.motion.poseAt(actor.rig, time));
        }
        shown = shown.united(sprite.shownArea());
        sprites.push_back(std::move(sprite));
    }
    // A fixed size still gives a blank reel a frame, so it is let through.
    if (shown.empty() && !framing.size)
        throw std::runtime_error("'" + names.front() + "' shows nothing");

    // Flashes are appended behind the plain sprites, so the indices below `count` keep their
    // meaning while the list grows.
    for (int frame = 0; frame < count; ++frame) {
        sprites[frame].frame = frameAround(shown, framing, texelsPerPixel);
        if (flash)
            sprites.push_back({names[frame] + FLASH_SUFFIX, sprites[frame].bitmap.whitened(), framing.mirrored,
                               sprites[frame].frame});
    }
    return sprites;
}

void Reel::addTo(Key& key) const {
    // The names also carry `flash` into the key, through their suffix.
    for (const std::string& name : spriteNames())
        key.add(name);
    for (const Actor& stage : stages) {
        stage.rig.addTo(key);
        stage.motion.addTo(key);
    }
    framing.addTo(key);
}

} // namespace bake
