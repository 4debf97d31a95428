/*
 * Reads clips from manifest lines, lays them out over a time from 0 to 1 and turns a moment of
 * that time into a pose. Motions keeps the named clips, and a clip has to be defined before
 * compose can find it. compose splits a recipe into layers, sequence puts the clips of a layer end
 * to end, and variant picks the clip for the rig. poseAt starts from the rest pose and applies the
 * active spans in order, so later spans build on earlier ones.
 */
#include "bake/art/source/motion.h"

#include "bake/driver/files.h"
#include "bake/driver/plan.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

// A track for one of these does nothing in a rig that lacks the part. Any other name that the rig
// lacks is refused by check.
constexpr std::string_view OPTIONAL_PARTS =
    "shadow body head face hair hat earL earR armL armR legL legR foreL foreR hindL hindR wingL wingR tail";

// poseAt calls this for the plain part and for each of its variants. "on" shows the plain one
// alone, "off" hides them all, and a variant's name shows just that variant. A variant that the
// rig lacks changes nothing.
void applyChoice(const std::string& choice, const Rig& rig, const Part& part, PartPose& pose) {
    if (choice == "on" || choice == "off")
        pose.visible = choice == "on" && part.variant.empty();
    else if (rig.find(part.name, choice) >= 0)
        pose.visible = part.variant == choice;
}

// Offsets and turns add up, while scales and alpha multiply, so tracks from several clips combine.
// Only offsets depend on `reach`.
void applyValue(Track::Channel channel, double value, double reach, PartPose& pose) {
    using enum Track::Channel;
    if (channel == X)
        pose.offset.x += value * reach;
    if (channel == Y)
        pose.offset.y += value * reach;
    if (channel == TURN)
        pose.degrees += value;
    if (channel == SCALE || channel == SCALE_X)
        pose.scale.x *= value;
    if (channel == SCALE || channel == SCALE_Y)
        pose.scale.y *= value;
    if (channel == ALPHA)
        pose.alpha *= std::clamp(value, 0.0, 1.0);
}

// Forelegs are looked for first, so a rig with both "foreR" and "legR" counts as ".four".
std::string buildOf(const Rig& rig) {
    if (rig.find("foreR") >= 0 || rig.find("foreL") >= 0)
        return ".four";
    return rig.find("legR") >= 0 || rig.find("legL") >= 0 ? ".two" : ".legless";
}

} // namespace

std::shared_ptr<const Clip> Clip::parse(const Line& line) {
    // n is cut to a whole number before the check, so 0.5 becomes 0 and is refused.
    Clip clip{.where = line.where,
              .frames = static_cast<int>(line.number("n", USUAL_FRAMES)),
              .loops = line.number("loop", 0) != 0,
              .extras = line.list("add")};
    if (clip.frames < 1)
        throw Error(line.where, "n must be at least 1");
    for (const Line& child : line.children) {
        for (Track& track : parseTracks(child))
            clip.tracks.push_back(std::move(track));
        clip.text += fmt::format("{} {};", child.command, fmt::join(child.words, " "));
    }
    return std::make_shared<const Clip>(std::move(clip));
}

void Motion::overlay(std::shared_ptr<const Clip> clip) {
    // Only the first clip sets the length and the looping. Later ones are stretched or squeezed to
    // fit.
    if (spans.empty()) {
        frames = clip->frames;
        loops = clip->loops;
    }
    spans.push_back({std::move(clip)});
}

void Motion::check(const Rig& rig, const Location& user) const {
    for (const Span& span : spans)
        for (const Track& track : span.clip->tracks)
            if (!isAmong(track.part, OPTIONAL_PARTS) &&
                std::none_of(rig.parts.begin(), rig.parts.end(), [&](const Part& p) { return p.name == track.part; }))
                throw Error(user, "unknown part '" + track.part + "', which is moved at " + track.where.text());
}

Pose Motion::poseAt(const Rig& rig, double time) const {
    Pose pose = rig.restPose();
    for (const Span& span : spans) {
        // At a border only the later span plays: with spans 0 to 0.5 and 0.5 to 1, time 0.5
        // belongs to the second. A span that reaches 1 stays active there, or the last frame would
        // fall back to the rest pose.
        if (time < span.begin || (time >= span.end && span.end < 1))
            continue;
        // A reversed span has `from` above `to`: with 1 to 0 over the times 0.5 to 1, time 0.75
        // gives clip time 0.5.
        const double clipTime = std::lerp(span.from, span.to, (time - span.begin) / (span.end - span.begin));
        for (const Track& track : span.clip->tracks) {
            // Pose and parts share their indices. The loop does not stop at the first match,
            // because all variants of a part bear its name and must move together.
            for (size_t i = 0; i < pose.size(); ++i) {
                if (rig.parts[i].name != track.part)
                    continue;
                if (track.channel == Track::Channel::SHOW)
                    applyChoice(track.choiceAt(clipTime), rig, rig.parts[i], pose[i]);
                else
                    applyValue(track.channel, track.valueAt(clipTime), reach, pose[i]);
            }
        }
    }
    return pose;
}

