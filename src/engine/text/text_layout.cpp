#include "engine/text/text_layout.h"

#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
// Kept clear at each end of a line, so that glyphs do not touch the box's edge.
constexpr double GUTTER = 2;
// The share of a line's height that may hang out of the box: the air above capitals and below descenders.
constexpr double LINE_AIR = 0.2;
constexpr double MIN_FONT_SIZE = 4;
constexpr double SHRINK_STEP = 0.97;
// Callers cut a measured width to whole pixels and give it back as a box.
constexpr double TOLERANCE = 1;
constexpr int MOST_ACCENTS = 2;

struct Line {
    size_t begin;
    size_t end;
};

// A text measured at its style's size. A smaller size scales all of it, spacing included.
class MeasuredText {
public:
    MeasuredText(std::string_view text, const TextFieldStyle& style) : m_characters(utf8::decode(text)) {
        std::erase(m_characters, U'\r');
        std::replace(m_characters.begin(), m_characters.end(), U'\t', U' ');
        Typeface& face = Typeface::named(style.fontName);
        double pen = 0;
        for (size_t i = 0; i < m_characters.size(); ++i) {
            if (i > 0)
                pen += face.kerning(m_characters[i - 1], m_characters[i]) * style.size + style.letterSpacing;
            const double right = pen + face.advance(m_characters[i]) * style.size;
            m_spans.push_back({pen, right});
            pen = right;
        }
    }

    char32_t at(size_t index) const { return m_characters[index]; }
    double offset(const Line& line, size_t index) const { return m_spans[index].left - m_spans[line.begin].left; }
    double width(const Line& line) const {
        return line.begin == line.end ? 0 : m_spans[line.end - 1].right - m_spans[line.begin].left;
    }

    double widest(const std::vector<Line>& lines) const {
        double widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, width(line));
        return widest;
    }

    // A word that is too long stays whole, on a line of its own.
    std::vector<Line> wrap(double maxWidth) const {
        std::vector<Line> lines;
        size_t begin = 0;
        // Where the line would end if it had to break now.
        size_t lastBreak = 0;
        for (size_t i = 0; i <= m_characters.size(); ++i) {
            const bool endsParagraph = i == m_characters.size() || at(i) == '\n';
            if (!endsParagraph && !endsWord(i))
                continue;
            if (lastBreak > begin && width({begin, i}) > maxWidth) {
                lines.push_back({begin, lastBreak});
                for (begin = lastBreak; begin < i && at(begin) == ' ';)
                    ++begin;
            }
            lastBreak = i;
            if (endsParagraph) {
                lines.push_back({begin, i});
                begin = i + 1;
            }
        }
        return lines;
    }

private:
    struct Span {
        double left;
        double right;
    };

    bool endsWord(size_t index) const {
        if (index == 0 || at(index - 1) == ' ')
            return false;
        if (at(index) != ' ')
            return at(index - 1) == '-' && index > 1 && at(index - 2) != ' ';
        // French sets a blank before these, and they must not begin a line.
        constexpr std::u32string_view CLINGING = U"!?:;»";
        return index + 1 < m_characters.size() && CLINGING.find(at(index + 1)) == CLINGING.npos;
    }

    std::u32string m_characters;
    std::vector<Span> m_spans;
};

double heightOf(size_t lineCount, const TextFieldStyle& style) {
    return static_cast<double>(lineCount) * (style.size * Typeface::LINE_HEIGHT + style.lineSpacing) -
           style.lineSpacing;
}

struct Fit {
    std::vector<Line> lines;
    double scale;
};

// The largest scale, up to 1, at which the text fits the room, and its lines there.
Fit fitInto(Point room, const MeasuredText& text, const TextFieldStyle& style) {
    const double air = style.size * Typeface::LINE_HEIGHT * LINE_AIR;
    for (double scale = 1;; scale *= SHRINK_STEP) {
        std::vector<Line> lines = text.wrap(room.x / scale);
        const bool fits =
            text.widest(lines) * scale <= room.x && (heightOf(lines.size(), style) - air) * scale <= room.y;
        if (fits || style.size * scale * SHRINK_STEP < MIN_FONT_SIZE)
            return {std::move(lines), scale};
    }
}

