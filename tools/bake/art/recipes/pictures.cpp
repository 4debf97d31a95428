/*
 * Turns a picture line into reels, one for each direction asked for. The line is checked and
 * matched against the device first; then each reel gets its framing, its cast actors and, for a
 * run, its numbered frame names. The direction digit fills the @ in the name and decides whether
 * the picture is mirrored and from which side the figure is cast. Skeletons read their framing and
 * actors through the same functions, so a change to an option here reaches them too.
 */
#include "bake/art/recipes/pictures.h"

#include "bake/driver/files.h"

#include <fmt/core.h>

namespace bake {
namespace {

// Directions go clockwise from 0, which is left. Figures are drawn facing down and a little to the right.
constexpr const char* ALL_DIRECTIONS = "01234567";
// This direction is in none of the groups below, so a line without directions is neither mirrored
// nor cast from behind or sideways.
constexpr const char* AS_DRAWN = "6";
// These are mirrored, so 0, 1 and 7 come from the same views as 4, 3 and 5.
constexpr std::string_view LEFTWARDS = "017";
constexpr std::string_view UPWARDS = "123";
constexpr std::string_view SIDEWAYS = "013457";

bool isOneOf(char direction, std::string_view directions) {
    return directions.find(direction) != std::string_view::npos;
}

void swapColours(const Line& line, Markup& markup) {
    for (const std::string& swap : line.list("swap")) {
        const auto [from, to] = cutAt(swap, ':');
        if (from.empty() || to.empty())
            throw Error(line.where, "swap reads #old:#new");
        // The quotes are part of the match, so only whole attribute values change: swapping #fff
        // leaves "#ffffff" alone. Swaps run in the order listed, and a later one also changes what
        // an earlier one has put in.
        markup.body = replaceAll(markup.body, '"' + from + '"', '"' + to + '"');
        for (auto& definition : markup.definitions)
            definition.second = replaceAll(definition.second, '"' + from + '"', '"' + to + '"');
    }
}

void restyle(const Line& line, Rig& rig, Drawings& drawings) {
    // Joints turn together with the markup; otherwise the parts would move about points that no
    // longer fit the drawing.
    const Affine turn = Affine::turning(line.number("turn", 0));
    for (Part& part : rig.parts)
        part.joint = turn * part.joint;
    for (Layer& layer : rig.layers) {
        swapColours(line, layer.markup);
        layer.markup = layer.markup.placed(turn);
        // Each filter is applied to the result of the one before it, so their order in the list
        // matters.
        for (const std::string& filter : line.list("filter")) {
            const std::string id = drawings.import(filter, line.where, layer.markup);
            layer.markup = layer.markup.within("filter=\"url(#" + id + ")\"");
        }
    }
}

/// "door_" counts door_00, door_01 and so on; "door_####" has four digits.
std::vector<std::string> frameNames(const std::string& pattern, int count, const Line& line) {
    const int first = static_cast<int>(line.number("from", 0));
    // Without a # both positions become the pattern's length, so the number goes at the end and
    // has at least two digits.
    const size_t mark = std::min(pattern.find('#'), pattern.size());
    const size_t end = std::min(pattern.find_first_not_of('#', mark), pattern.size());
    // The last number decides the width. With from=95 and 10 frames it is 104, so "door_" counts
    // from door_095, while "door_##" is refused because two digits are too few.
    const size_t needed = std::to_string(first + count - 1).size();
    const size_t digits = end > mark ? end - mark : std::max<size_t>(needed, 2);
    if (count < 1 || digits < needed)
        throw Error(line.where, fmt::format("'{}' cannot number {} frames in order", pattern, count));
    std::vector<std::string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(fmt::format("{}{:0{}}{}", pattern.substr(0, mark), first + i, digits, pattern.substr(end)));
    return names;
}

Catalogue::ReelEntry readReel(const Line& line, const Destination& to, char direction, Drawings& drawings) {
    const bool isRun = line.command == "run";
    const std::string name = replaceAll(line.word(0, "a name"), "@", std::string(1, direction));
    Catalogue::ReelEntry entry{.where = line.where, .destination = to, .sharesPrefix = line.has("shares")};
    Reel& reel = entry.reel;
    reel.flash = line.has("flash");
    reel.framing = readFraming(line, to.device);
    // Mirroring twice cancels out, so flip on a leftward direction leaves the drawing as it is.
    reel.framing.mirrored ^= isOneOf(direction, LEFTWARDS);
    // Drawings separated by commas become one stage each. Except in a run, a missing second word
    // means the drawing has the reel's own name, with the direction already filled in. A third
    // word takes precedence over pose=.
    for (const std::string& drawing : split(isRun ? line.word(1, "a drawing") : line.wordOr(1, name), ','))
        reel.stages.push_back(readActor(line, drawing, line.wordOr(2, line.text("pose")), direction, drawings));

    reel.names = {name};
    if (isRun && reel.flash)
        throw Error(line.where, "flash twins would count as frames; make a second run with filter=white");
    if (isRun) {
        // Without n= a run has as many frames as the first stage's motion or as there are stages,
        // whichever is more: three drawings whose first has a motion of 1 frame make 3 frames.
        const int natural = std::max(reel.stages.front().motion.frames, static_cast<int>(reel.stages.size()));
        reel.names = frameNames(name, static_cast<int>(line.number("n", natural)), line);
        entry.prefix = name.substr(0, name.find('#'));
    }
    return entry;
}

} // namespace

Framing readFraming(const Line& line, Device device) {
    // On a phone this factor multiplies the lengths as well as the scale, so that one line can
    // serve both devices. With phone=0.5, a scale of 1 and a size of 100 by 80 become 0.5 and 50
    // by 40.
    const double factor = device == Device::PHONE ? line.number("phone", 1) : 1;
    Framing framing{.scale = line.number("scale", 1) * factor,
                    .extent = Vec{line.number("w", 0), line.number("h", 0)} * factor,
                    .centred = line.has("fit"),
                    .cropped = line.command == "picture",
                    .mirrored = line.has("flip")};
    if (const auto size = line.pair("size"))
        framing.size = *size * factor;
    if (const auto pivot = line.pair("pivot"))
        framing.pivot = *pivot * factor;
    if (const double lower = line.number("lower", 0)) {
        if (!framing.pivot)
            throw Error(line.where, "lower= moves the drawing below its pivot=, which is missing");
        framing.pivot->y += lower * factor;
    }
    if (framing.scale <= 0)
        throw Error(line.where, "the scale must be above 0; 'flip' mirrors");
    if ((framing.centred || framing.cropped) && !framing.size)
        throw Error(line.where, "size=WxH is missing");
    // The size already carries the phone factor, so the line's own scale is used here. A width of
    // 100 with phone=0.5 and scale=0.9 gives 50 * 0.9 = 45; framing.scale would count the factor
    // twice and give 22.5.
    if (framing.centred)
        framing.extent = *framing.size * line.number("scale", 1);
    // The default origin is the drawing's top left corner, which flip moves to the right edge.
    if (framing.cropped && !framing.pivot)
        framing.pivot = Vec{framing.mirrored ? framing.size->x : 0, 0};
    return framing;
}

Actor readActor(const Line& line, const std::string& drawing, const std::string& motion, char direction,
                Drawings& drawings) {
    Actor actor = drawings.cast({.where = line.where,
                                 .drawing = drawing,
                                 .motion = motion,
                                 .shown = line.list("show"),
                                 .hidden = line.list("hide"),
                                 .fromBehind = isOneOf(direction, UPWARDS),
                                 .sideways = isOneOf(direction, SIDEWAYS),
                                 .tracks = line.children.empty() ? nullptr : Clip::parse(line)});
    actor.motion.reach = line.number("reach", 1);
    // The motion's own setting stays unless the line has loop=, where 0 turns looping off.
    actor.motion.loops = line.number("loop", actor.motion.loops) != 0;
    restyle(line, actor.rig, drawings);
    return actor;
}

void addPictures(const Line& line, const Destination& to, Drawings& drawings, Catalogue& catalogue) {
    line.allow(3, PICTURE_OPTIONS);
    // Without only= the current device's own name is filled in, so the line passes the comparison
    // below for either device.
    const std::string only = line.text("only", facts(to.device).name);
    if (!isAmong(only, "tablet phone"))
        throw Error(line.where, "only= is tablet or phone");
    if (only != facts(to.device).name)
        return;
    const bool directional = line.word(0, "a name").find('@') != std::string::npos;
    // An @ in the name asks for all eight directions unless dirs= narrows them down.
    const std::string directions = line.text("dirs", directional ? ALL_DIRECTIONS : AS_DRAWN);
    if (directions.find_first_not_of(ALL_DIRECTIONS) != std::string::npos)
        throw Error(line.where, "dirs= lists digits from 0 to 7");
    for (char direction : directions)
        catalogue.reels.push_back(readReel(line, to, direction, drawings));
}

} // namespace bake