// For 4 frames a loop gives 0, 0.25, 0.5 and 0.75, and other motions give 0, 1/3, 2/3 and 1. The
// max keeps a single frame from dividing by zero.
double Motion::timeOfFrame(int frame, int count) const {
    return static_cast<double>(frame) / std::max(loops ? count : count - 1, 1);
}

void Motion::addTo(Key& key) const {
    key.add(loops).add(reach);
    for (const Span& span : spans)
        key.add(fmt::format("{} {} {} {} {}", span.begin, span.end, span.from, span.to, span.clip->text));
}

void Motions::define(const Line& line) {
    line.allow(1, "n loop add");
    m_clips.add(line.word(0, "a name"), line.where, Clip::parse(line));
}

std::shared_ptr<const Clip> Motions::variant(const std::string& name, const Rig& rig, bool sideways,
                                             const Location& user) const {
    // From the most special to the plainest: "walk" seen sideways on a four-legged rig tries
    // "walk.four.side", "walk.four" and "walk.side" before "walk" itself.
    const std::string build = buildOf(rig);
    const std::string side = sideways ? ".side" : "";
    const auto* plain = m_clips.find(name, user);
    // A book's own "walk" must not lose to the shared "walk.side", so variants count only beside their motion.
    for (const std::string& suffix : {build + side, build, side})
        if (const auto* clip = m_clips.find(name + suffix, plain ? (*plain)->where : user))
            if (!plain || (*clip)->where.file == (*plain)->where.file)
                return *clip;
    return m_clips.get(name, user);
}

Motion Motions::sequence(const std::string& recipe, const Rig& rig, bool sideways, const Location& user) const {
    Motion motion{.loops = true};
    for (const std::string& step : split(recipe, ',')) {
        // "-walk:0.5:1*2" plays the second half of "walk" backwards, twice. With 12 frames in the
        // clip, each pass goes from 1 to 0.5 and takes 6 frames.
        const auto [once, repeats] = cutAt(step, '*');
        const bool backwards = once.starts_with('-');
        const auto [name, range] = cutAt(once.substr(backwards), ':');
        const std::vector<double> times = parseNumbers(range.empty() ? "0 1" : replaceAll(range, ":", " "), 1, 2, user);
        Motion::Span span{.clip = variant(name, rig, sideways, user), .from = times.front(), .to = times.back()};
        if (backwards)
            std::swap(span.from, span.to);
        // A single number such as "walk:0.3" holds the clip at that moment for its full length.
        const double share = span.from == span.to ? 1 : std::abs(span.to - span.from);
        for (int pass = 0; pass < (repeats.empty() ? 1 : parseNumber(repeats, user)); ++pass) {
            // `begin` and `end` count frames until the total is known. At least one frame per pass
            // keeps spans from being empty, which would divide by zero in poseAt.
            span.begin = motion.frames;
            span.end = motion.frames += std::max(1, static_cast<int>(std::lround(span.clip->frames * share)));
            motion.spans.push_back(span);
        }
        // One clip that does not loop keeps the whole sequence from looping.
        motion.loops = motion.loops && span.clip->loops;
    }
    for (Motion::Span& span : motion.spans) {
        span.begin /= motion.frames;
        span.end /= motion.frames;
    }
    return motion;
}

// The first layer alone gives the length and the looping. Spans of later layers already run from 0
// to 1, so in "hit,cheer+blink" the blink stretches over both clips, and being later it is applied
// on top. An empty recipe ends the recursion and leaves the rig at rest.
Motion Motions::compose(const std::string& recipe, const Rig& rig, bool sideways, const Location& user) const {
    if (recipe.empty())
        return {};
    const auto [first, rest] = cutAt(recipe, '+');
    Motion motion = sequence(first, rig, sideways, user);
    for (Motion::Span& span : compose(rest, rig, sideways, user).spans)
        motion.spans.push_back(std::move(span));
    return motion;
}

} // namespace bake
