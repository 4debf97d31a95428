/*
 * Draws a chapter's path and writes the two XML files that go with it. Words without an @ are the
 * waypoints of one curve, and words with an @ are decorations. The curve is cut into stretches
 * from level to level, and the same points feed the road pictures, the path file and the moving
 * bone, so the three agree. Stretches are numbered from 1 in file order, and the pictures, path
 * entries and animations rely on that shared numbering.
 */
#include "bake/art/recipes/path_map.h"

#include "bake/art/recipes/collage.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {
namespace {

// How many straight pieces stand in for the curve between two neighbouring waypoints.
constexpr int STEPS_PER_BEND = 12;
constexpr double TRAVEL_SECONDS = 2;
constexpr double ROAD_WIDTH = 20;

struct Waypoint {
    Vec at;
    /// Otherwise the curve only passes through.
    bool isLevel = true;
};

using Stretch = std::vector<Vec>;

Vec whole(Vec point) {
    return {std::round(point.x), std::round(point.y)};
}

/// A Catmull-Rom spline through the waypoints, cut at the levels.
std::vector<Stretch> stretchesThrough(const std::vector<Waypoint>& points) {
    // The clamp lets the first and last waypoints stand in for the neighbours they lack: for the
    // first bend, at(-1) is the first waypoint itself.
    const auto at = [&](int index) { return points[std::clamp<int>(index, 0, std::ssize(points) - 1)].at; };
    std::vector<Stretch> stretches;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        // A level opens a new stretch with its own point, while a ~ waypoint continues the current
        // one. The first waypoint must be a level, as readWaypoints ensures, or stretches.back()
        // below would be called on an empty list.
        if (points[i].isLevel)
            stretches.push_back({at(i)});
        // These are the inner control points of the Bézier curve equal to the spline between two
        // waypoints. For waypoints at x = 0, 60, 120 and 180, the bend from 60 to 120 gets 60 +
        // 120 / 6 = 80 and 120 - 120 / 6 = 100.
        const Vec leaving = at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6);
        const Vec arriving = at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6);
        // Step 0 is skipped because its point is already in the list, as the stretch's start or
        // the previous bend's end. The last step has u = 0 and lands exactly on the next waypoint,
        // so neighbouring stretches meet without a gap.
        for (int step = 1; step <= STEPS_PER_BEND; ++step) {
            const double t = double(step) / STEPS_PER_BEND;
            const double u = 1 - t;
            stretches.back().push_back(at(i) * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) +
                                       at(i + 1) * (t * t * t));
        }
    }
    return stretches;
}

/// The game centres a stretch's picture on whole pixels, so the picture gets an even size around such a centre.
struct Bounds {
    Vec centre;
    Vec size;

    explicit Bounds(const Stretch& stretch) {
        Vec low = stretch.front();
        Vec high = low;
        for (Vec point : stretch) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        centre = whole((low + high) * 0.5);
        // Half the size is rounded and then doubled, which makes it even. A stretch from x = 10 to
        // 61 has its centre at 36 and a half width of 25.5 + 20, rounded to 46, so the picture is
        // 92 wide. The margin is twice the half road width that the stroke needs, which leaves
        // room for the rounding.
        size = whole((high - low) * 0.5 + Vec{ROAD_WIDTH, ROAD_WIDTH}) * 2;
    }
};

// Three strokes follow the same points: the edge, the colour 5 narrower, so that 2.5 of the edge
// shows on either side, and a dashed white line. The points are relative to the centre, which
// becomes the picture's origin.
Markup road(const Stretch& stretch, Vec centre, const std::string& colour, const char* edge) {
    std::string line = R"(<polyline fill="none" stroke-linecap="round" stroke-linejoin="round" points=")";
    for (Vec point : stretch)
        line += fmt::format("{:.2f},{:.2f} ", point.x - centre.x, point.y - centre.y);
    return {fmt::format(R"({0}" stroke="{1}" stroke-width="{2}"/>{0}" stroke="{3}" stroke-width="{4}"/>)"
                        R"({0}" stroke="#fff" opacity=".6" stroke-width="4" stroke-dasharray="5 12"/>)",
                        line, edge, ROAD_WIDTH, colour, ROAD_WIDTH - 5)};
}

/// The bone keeps an even speed.
std::string travelXml(const Stretch& stretch, size_t number) {
    // The length travelled up to each point sets its key's time, so a point halfway along gets
    // 1.000 of the 2 seconds. The total is above 0 because readWaypoints refuses a waypoint that
    // repeats the one before it.
    std::vector<double> distances{0};
    for (size_t i = 1; i < stretch.size(); ++i)
        distances.push_back(distances.back() +
                            std::hypot(stretch[i].x - stretch[i - 1].x, stretch[i].y - stretch[i - 1].y));
    std::string xml =
        fmt::format("    <Animation name=\"level_{}\" duration=\"{}\" fadeIn=\"0\">\n      <Track bone=\"bone\">\n",
                    number, TRAVEL_SECONDS);
    for (size_t i = 0; i < stretch.size(); ++i)
        xml += fmt::format("        <Key time=\"{:.3f}\" x=\"{:.2f}\" y=\"{:.2f}\"/>\n",
                           TRAVEL_SECONDS * distances[i] / distances.back(), stretch[i].x, stretch[i].y);
    return xml + "      </Track>\n    </Animation>\n";
}

