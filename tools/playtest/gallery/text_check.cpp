#include "playtest/gallery/text_check.h"

#include "engine/display/image.h"
#include "engine/display/movie_clip.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"
#include "engine/text/utf8.h"
#include "engine/xml/xml_document.h"
#include "engine/xml/xml_mapper.h"
#include "models/language_dictionary.h"
#include "platform/files.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <map>

namespace playtest {
namespace {

// Fainter than this, a text is not read.
constexpr double FAINTEST_ALPHA = 0.05;
// Pixels of the stage, so that rounding and a shadow's reach are no fault.
constexpr double SLACK = 1.5;
// Of the smaller of two texts, so that two lines that touch are no fault.
constexpr double OVERLAP_SHARE = 0.15;
// The smallest type a player can read, in pixels of the stage.
constexpr double SMALLEST_TYPE = 9;
// Of the type's size: how far capitals reach above the baseline, and descenders below it.
constexpr double CAPITALS = 0.75;
constexpr double DESCENDERS = 0.2;
// A phrase this long is found inside another text too.
constexpr size_t FOUND_INSIDE_FROM = 5;

// A text, or a picture that hides what was drawn before it.
struct Seen {
    std::string text;
    Rect ink;
    // On the screen; 0 where the text is not laid out as a field.
    double size = 0;
    // A picture over the whole stage, through which what lies beneath shows only dimmed.
    bool dims = false;
    // A figure or an effect in motion, or curtains that frame the stage: it passes over what it covers or frames it,
    // where a panel or a bubble stays in the way.
    bool passesOver = false;
    double alpha = 1;
    // What it was drawn in.
    const DisplayObjectContainer* parent = nullptr;
    // Of a text drawn letter by letter, as along a curve, each letter's ink: where the letters of an arch drop at its
    // ends, the box of them all reaches over what lies under its middle.
    std::vector<Rect> letters;
    std::vector<Rect> pieces() const { return letters.empty() ? std::vector<Rect>{ink} : letters; }
    // Of a picture turned on the stage, its own rectangle and the way back to it: its upright box reaches beyond
    // its corners.
    Rect own;
    std::optional<Matrix> fromStage;
    bool covers(Point at) const { return ink.contains(at) && (!fromStage || own.contains(fromStage->apply(at))); }
    bool isText() const { return !text.empty(); }
};

// As opaque as this, a picture hides a text beneath it from one above it.
constexpr double HIDING_ALPHA = 0.85;
// As dark as this, a picture over the whole stage puts what lies beneath out of play.
constexpr double DIMMING_ALPHA = 0.3;

// Lighter than this, a picture lets a text beneath it show through.
constexpr double COVERING_ALPHA = 0.6;

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

// Where its letters lie: a text drawn letter by letter, as along a curve, is as large as its letters together.
Rect inkOf(DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // From the capitals' tops on the first line to the descenders on the last: the line's own box reaches above
        // and below what is drawn.
        const TextLayout& layout = field->layout();
        Rect ink = layout.bounds;
        if (!layout.glyphs.empty()) {
            const auto [first, last] =
                std::ranges::minmax(layout.glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.pen.y; });
            const double top = layout.bounds.y + first.pen.y - CAPITALS * layout.fontSize;
            // Capitals and most letters end on the baseline: only a line with a descender reaches below it.
            const bool descends = std::ranges::any_of(layout.glyphs, [&](const PlacedGlyph& glyph) {
                return glyph.pen.y == last.pen.y &&
                       std::u32string_view(U"gjpqyQ,;ç").find(glyph.character) != std::u32string_view::npos;
            });
            const double bottom = layout.bounds.y + last.pen.y + (descends ? DESCENDERS * layout.fontSize : 0);
            ink = Rect{ink.x, top, ink.width, bottom - top}.intersected(layout.bounds);
        }
        return object.stageTransform().apply(ink);
    }
    std::optional<Rect> letters;
    if (const DisplayObjectContainer* container = object.asContainer())
        for (DisplayObject* child : container->children()) {
            if (!child->visible)
                continue;
            const Rect ink = inkOf(*child);
            letters = letters ? letters->united(ink) : ink;
        }
    return letters.value_or(object.stageBounds());
}

