/*
 * Plays skeletal animations: bones are posed from keyed tracks, and each shows one of its
 * displays, an image or a nested armature. Playing and advancing only set the animation and the
 * elapsed time; nothing posed is stored except the postures that a fade starts from. Drawing,
 * bounds and bone positions each call placements(), which takes every bone's own pose from
 * postures() and combines it with those of its parents. Nested armatures are started and advanced
 * by the one that holds them.
 */
#include "engine/skeleton/armature.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/lifetime/run_wide.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace {

const ArmatureData NO_ARMATURE;
// All that a missing armature plays. It is over at once, so that nobody waits for what cannot be seen.
const AnimationData NO_ANIMATION;

// Never returns null, so the methods can use m_data unchecked. No skeleton at all is passed over
// silently, while an unknown name is logged.
const ArmatureData* findArmature(const SkeletonData* skeleton, std::string_view name) {
    if (!skeleton)
        return &NO_ARMATURE;
    if (const int index = indexOfName(skeleton->armatures, name); index >= 0)
        return &skeleton->armatures[index];
    platform::logErrorOnce("Missing armature \"" + std::string(name) + '"');
    return &NO_ARMATURE;
}

BonePose between(const BonePose& from, const BonePose& to, double share) {
    const auto mix = [&](double BonePose::*part) { return from.*part + (to.*part - from.*part) * share; };
    return {mix(&BonePose::x),      mix(&BonePose::y),      mix(&BonePose::rotation),
            mix(&BonePose::scaleX), mix(&BonePose::scaleY), mix(&BonePose::alpha)};
}

BonePose moved(const BonePose& rest, const BonePose& by) {
    return {rest.x + by.x,           rest.y + by.y,           rest.rotation + by.rotation,
            rest.scaleX * by.scaleX, rest.scaleY * by.scaleY, rest.alpha * by.alpha};
}

// Scales along the bone's own axes first, then turns, then shifts.
Matrix matrixOf(const BonePose& pose) {
    const double cosine = std::cos(pose.rotation);
    const double sine = std::sin(pose.rotation);
    return {cosine * pose.scaleX, sine * pose.scaleX, -sine * pose.scaleY, cosine * pose.scaleY, pose.x, pose.y};
}

// What a track says at a time. Before its first key and after its last, that key holds.
BoneKey sample(const std::vector<BoneKey>& keys, double time) {
    // Finds the first key still to come, so the keys must be in rising order of time. The epsilon
    // lets a time that rounding left just short of a key count as having reached it.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const BoneKey& key) { return key.time > time + TIME_EPSILON; });
    if (next == keys.begin())
        return keys.empty() ? BoneKey{} : *next;
    BoneKey key = *(next - 1);
    // Without an ease the key's pose holds until the next key. Otherwise, with keys at 0 and 2, a
    // time of 0.5 gives a share of 0.25 before easing. The display is never mixed and stays the
    // earlier key's.
    if (next != keys.end() && key.ease)
        key.pose = between(key.pose, next->pose, eased(*key.ease, (time - key.time) / (next->time - key.time)));
    return key;
}

} // namespace

Juggler& worldClock() {
    static RunWide<Juggler> s_clock;
    return *s_clock;
}

// m_data is looked up through m_skeleton, which therefore has to be initialised first. All
// displays of all bones are made up front, in the data's order, so that a key can pick one by its
// index. Nested armatures are built here in turn, so an armature must not contain itself, even
// indirectly.
Armature::Armature(Skeleton skeleton, std::string_view name, const AssetManager& textures)
    : m_skeleton(std::move(skeleton)), m_data(findArmature(m_skeleton.get(), name)) {
    for (const BoneData& bone : m_data->bones) {
        std::vector<DisplayObject*>& displays = m_displays.emplace_back();
        for (const BoneDisplay& display : bone.displays) {
            if (display.armature >= 0) {
                const std::string& childName = m_skeleton->armatures[display.armature].name;
                displays.push_back(m_childArmatures.emplace_back(make<Armature>(m_skeleton, childName, textures)));
            } else {
                displays.push_back(make<Image>(textures.getTexture(display.texture)));
                displays.back()->setPivot(display.pivot.x, display.pivot.y);
            }
        }
    }
}

// A negative fadeIn, duration or passes means the animation's own value. An unknown name on an
// existing armature changes nothing, neither here nor in the nested ones.
void Armature::gotoAndPlay(std::string_view name, double fadeIn, double duration, int passes) {
    const int index = indexOfName(m_data->animations, name);
    if (index < 0 && m_data != &NO_ARMATURE)
        return;
    const AnimationData& animation = index < 0 ? NO_ANIMATION : m_data->animations[index];

    // The first animation has nothing to fade from: the rest pose was never meant to be seen.
    const double fadeTime = !m_animation ? 0 : fadeIn < 0 ? animation.fadeIn : fadeIn;
    // Taken before the fields below change, since postures() reads them. A fade cut short by
    // another thus goes on from the mixed pose on show, without a jump.
    if (fadeTime > 0)
        m_fadeFrom = postures();
    // At 0, postures() skips the fade and neither reads an old m_fadeFrom nor divides by zero.
    m_fadeIn = fadeTime;
    m_animation = &animation;
    m_duration = duration < 0 ? animation.duration : duration;
    m_passes = passes < 0 ? animation.passes : passes;
    m_elapsed = 0;

    for (Armature* child : m_childArmatures)
        child->gotoAndPlay(name, fadeIn, duration);
}

