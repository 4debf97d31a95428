/*
 * Rewrites the short forms of our drawings as plain SVG values, transforms and path data. An
 * element's attributes are passed in by reference, and the functions that expand a shorthand
 * remove it from them, so what remains can be written out as it is. Placement combines listed or
 * scattered positions with spokes and the element's own transform, giving one matrix for each
 * copy. Outlines of ellipses and rectangles come from one routine, since an ellipse is a rounded
 * rectangle without straight sides.
 */
#include "bake/art/source/shorthand.h"

#include "bake/driver/files.h"

#include <algorithm>
#include <fmt/core.h>
#include <random>

namespace bake::shorthand {
namespace {

Affine transformStep(const std::string& name, const std::vector<double>& v, const Location& where) {
    // Worked out before the name is known, so the list must hold at least one number; the caller
    // asks for one to six. Only the two skews use the result.
    const double slope = std::tan(v[0] * std::numbers::pi / 180);
    if (name == "translate")
        return Affine::moving({v[0], v.size() > 1 ? v[1] : 0});
    // A single number is both front and back, so scale(2) scales both axes by 2.
    if (name == "scale")
        return Affine::scaling(v.front(), v.back());
    // The rightmost factor acts first: the centre moves to the origin, the turn happens there, and
    // the centre moves back.
    if (name == "rotate" && v.size() == 3)
        return Affine::moving({v[1], v[2]}) * Affine::turning(v[0]) * Affine::moving({-v[1], -v[2]});
    if (name == "rotate")
        return Affine::turning(v[0]);
    if (name == "skewX")
        return {1, 0, slope, 1, 0, 0};
    if (name == "skewY")
        return {1, slope, 0, 1, 0, 0};
    if (name == "matrix" && v.size() == 6)
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    throw Error(where, "bad transform '" + name + "'");
}

/// SVG lets a minus sign separate two numbers.
std::vector<double> numbersIn(const std::string& text, size_t fewest, size_t most, const Location& where) {
    // Turns "10-5" into "10 -5" before parsing.
    return parseNumbers(replaceAll(text, "-", " -"), fewest, most, where);
}

Affine parseTransform(const std::string& text, const Location& where) {
    Affine transform;
    for (const std::string& step : split(text, ')')) {
        const auto [name, arguments] = cutAt(step, '(');
        // A comma may stand between two steps and would otherwise stick to the next name. Pieces
        // without a name, such as blanks after the last bracket, are skipped.
        if (const auto words = splitWords(replaceAll(name, ",", " ")); !words.empty())
            transform = transform * transformStep(words[0], numbersIn(arguments, 1, 6, where), where);
    }
    return transform;
}

std::vector<Affine> listedPlaces(const std::string& at, const Location& where) {
    std::vector<Affine> places;
    for (const std::string& place : split(at, ',')) {
        const std::vector<double> v = numbersIn(place, 2, 4, where);
        places.push_back(Affine::placing({v[0], v[1]}, v.size() > 2 ? v[2] : 1, v.size() > 3 ? v[3] : 0));
    }
    return places;
}

/// One copy in each of as many rows, so that they neither clump nor cover nearer ones.
std::vector<Affine> scatteredPlaces(const std::string& scatter, const Location& where) {
    const std::vector<double> v = numbersIn(scatter, 5, 6, where);
    // The text itself is the seed, so the same scatter gives the same places in each run, and
    // editing it reshuffles them. Adding or reordering calls of chance() would also change
    // existing pictures.
    std::seed_seq seed(scatter.begin(), scatter.end());
    std::mt19937 random(seed);
    const auto chance = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
    std::vector<Affine> places;
    double across = chance();
    for (int row = 0; row < v[0]; ++row) {
        // Steps by the golden ratio and keeps the fraction, which spreads neighbouring rows apart.
        // From 0.2 the next is 0.818, shifted by at most 0.125 either way.
        across = std::fmod(across + std::numbers::phi + (chance() - 0.5) / 4, 1);
        // The numbers are count, left, top, width, height and an optional size. With 4 rows over a
        // height of 100, row 1 lands 25 to 50 below the top, so later copies lie lower.
        const Vec at{v[1] + v[3] * across, v[2] + v[4] * (row + chance()) / v[0]};
        places.push_back(Affine::placing(at, (v.size() > 5 ? v[5] : 1) * std::lerp(0.6, 1.1, chance())));
    }
    return places;
}

std::string roundedOutline(Vec corner, Vec size, Vec radii) {
    // Radii stop at half the size, so the straight parts never turn negative for a size of zero or
    // more. A 10 by 6 box with radii of 5 gets 5 and 3.
    const Vec r{std::min(radii.x, size.x / 2), std::min(radii.y, size.y / 2)};
    const Vec straight = size - r * 2;
    const auto arc = [&](double x, double y) { return fmt::format("a{} {} 0 0 1 {} {}", r.x, r.y, x * r.x, y * r.y); };
    // Starts after the top left corner and runs clockwise, a straight side and then a corner each
    // time.
    return fmt::format("M{} {}h{}{}v{}{}h{}{}v{}{}Z", corner.x + r.x, corner.y, straight.x, arc(1, 1), straight.y,
                       arc(-1, 1), -straight.x, arc(-1, -1), -straight.y, arc(1, -1));
}

} // namespace

std::string take(Attributes& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::move(entry.mapped()) : std::string();
}

std::vector<Affine> takePlaces(Attributes& attributes, const Location& where) {
    const Affine own = parseTransform(take(attributes, "transform"), where);
    const std::string at = take(attributes, "at");
    // Taken even when scatter overrides at, so that neither is left among the attributes.
    const std::string scatter = take(attributes, "scatter");
    const std::string spin = take(attributes, "spin");
    const double spokes = spin.empty() ? 1 : parseNumber(spin, where);

    std::vector<Affine> places;
    for (const Affine& place :
         scatter.empty() ? listedPlaces(at.empty() ? "0 0" : at, where) : scatteredPlaces(scatter, where))
        for (int spoke = 0; spoke < spokes; ++spoke)
            places.push_back(place * Affine::turning(360 * spoke / spokes) * own);
    return places;
}

std::string expandShape(const std::string& tag, Attributes& attributes, const Location& where) {
    // Deals the numbers of d out to the named attributes in order. The last name may go without a
    // number.
    const auto spread = [&](std::initializer_list<const char*> names) {
        const std::vector<double> values = numbersIn(take(attributes, "d"), names.size() - 1, names.size(), where);
        for (size_t i = 0; i < values.size(); ++i)
            attributes[names.begin()[i]] = fmt::format("{}", values[i]);
    };
    if (tag == "o") {
        spread({"cx", "cy", "rx", "ry"});
        // emplace leaves an existing ry alone, so "5 5 3" becomes a circle of radius 3 while "5 5
        // 3 2" keeps its 2.
        attributes.emplace("ry", attributes["rx"]);
        return "ellipse";
    }
    if (tag == "box") {
        spread({"x", "y", "width", "height", "rx"});
        return "rect";
    }
    return tag;
}

std::string outlineOf(const std::string& tag, const Attributes& attributes) {
    const auto number = [&](const char* name, double fallback = 0) {
        return attributes.contains(name) ? std::atof(attributes.at(name).c_str()) : fallback;
    };
    // A circle has only r, which thus serves as both radii.
    const double rx = number("rx", number("r"));
    const double ry = number("ry", rx);
    if (tag == "ellipse" || tag == "circle")
        return roundedOutline({number("cx") - rx, number("cy") - ry}, {2 * rx, 2 * ry}, {rx, ry});
    if (tag == "rect")
        return roundedOutline({number("x"), number("y")}, {number("width"), number("height")}, {rx, ry});
    return tag == "path" && attributes.contains("d") ? attributes.at("d") : "";
}

std::string gradient(const std::string& paint) {
    const bool radial = paint.starts_with("o#");
    // The flag counts as 1 or 0 here, which drops the leading "o" of a radial paint and keeps its
    // "#".
    const std::vector<std::string> colours = split(paint.substr(radial), '>');
    std::string stops;
    for (size_t i = 0; i < colours.size(); ++i)
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", double(i) / double(colours.size() - 1),
                             colours[i]);
    // SVG runs a linear gradient from left to right by default; these end points make it run from
    // top to bottom.
    return radial ? "<radialGradient>" + stops + "</radialGradient>"
                  : R"(<linearGradient x2="0" y2="1">)" + stops + "</linearGradient>";
}

} // namespace bake::shorthand