// The ink of each letter of a text drawn letter by letter; a blank between words draws none.
void gatherLetters(DisplayObject& object, std::vector<Rect>& letters) {
    if (!object.visible)
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        if (!field->layout().glyphs.empty())
            letters.push_back(inkOf(object));
    } else if (const DisplayObjectContainer* container = object.asContainer()) {
        for (DisplayObject* child : container->children())
            gatherLetters(*child, letters);
    }
}

// Where a picture has texels, in its own space: its clear margins, cut away when it was packed, hide nothing.
Rect drawnArea(const DisplayObject& object) {
    const Rect whole = object.boundsUnder(Matrix{});
    const auto* image = dynamic_cast<const Image*>(&object);
    if (!image || image->texture().width() <= 0 || image->texture().height() <= 0)
        return whole;
    const Texture& texture = image->texture();
    const double across = whole.width / texture.width();
    const double down = whole.height / texture.height();
    const Rect& texels = texture.placement();
    return {whole.x + texels.x * across, whole.y + texels.y * down, texels.width * across, texels.height * down};
}

void collect(DisplayObject& object, double alpha, BlendMode blend, std::optional<Rect> clip, std::vector<Seen>& seen) {
    alpha *= object.alpha;
    blend = object.blendMode.value_or(blend);
    if (!object.visible || alpha < FAINTEST_ALPHA)
        return;
    if (const auto* readable = dynamic_cast<const Readable*>(&object)) {
        Seen text{readable->text(), inkOf(object)};
        text.parent = object.parent();
        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            const Matrix toStage = object.stageTransform();
            text.size = field->layout().fontSize * std::sqrt(std::abs(toStage.a * toStage.d - toStage.b * toStage.c));
        }
        if (object.asContainer()) {
            gatherLetters(object, text.letters);
            if (clip)
                for (Rect& letter : text.letters)
                    letter = letter.intersected(*clip);
        }
        if (clip)
            text.ink = text.ink.intersected(*clip);
        std::ranges::replace(text.text, '\n', ' ');
        if (text.text.find_first_not_of(' ') != std::string::npos && !text.ink.empty())
            seen.push_back(std::move(text));
        return;
    }
    if (const DisplayObjectContainer* container = object.asContainer()) {
        if (container->clipRect) {
            const Rect own = container->stageTransform().apply(*container->clipRect);
            clip = clip ? clip->intersected(own) : own;
        }
        for (DisplayObject* child : container->children())
            collect(*child, alpha, blend, clip, seen);
    } else if (alpha >= DIMMING_ALPHA && blend != BlendMode::ADD) {
        // A light added to what lies beneath it, as a glow, hides nothing.
        const Rect drawn = drawnArea(object);
        Rect area = object.stageTransform().apply(drawn);
        if (clip)
            area = area.intersected(*clip);
        const Stage& stage = runtime().stage();
        const bool dims = contains(area, {0, 0, stage.size().x, stage.size().y});
        // From the stage's top to its bottom, as the curtains of a show: it frames the scene rather than covers it.
        const bool spansStage = area.y <= 0 && area.bottom() >= stage.size().y;
        const auto* frames = dynamic_cast<const MovieClip*>(&object);
        const bool moves = frames ? frames->numFrames() > 1 && frames->isPlaying()
                                  : dynamic_cast<const Animatable*>(&object) != nullptr;
        if (!area.empty() && (alpha >= COVERING_ALPHA || dims)) {
            Seen picture{.ink = area,
                         .dims = dims,
                         .passesOver = moves || spansStage,
                         .alpha = alpha,
                         .parent = object.parent()};
            if (const Matrix toStage = object.stageTransform(); toStage.b != 0 || toStage.c != 0) {
                picture.own = drawn;
                picture.fromStage = toStage.inverted();
            }
            seen.push_back(std::move(picture));
        }
    }
}