// Two passes of 0.5 are complete at 1.0. Before the first gotoAndPlay() the answer is false.
bool Armature::isComplete() const {
    return m_animation && m_passes != ENDLESS && m_elapsed + TIME_EPSILON >= m_duration * m_passes;
}

void Armature::advanceTime(double seconds) {
    // Poses are worked out from this time when they are asked for. Nested armatures advance even
    // while their bone shows another display.
    m_elapsed += seconds;
    for (Armature* child : m_childArmatures)
        child->advanceTime(seconds);
}

// The playhead on the animation's own scale of time, to which a forced duration makes no difference.
double Armature::animationTime() const {
    // A finished animation rests on its last moment, where the remainder below would wrap it back
    // to the start. Needs an m_animation, which the callers check.
    if (isComplete() || m_duration <= 0)
        return m_animation->duration;
    // An animation of 2 seconds forced into 1 is at 0.5 after 1.25 seconds: 0.25 of the pass,
    // times 2.
    return std::fmod(m_elapsed, m_duration) / m_duration * m_animation->duration;
}

std::vector<Armature::Posture> Armature::postures() const {
    std::vector<Posture> result;
    result.reserve(m_data->bones.size());
    const double time = m_animation ? animationTime() : 0;
    for (size_t i = 0; i < m_data->bones.size(); ++i) {
        const BoneKey key = m_animation ? sample(m_animation->tracks[i], time) : BoneKey{};
        BonePose pose = moved(m_data->bones[i].rest, key.pose);
        // m_fadeFrom has one entry for each bone, in the same order. At 0.1 of a fade of 0.4, the
        // pose is three quarters old and one quarter new, while the display changes at once.
        if (m_elapsed < m_fadeIn) {
            BonePose from = m_fadeFrom[i].pose;
            // The short way round: a spin that ended on a whole turn must not unwind.
            from.rotation = pose.rotation + std::remainder(from.rotation - pose.rotation, 2 * PI);
            pose = between(from, pose, m_elapsed / m_fadeIn);
        }
        result.push_back({pose, key.display});
    }
    return result;
}

std::vector<Armature::Placement> Armature::placements() const {
    const std::vector<Posture> bones = postures();
    std::vector<Matrix> matrices;
    matrices.reserve(bones.size());
    for (const Posture& bone : bones)
        matrices.push_back(matrixOf(bone.pose));

    std::vector<Placement> result(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // Climbs from the bone to its root, a parent below 0. Each parent's matrix goes on the
        // left and so applies after the child's. Each alpha is clamped before it is multiplied in,
        // so that an ease that overshoots cannot brighten the bones below it.
        for (int bone = static_cast<int>(i); bone >= 0; bone = m_data->bones[bone].parent) {
            result[i].transform = matrices[bone] * result[i].transform;
            result[i].alpha *= std::clamp(bones[bone].pose.alpha, 0.0, 1.0);
        }
        // An index below 0 or beyond the bone's list leaves the bone without a display.
        if (const int shown = bones[i].display; shown >= 0 && shown < std::ssize(m_displays[i]))
            result[i].display = m_displays[i][shown];
    }
    return result;
}

// The bone's origin in the armature's own space, or the zero point for an unknown bone.
Point Armature::bonePosition(std::string_view bone) const {
    const int index = indexOfName(m_data->bones, bone);
    return index < 0 ? Point() : placements()[index].transform.apply(Point());
}

// The first nested armature among the bone's displays, whether or not it is showing; null if there
// is none.
Armature* Armature::childArmature(std::string_view bone) const {
    if (const int index = indexOfName(m_data->bones, bone); index >= 0)
        for (DisplayObject* display : m_displays[index])
            if (auto* child = dynamic_cast<Armature*>(display))
                return child;
    return nullptr;
}

Rect Armature::boundsUnder(const Matrix& matrix) const {
    // Starts with nothing rather than an empty rectangle, which would stretch the bounds to take
    // in the origin.
    std::optional<Rect> bounds;
    for (const Placement& bone : placements()) {
        if (!bone.display)
            continue;
        const Rect area = bone.display->boundsUnder(matrix * bone.transform * bone.display->transform());
        bounds = bounds ? bounds->united(area) : area;
    }
    return bounds.value_or(matrix.apply(Rect()));
}

// Bones are drawn in the data's order, so later ones cover earlier ones.
void Armature::draw(Painter& painter, const DrawState& state) {
    for (const Placement& bone : placements())
        if (bone.display)
            bone.display->render(painter, {state.transform * bone.transform, state.alpha * bone.alpha, state.blend});
}