// The same number of lines, as equal in width as they can be, so that no last word is left on its own.
std::vector<Line> balanced(std::vector<Line> lines, const MeasuredText& text) {
    while (lines.size() > 1) {
        const double width = text.widest(lines);
        std::vector<Line> narrower = text.wrap(width - 1);
        if (narrower.size() > lines.size() || text.widest(narrower) >= width)
            break;
        lines = std::move(narrower);
    }
    return lines;
}

template <class Align>
double shareBefore(Align align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextFieldStyle& style, const TextBox& box) {
    const bool freeWidth = box.autoSize == AutoSize::HORIZONTAL || box.autoSize == AutoSize::BOTH;
    const bool freeHeight = box.autoSize == AutoSize::VERTICAL || box.autoSize == AutoSize::BOTH;
    const Point room{freeWidth ? UNLIMITED : box.size.x - 2 * GUTTER + TOLERANCE,
                     freeHeight ? UNLIMITED : box.size.y + TOLERANCE};

    const MeasuredText measured(text, style);
    auto [lines, scale] = fitInto(room, measured, style);
    if (box.hAlign == HAlign::CENTER)
        lines = balanced(std::move(lines), measured);
    const Point size = Point{measured.widest(lines), heightOf(lines.size(), style)} * scale;

    TextLayout layout{.fontSize = style.size * scale, .lineCount = static_cast<int>(lines.size())};
    layout.boxSize = {freeWidth ? std::ceil(size.x + 2 * GUTTER) : box.size.x,
                      freeHeight ? std::ceil(size.y) : box.size.y};
    const double spareHeight = layout.boxSize.y - size.y;
    layout.bounds = {GUTTER + (layout.boxSize.x - 2 * GUTTER - size.x) * shareBefore(box.hAlign),
                     spareHeight * (spareHeight < 0 ? 0.5 : shareBefore(box.vAlign)), size.x, size.y};

    double baseline = Typeface::named(style.fontName).baseline() * layout.fontSize;
    for (const Line& line : lines) {
        const double indent = (size.x - measured.width(line) * scale) * shareBefore(box.hAlign);
        for (size_t i = line.begin; i < line.end; ++i)
            if (measured.at(i) != ' ')
                layout.glyphs.push_back({measured.at(i), {indent + measured.offset(line, i) * scale, baseline}});
        baseline += (style.size * Typeface::LINE_HEIGHT + style.lineSpacing) * scale;
    }
    return layout;
}

Point measureText(std::string_view text, const TextFieldStyle& style) {
    const Rect bounds = layOutText(text, style, {.autoSize = AutoSize::BOTH}).bounds;
    return {bounds.width, bounds.height};
}

std::string cutNameToFit(std::string_view name, const std::function<std::string(const std::string&)>& compose,
                         const TextFieldStyle& style, const TextBox& box, double smallestSize) {
    const auto fits = [&](const std::string& text) { return layOutText(text, style, box).fontSize >= smallestSize; };
    // Counted in code points, which are never fewer than the letters.
    const int longest = utf8::length(name);
    if (std::string whole = compose(utf8::shortened(name, longest, MOST_ACCENTS)); fits(whole))
        return whole;
    // The shortest start, the ellipsis alone, is taken when nothing longer fits.
    int kept = 0;
    for (int tooMany = longest; tooMany - kept > 1;) {
        const int middle = kept + (tooMany - kept) / 2;
        (fits(compose(utf8::shortened(name, middle, MOST_ACCENTS))) ? kept : tooMany) = middle;
    }
    return compose(utf8::shortened(name, kept, MOST_ACCENTS));
}

std::string cutNameToFit(std::string_view name, const TextFieldStyle& style, const TextBox& box, double smallestSize) {
    return cutNameToFit(
        name, [](const std::string& shown) { return shown; }, style, box, smallestSize);
}