// Of the text's ink, what a picture beneath it must hold to be what the text is written on.
constexpr double GROUND_SHARE = 0.5;
// Of the letters' height, the tallest picture that is a ribbon or a plate rather than a panel.
constexpr double GROUND_HEIGHTS = 4;
// Of the stage, the largest picture that counts as a ribbon or a panel rather than the scenery.
constexpr double LARGEST_GROUND = 0.5;

// From end to end only: how far capitals and descenders reach is only estimated, where a line's ends are known.
bool holdsAcross(const Rect& ground, const Rect& ink) {
    return ink.x >= ground.x - SLACK && ink.right() <= ground.right() + SLACK;
}

// The ribbon, plate or button that a text is written on: the last still picture drawn before it in the same
// container that holds most of it and is taller than its letters but not a whole panel.
const Seen* groundOf(const std::vector<Seen>& seen, size_t index, const Rect& stageArea) {
    const Seen& text = seen[index];
    const double ink = text.ink.width * text.ink.height;
    for (size_t below = index; below-- > 0;) {
        const Seen& picture = seen[below];
        if (picture.isText() || picture.dims || picture.passesOver || picture.parent != text.parent ||
            picture.ink.height < text.ink.height || picture.ink.height > GROUND_HEIGHTS * text.ink.height)
            continue;
        const Rect both = text.ink.intersected(picture.ink);
        if (both.width * both.height < GROUND_SHARE * ink)
            continue;
        return picture.ink.width * picture.ink.height <= LARGEST_GROUND * stageArea.width * stageArea.height ? &picture
                                                                                                             : nullptr;
    }
    return nullptr;
}

// Points across a text, along its line and up it, at which to ask whether a picture covers it.
constexpr int SAMPLES_ALONG = 24;
constexpr int SAMPLES_UP = 4;

// How much of a text the pictures over it cover together, sampled at points spread over it.
double coveredShare(const Rect& ink, const std::vector<const Seen*>& covers) {
    if (covers.empty())
        return 0;
    int covered = 0;
    for (int along = 0; along < SAMPLES_ALONG; ++along)
        for (int up = 0; up < SAMPLES_UP; ++up) {
            const Point at{ink.x + (along + 0.5) * ink.width / SAMPLES_ALONG,
                           ink.y + (up + 0.5) * ink.height / SAMPLES_UP};
            covered += std::ranges::any_of(covers, [&](const Seen* cover) { return cover->covers(at); });
        }
    return double(covered) / (SAMPLES_ALONG * SAMPLES_UP);
}

// Whether something drawn between the two hides where they meet.
bool hiddenBetween(const std::vector<Seen>& seen, size_t below, size_t above, const Rect& where) {
    for (size_t index = below + 1; index < above; ++index)
        if (!seen[index].isText() && seen[index].alpha >= HIDING_ALPHA && contains(seen[index].ink, where))
            return true;
    return false;
}

// Whether a letter or line of the upper text covers enough of one of the lower's, with nothing that hides the place
// drawn between them.
bool liesOn(const std::vector<Seen>& seen, size_t below, size_t above) {
    for (const Rect& lower : seen[below].pieces())
        for (const Rect& upper : seen[above].pieces()) {
            const Rect both = lower.intersected(upper);
            if (both.empty() || hiddenBetween(seen, below, above, both))
                continue;
            const double smaller = std::min(lower.width * lower.height, upper.width * upper.height);
            if (both.width * both.height > OVERLAP_SHARE * smaller)
                return true;
        }
    return false;
}

std::map<std::string, std::string> phrasesOf(const std::string& language) {
    const platform::Path file =
        platform::inApplication(fmt::format("package_common/language/{0}/language_{0}.xml", language));
    const std::optional<std::string> text = platform::current().files().read(file);
    if (!text)
        throw std::runtime_error("cannot read the dictionary " + file.relative);
    std::map<std::string, std::string> phrases;
    for (const LanguageEntry& entry : readXml<LanguageDictionary>(XmlDocument(*text, file.relative)).entries)
        if (entry.phrase)
            phrases[entry.key] = utf8::upper(*entry.phrase);
    return phrases;
}