// Animation level_1 runs along the first stretch, from the node level_1 to the node level_2.
std::string skeletonXml(const std::vector<Stretch>& stretches) {
    std::string xml = "<Skeleton>\n  <Armature name=\"path\">\n    <Bone name=\"bone\"/>\n";
    for (size_t i = 0; i < stretches.size(); ++i)
        xml += travelXml(stretches[i], i + 1);
    return xml + "  </Armature>\n</Skeleton>\n";
}

std::vector<Waypoint> readWaypoints(const Line& line) {
    std::vector<Waypoint> points;
    for (const std::string& word : line.words) {
        if (word.find('@') != std::string::npos)
            continue;
        const bool isLevel = !word.starts_with('~');
        const std::vector<double> xy = parseNumbers(word.substr(!isLevel), 2, 2, line.where);
        // Rounding comes before the checks, so 100.2,50 followed by 100.4,50 counts as a repeat,
        // and an x of 384.4 still lies on the map.
        const Vec at = whole({xy[0], xy[1]});
        if (at.x < 0 || at.y < 0 || at.x > MAP_SIZE.x || at.y > MAP_SIZE.y)
            throw Error(line.where, "'" + word + "' lies off the map");
        if (!points.empty() && points.back().at.x == at.x && points.back().at.y == at.y)
            throw Error(line.where, "'" + word + "' repeats the point before it");
        points.push_back({at, isLevel});
    }
    if (points.size() < 2 || !points.front().isLevel || !points.back().isLevel)
        throw Error(line.where, "a path begins and ends with a level");
    return points;
}

} // namespace

void addPathMap(const std::string& chapterId, const Line& line, int levels, const Destination& pictures,
                Drawings& drawings, Catalogue& catalogue) {
    line.allow(line.words.size(), "color");
    const auto addPicture = [&](const std::string& name, const Markup& markup, const Framing& framing) {
        catalogue.reels.push_back({line.where, pictures, Reel::still(name, markup, framing)});
    };
    const std::vector<Waypoint> waypoints = readWaypoints(line);
    // Only levels become nodes, so ~ waypoints do not count towards the book's number.
    const auto nodes = std::ranges::count_if(waypoints, &Waypoint::isLevel);
    if (nodes != levels)
        throw Error(line.where, fmt::format("the path has {} level points, but the book gives {} {} levels", nodes,
                                            chapterId, levels));
    const std::vector<Stretch> stretches = stretchesThrough(waypoints);

    std::string xml = "<ChapterPathElement>\n";
    for (size_t i = 0; i < stretches.size(); ++i) {
        const Bounds bounds(stretches[i]);
        // Each stretch is drawn along this chapter's own curve, so none is shared, turned or mirrored, and each is
        // named for its chapter; a decoration's scale and turn are drawn into its picture for the same reason.
        const std::string image = fmt::format("{}_stretch{}", chapterId, i + 1);
        addPicture(image, road(stretches[i], bounds.centre, line.text("color", "#f5be4a"), "#3b2342"),
                   {.size = bounds.size});
        // The same stretch in greys, under the same name with a b added. The path file below names
        // only the coloured picture.
        addPicture(image + "b", road(stretches[i], bounds.centre, "#b4adb8", "#6f6478"), {.size = bounds.size});
        xml += fmt::format("  <ChapterPathImage id=\"level_{}\" x=\"{}\" y=\"{}\" image=\"{}\"/>\n", i + 1,
                           bounds.centre.x, bounds.centre.y, image);
    }
    // There is one node more than there are stretches: the first stands where the first stretch
    // starts, and the others where a stretch ends. The first access is valid because a path has at
    // least two waypoints.
    for (size_t i = 0; i <= stretches.size(); ++i) {
        const Vec at = i == 0 ? stretches[0].front() : stretches[i - 1].back();
        xml += fmt::format("  <ChapterNode id=\"level_{}\" x=\"{}\" y=\"{}\"/>\n", i + 1, at.x, at.y);
    }
    for (size_t i = 0; i < line.words.size(); ++i) {
        if (line.words[i].find('@') == std::string::npos)
            continue;
        // The map orders decorations by their centre, which is therefore put on their feet.
        const Placed placed = Placed::read(line.words[i], line.where, drawings);
        // The number is the word's index on the line, waypoints included, so a decoration after
        // three waypoints is decoration3. Adding a waypoint ahead of it renames its picture.
        const std::string image = fmt::format("{}_decoration{}", chapterId, i);
        // The picture holds only the scale and turn; the position goes into the path file instead.
        addPicture(image, placed.markup.placed(Affine::placing({}, placed.scale, placed.degrees)), {.size = Vec{2, 2}});
        xml +=
            fmt::format("  <ChapterLayeredElement x=\"{}\" y=\"{}\" image=\"{}\"/>\n", placed.at.x, placed.at.y, image);
    }

    const std::string stem = "package_menu/path/" + chapterId;
    catalogue.documents.push_back({line.where, {stem + "_elements.xml", xml + "</ChapterPathElement>\n"}});
    catalogue.documents.push_back({line.where, {stem + "_path_skeleton.xml", skeletonXml(stretches)}});
}

} // namespace bake
