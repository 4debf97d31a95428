/*
 * Draws a contact sheet in four stages. findStrips turns the subjects into strips, render draws
 * and scales the frames of each, layOut places the strips in rows, and paint puts them on the
 * sheet. The order matters: layOut needs the labels, cells and zooms that render sets, and the
 * sheet's height is known only after it. Only render runs in parallel.
 */
#include "bake/art/sheet.h"

#include "bake/art/studio.h"
#include "bake/driver/oven.h"

#include <algorithm>
#include <cairo.h>
#include <fmt/core.h>

namespace bake {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 16;
// An estimate for the sheet's font, used to reserve room for labels without measuring them.
constexpr int LETTER_WIDTH = 7;
/// Larger pictures are shown smaller.
constexpr double LARGEST_STILL = 780;
constexpr double LARGEST_FRAME = 190;

/// The frames of one reel, side by side under one label.
struct Strip {
    std::string label;
    Reel reel;
    std::vector<Sprite> sprites;
    /// All that the frames cover, in texels.
    Area cell;
    // Sheet pixels for each texel.
    double zoom = 1;
    int x = 0;
    int y = 0;

    // From one frame to the next, with 2 pixels between them.
    int step() const { return static_cast<int>(cell.width * zoom) + 2; }
    // A long label can be wider than its frames. Eight frames of 100 texels at zoom 0.5 take 8 *
    // 52 = 416 pixels, and a label of 70 letters takes 490, so the strip is 490 wide.
    int width() const { return std::max<int>(step() * std::ssize(sprites), LETTER_WIDTH * std::ssize(label)); }
    int height() const { return LABEL_HEIGHT + static_cast<int>(cell.height * zoom); }
};

void addStrips(const Catalogue& catalogue, const std::string& subject, const SheetRequest& request,
               std::vector<Strip>& strips) {
    const auto isWanted = [&](const Location& where, const Destination& to, const std::string& name) {
        // A folder that contains its device's texture folder is for that device alone; pictures in
        // other folders are shown whichever device is asked for.
        const bool isForOneDevice = to.folder.find(facts(to.device).textureFolder) != std::string::npos;
        if (isForOneDevice && to.device != request.device)
            return false;
        if (subject.ends_with(".art"))
            return where.file.ends_with(subject);
        // An empty subject begins every name and so matches all, which addLines relies on. Folders
        // are compared only if the subject has a slash, and get one at their end, so that "ui/"
        // also finds a folder that ends in "ui".
        return name.starts_with(subject) ||
               (subject.find('/') != std::string::npos && (to.folder + "/").find(subject) != std::string::npos);
    };
    for (const Catalogue::ReelEntry& entry : catalogue.reels)
        if (isWanted(entry.where, entry.destination, entry.reel.names.front()))
            strips.push_back({entry.prefix.empty() ? entry.reel.names.front() : entry.prefix, entry.reel});
    // Each animation becomes a reel with as many frames as the request allows, so that render
    // treats it like any run. An armature without animations adds no strip.
    for (const Catalogue::SkeletonEntry& entry : catalogue.skeletons)
        if (isWanted(entry.where, entry.destination, entry.skeleton.name))
            for (const Armature& armature : entry.skeleton.armatures)
                for (const Armature::Animation& animation : armature.animations)
                    strips.push_back({fmt::format("{} {} {} {:.2f}s", entry.skeleton.name, armature.name,
                                                  animation.name, animation.seconds),
                                      {std::vector<std::string>(request.frames, animation.name),
                                       {{armature.rig, animation.motion}},
                                       armature.framing}});
}

std::vector<Strip> findStrips(const Plan& plan, const SheetRequest& request) {
    Studio studio(plan);
    const Catalogue everything = studio.catalogue();
    std::vector<Strip> strips;
    // Manifest lines need a folder, so they get a made-up one. They are read into a catalogue of
    // their own, so that only their pictures are added.
    const auto addLines = [&](const std::string& file, const std::string& lines) {
        Catalogue asked;
        studio.read(parseManifest(file, "folder package_sheet/*\n" + lines), asked);
        addStrips(asked, "", request, strips);
    };
    for (const std::string& subject : request.subjects) {
        const size_t before = strips.size();
        // The order of the tests decides: a path that ends in .svg is a file even if it contains a
        // space, and any other subject with a space is a manifest line.
        if (subject.ends_with(".svg")) {
            for (const std::string& file : plan.sources(subject))
                for (const std::string& id : studio.drawings().idsIn(file))
                    addLines(file, "still " + id);
        } else if (subject.find(' ') != std::string::npos) {
            addLines(plan.contentFolder() + "/(command line)", subject);
        } else {
            addStrips(everything, subject, request, strips);
        }
        if (strips.size() == before)
            throw Error({subject}, fmt::format("matches no picture for the {}", facts(request.device).name));
    }
    return strips;
}

void render(Strip& strip, const SheetRequest& request) {
    constexpr int TEXELS_PER_PIXEL = 2;
    // White twins would otherwise take up frames and be counted in the label.
    strip.reel.flash = false;
    std::vector<Sprite> all = strip.reel.render(TEXELS_PER_PIXEL);
    const size_t shown = std::min<size_t>(all.size(), request.frames);
    const Area frame = all.front().frame;
    strip.label += fmt::format(" {}x{}", frame.width / TEXELS_PER_PIXEL, frame.height / TEXELS_PER_PIXEL);
    if (all.size() > 1)
        strip.label += fmt::format(" n={}", all.size());
    strip.cell = frame;
    for (size_t i = 0; i < shown; ++i) {
        // Spreads the choice evenly from the first frame to the last: 8 out of 30 gives 0, 4, 8,
        // 12, 16, 20, 24 and 29. No index comes twice, because no more are shown than there are,
        // so each sprite can be moved out. The divisor is at least 1 for the sake of a single
        // frame.
        strip.sprites.push_back(std::move(all[i * (all.size() - 1) / std::max<size_t>(shown - 1, 1)]));
        strip.cell = strip.cell.united(strip.sprites.back().shownArea());
    }
    const double largest = shown > 1 ? LARGEST_FRAME : LARGEST_STILL;
    const double longestSide = std::max(strip.cell.width, strip.cell.height);
    // A still with a longest side of 300 texels keeps its size, one of 400 is halved, and one of
    // 2000 is shrunk to 780, a zoom of 0.39.
    const double natural = std::min(longestSide > LARGEST_STILL / 2 ? 0.5 : 1.0, largest / longestSide);
    // However large the requested zoom, the frames and the gaps between them fit in one row. For 8
    // frames, each has (1600 - 16) / 8 - 2 = 196 pixels.
    strip.zoom = std::min(natural * request.zoom, ((SHEET_WIDTH - 2.0 * GAP) / double(shown) - 2) / strip.cell.width);
}

/// Returns the sheet's height.
int layOut(std::vector<Strip>& strips) {
    int x = GAP;
    int y = GAP;
    int bottom = 0;
    for (Strip& strip : strips) {
        // The first strip in a row is never moved down, so one wider than the sheet takes a row
        // without leaving an empty one above it.
        if (x > GAP && x + strip.width() > SHEET_WIDTH) {
            x = GAP;
            // The lowest end of all strips so far, with the gap already in it.
            y = bottom;
        }
        strip.x = x;
        strip.y = y;
        x += strip.width() + GAP;
        bottom = std::max(bottom, y + strip.height() + GAP);
    }
    return bottom;
}

/// The lighter box is the picture's frame, and the red dot the drawing's origin.
void paint(const Strip& strip, Canvas& canvas) {
    cairo_t* cairo = canvas.cairo();
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, strip.x, strip.y + LABEL_HEIGHT - 4);
    cairo_show_text(cairo, strip.label.c_str());
    // Puts the cell's top left corner just below the label. If the cell starts at texel -40 and
    // the zoom is 0.5, the origin lies 20 pixels to the right of the strip's edge. All frames use
    // the same cell, so movement against the origin stays visible.
    Vec origin = Vec{double(strip.x), double(strip.y + LABEL_HEIGHT)} -
                 Vec{double(strip.cell.x), double(strip.cell.y)} * strip.zoom;
    for (const Sprite& sprite : strip.sprites) {
        const Area& frame = sprite.frame;
        cairo_set_source_rgb(cairo, 0.52, 0.58, 0.6);
        cairo_rectangle(cairo, origin.x + frame.x * strip.zoom, origin.y + frame.y * strip.zoom,
                        frame.width * strip.zoom, frame.height * strip.zoom);
        cairo_fill(cairo);
        // Bitmaps are stored unmirrored, so the negative scale does the mirroring here.
        canvas.draw(sprite.bitmap, Affine::placing(origin, sprite.mirrored ? -strip.zoom : strip.zoom));
        cairo_set_source_rgb(cairo, 1, 0, 0);
        cairo_rectangle(cairo, origin.x - 1, origin.y - 1, 2, 2);
        cairo_fill(cairo);
        origin.x += strip.step();
    }
}

} // namespace

std::string contactSheet(const Plan& plan, const SheetRequest& request) {
    std::vector<Strip> strips = findStrips(plan, request);
    // Each call changes only its own strip, so the calls need no lock between them.
    inParallel(strips.size(), request.threads, [&](size_t index) { render(strips[index], request); });

    Bitmap sheet(Area{0, 0, SHEET_WIDTH, layOut(strips)});
    Canvas canvas(sheet);
    cairo_set_source_rgb(canvas.cairo(), 0.36, 0.41, 0.45);
    cairo_paint(canvas.cairo());
    cairo_set_font_size(canvas.cairo(), 12);
    for (const Strip& strip : strips)
        paint(strip, canvas);
    return sheet.png();
}

} // namespace bake