std::string trimmed(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool hasLetter(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

bool isWordBoundary(const std::string& text, size_t at) {
    return at == 0 || at >= text.size() || !std::isalnum(static_cast<unsigned char>(text[at]));
}

std::string quoted(const std::string& text) {
    return "\"" + utf8::substring(text, 0, 60) + "\"";
}

} // namespace

TextCheck::TextCheck(const std::string& language) {
    if (language.empty() || language == LanguageDictionary::CODES[0])
        return;
    const std::map<std::string, std::string> english = phrasesOf(LanguageDictionary::CODES[0]);
    const std::map<std::string, std::string> own = phrasesOf(language);
    std::set<std::string> ownWords;
    for (const auto& [key, phrase] : own)
        ownWords.insert(trimmed(phrase));
    for (const auto& [key, phrase] : english) {
        const std::string text = trimmed(phrase);
        // A phrase with a blank to fill is not looked for: its words stand apart on the screen.
        if (text.size() < 3 || !hasLetter(text) || text.find('%') != std::string::npos || ownWords.contains(text))
            continue;
        m_englishOnly.insert(text);
    }
}

bool TextCheck::isEnglishOnly(const std::string& text) const {
    const std::string shown = trimmed(utf8::upper(text));
    if (m_englishOnly.contains(shown))
        return true;
    for (const std::string& phrase : m_englishOnly) {
        if (phrase.size() < FOUND_INSIDE_FROM)
            continue;
        for (size_t at = shown.find(phrase); at != std::string::npos; at = shown.find(phrase, at + 1))
            if (isWordBoundary(shown, at - 1) && isWordBoundary(shown, at + phrase.size()))
                return true;
    }
    return false;
}

std::vector<std::string> TextCheck::faults() const {
    std::vector<Seen> seen;
    Stage& stage = runtime().stage();
    collect(stage, 1, BlendMode::NORMAL, {}, seen);

    const Rect stageArea{0, 0, stage.size().x, stage.size().y};
    std::vector<std::string> faults;
    for (size_t index = 0; index < seen.size(); ++index) {
        const Seen& text = seen[index];
        // Wholly off the stage, a text is not seen at all, as a list's that scrolls in.
        if (!text.isText() || text.ink.intersected(stageArea).empty())
            continue;
        if (text.ink.x < -SLACK || text.ink.y < -SLACK || text.ink.right() > stage.size().x + SLACK ||
            text.ink.bottom() > stage.size().y + SLACK)
            faults.push_back(quoted(text.text) + " runs off the stage");
        if (text.size > 0 && text.size < SMALLEST_TYPE)
            faults.push_back(fmt::format("{} is {:.0f} px high", quoted(text.text), text.size));
        if (const Seen* ground = groundOf(seen, index, stageArea); ground && !holdsAcross(ground->ink, text.ink))
            faults.push_back(quoted(text.text) + " leaves its ribbon or panel");
        if (isEnglishOnly(text.text))
            faults.push_back(quoted(text.text) + " is in English");
        bool dimmed = false;
        std::vector<const Seen*> covers;
        for (size_t other = index + 1; other < seen.size(); ++other) {
            const Seen& above = seen[other];
            dimmed = dimmed || above.dims;
            if (!above.isText()) {
                if (!dimmed && !above.passesOver)
                    covers.push_back(&above);
                continue;
            }
            // Under a picture that dims the whole stage, the lower text is out of play.
            if (dimmed)
                continue;
            // The same words drawn twice in one place are one text with a glow or a shine.
            if (above.text == text.text && std::abs(above.ink.center().x - text.ink.center().x) < 4 &&
                std::abs(above.ink.center().y - text.ink.center().y) < 4)
                continue;
            if (liesOn(seen, index, other))
                faults.push_back(quoted(above.text) + " lies on " + quoted(text.text));
        }
        // Wholly covered, by one picture or by several side by side, a text is simply not seen.
        if (const double hidden = coveredShare(text.ink, covers); hidden > OVERLAP_SHARE && hidden < 1)
            faults.push_back(quoted(text.text) + " is partly hidden");
    }
    return faults;
}

} // namespace playtest
