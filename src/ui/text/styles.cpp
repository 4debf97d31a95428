/*
 * Fills in the shared text styles as constants; there is no logic here, only data. Values are
 * matched by position, so one added or dropped in the middle shifts those after it. A const is
 * private to its file unless an extern declaration comes first, so a new style also needs its line
 * in styles.h. Styles that look alike are written out in full and not derived from one another, so
 * a change to a common look has to be repeated in each.
 */
#include "ui/text/styles.h"

// A style is its font, size, letter spacing, line spacing, colour and filters. A filter is its distance and angle
// (a glow has neither), its colours with their alphas, its blur across and down, and its strength.
namespace Styles {

// Stands for a bare true at the end of a drop shadow. To reach that place, the values before it
// must all be spelled out; shadows that stop at the strength keep the defaults for the rest.
constexpr bool INNER = true;

// clang-format off

const TextFieldStyle buttonBlue{FONT_GROBOLD, 32, 0, 2, 0x2A3C88, {
    DropShadowFilter{2, 90, BLACK, 1, 5, 5, 1, 1, INNER},
    DropShadowFilter{2, 90, 0xB0B6BE, 1, 0, 0, 1},
}};
// Differs from buttonBlue in the text colour alone. To keep the two a pair, change the size or
// filters of both.
const TextFieldStyle buttonGreen{FONT_GROBOLD, 32, 0, 2, 0x255C2A, {
    DropShadowFilter{2, 90, BLACK, 1, 5, 5, 1, 1, INNER},
    DropShadowFilter{2, 90, 0xB0B6BE, 1, 0, 0, 1},
}};
// The negative line spacing pulls the lines of a two-line label together; bookTitle does the same
// with -4.
const TextFieldStyle ribbonButton{FONT_GROBOLD, 15, 1, -2, 0xCDCB00, {
    BevelFilter{0.5, 45, WHITE, 0.5, BLACK, 0.5, 0, 0, 1},
    DropShadowFilter{1, 90, BLACK, 1, 7, 7, 1},
}};
const TextFieldStyle topHudScore{FONT_GROBOLD, 28, 0, 2, 0xAACCDD, {
    DropShadowFilter{1, 90, BLACK, 0.1, 5, 5, 4},
}};
const TextFieldStyle topHudTimer{FONT_GROBOLD, 35, 0, 2, 0xF4D927, {
    BevelFilter{1, 90, WHITE, 0.8, BLACK, 0.3, 0, 0, 1},
    DropShadowFilter{2, 90, BLACK, 1, 4, 4, 0.8},
}};
const TextFieldStyle toolTips{FONT_GROBOLD, 13, 1, 0, WHITE, {
    DropShadowFilter{2, 90, BLACK, 1, 1, 1, 0.51},
}};

// The dark edge thins out with the type: a glow of blur 3 and strength 10 at size 33, blur 2 and
// strength 5 at size 20, and no glow at size 14, where the shadow alone sets the letters off.
const TextFieldStyle whiteBlack{FONT_GROBOLD, 33, 2, 2, WHITE, {
    GlowFilter{BLACK, 1, 3, 3, 10},
    DropShadowFilter{3, 90, BLACK, 1, 5, 5, 10},
}};
const TextFieldStyle whiteBlack20{FONT_GROBOLD, 20, 2, 2, WHITE, {
    GlowFilter{BLACK, 1, 2, 2, 5},
    DropShadowFilter{1, 90, BLACK, 1, 4, 4, 5},
}};
const TextFieldStyle whiteBlack14{FONT_GROBOLD, 14, 2, 2, WHITE, {
    DropShadowFilter{1, 90, BLACK, 1, 2, 2, 2},
}};
const TextFieldStyle pt20WhiteBlack{FONT_GROBOLD, 20, 1.5, 2, WHITE, {
    GlowFilter{BLACK, 1, 2, 2, 1},
    DropShadowFilter{2, 90, BLACK, 1, 0, 0, 3},
}};

// In a gradient each stop is a colour, its alpha and a third number, which does not fall from one
// stop to the next in any list here. The bevel's second colour has alpha 0, so only its first
// colour shows.
const TextFieldStyle mainObjective{FONT_GROBOLD, 21, 0, 2, 0xF4C948, {
    GradientGlowFilter{9, 90, {{0xF4D927, 0, 0}, {0xF4C948, 1, 130}, {0xE88D22, 1, 255}}, 24, 24, 3},
    BevelFilter{1, 90, WHITE, 1, WHITE, 0, 0, 0, 1},
    DropShadowFilter{2, 90, BLACK, 1, 3, 3, 0.55},
}};
// When CurvedText::fitted() shrinks a style to its arch it lowers the size alone. At 28 instead of
// 34 the glow would still have distance 14 and blur 24, so it weighs more on a long caption than
// on a short one.
const TextFieldStyle yellowOrangeBanner{FONT_GROBOLD, 34, 2, 2, 0xF4C948, {
    GradientGlowFilter{14, 72, {{0xF4D927, 0, 0}, {0xF4C948, 1, 134}, {0xE88D22, 1, 255}}, 24, 24, 3.08},
    BevelFilter{1, 90, WHITE, 1, BLACK, 0, 3, 3, 0.8},
    DropShadowFilter{2, 90, BLACK, 1, 3, 3, 0.8},
}};
// Shares its gradient and bevel with yellowOrangeBanner. The larger size and the heavier shadow,
// blur 5 and strength 5 against 3 and 0.8, set it apart.
const TextFieldStyle yellowDarkBanner{FONT_GROBOLD, 50, 2, 2, 0xF4C948, {
    GradientGlowFilter{14, 72, {{0xF4D927, 0, 0}, {0xF4C948, 1, 134}, {0xE88D22, 1, 255}}, 24, 24, 3.08},
    BevelFilter{1, 90, WHITE, 1, BLACK, 0, 3, 3, 0.8},
    DropShadowFilter{2, 90, BLACK, 1, 5, 5, 5},
}};
const TextFieldStyle bannerPowerupSelection{FONT_GROBOLD, 40, 1, 0, 0xDBD426, {
    DropShadowFilter{2, 45, BLACK, 1, 2, 2, 1.5},
}};
// Both ends of the gradient have alpha 0, so the cyan shows as a half-transparent band around 118
// and fades out on either side.
const TextFieldStyle smallBlue{FONT_GROBOLD, 18, 1.8, 2, 0x01C7E1, {
    GradientGlowFilter{13, 90, {{WHITE, 0, 0}, {0x00FFFF, 0.5, 118}, {WHITE, 0, 255}}, 20, 20, 3.9},
    BevelFilter{0.5, 45, WHITE, 0.5, BLACK, 0.5, 1.5, 1.5, 2},
    DropShadowFilter{1, 90, BLACK, 1, 3, 3, 1},
}};
// GoAnimation scales the word up to 2 for a moment, so 158 is seen at 316. Its text box is as wide
// as the stage at scale 1, and a longer translation has to fit that width with this size and the
// wide letter spacing of 18.
const TextFieldStyle go{FONT_GROBOLD, 158, 18, 2, 0xECF60E, {
    GradientGlowFilter{85, 92, {{0xF4D927, 0, 0}, {0xBE8F0B, 1, 127.5}, {0xD69311, 1, 255}}, 104, 104, 2.06},
    BevelFilter{1, 85, WHITE, 0.78, BLACK, 0.2, 11, 11, 27.19},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};

const TextFieldStyle bigYellowOrange{FONT_GROBOLD, 81, 7, 2, 0xFFEC25, {
    GradientGlowFilter{50, 108, {{0xF4D927, 0, 0}, {0xFFEC25, 0, 0}, {0xFFE925, 0.847, 93}, {0xFC950B, 1, 179},
        {0xFC9008, 1, 255}}, 104, 104, 3.08},
    BevelFilter{1, 90, WHITE, 0.776, BLACK, 0.227, 5, 5, 4.34},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};
// The bevel has the same half-transparent black on both sides, so it darkens both edges and lights
// neither. The light line comes from the white inner shadow, which has no blur and so stays crisp.
const TextFieldStyle darkLightYellow{FONT_GROBOLD, 50, 2, 2, 0xCEC80F, {
    GradientGlowFilter{40, 100, {{0xFFFF00, 0, 0}, {0xDBD714, 0.447, 60}, {0xFFFF00, 0.647, 136},
        {0xDAD6A6, 0.748, 203}, {0xC6C00D, 1, 255}}, 70, 70, 4.36},
    BevelFilter{2, 90, BLACK, 0.5, BLACK, 0.5, 0, 0, 0.6},
    DropShadowFilter{2, 90, WHITE, 1, 0, 0, 1, 1, INNER},
    DropShadowFilter{1, 90, BLACK, 1, 5, 5, 0.5},
}};
const TextFieldStyle lightDarkGrey{FONT_GROBOLD, 72, 2, 2, 0xAABDCB, {
    GradientGlowFilter{45, 113, {{WHITE, 0, 0}, {0x993366, 0.247, 149}, {0x7C8C99, 1, 236}}, 75, 75, 3.75},
    BevelFilter{2, 110, WHITE, 1, 0x333333, 0.4, 5, 5, 10},
    BevelFilter{3, 165, 0x333333, 0.498, 0x333333, 0.498, 10, 10, 1},
    GlowFilter{BLACK, 1, 5, 5, 10},
    DropShadowFilter{4, 90, BLACK, 1, 0, 0, 1},
}};
const TextFieldStyle bonusCount{FONT_GROBOLD, 142, 10, 2, 0xAFEFFD, {
    GradientGlowFilter{80, 90, {{WHITE, 0, 0}, {0xB5BF8D, 1, 255}}, 40, 40, 10},
    GradientBevelFilter{5, 270, {{WHITE, 0, 0}, {WHITE, 0, 34}, {WHITE, 0.749, 93}, {WHITE, 0, 128},
        {BLACK, 0, 255}}, 5, 5, 1},
    BevelFilter{5, 96, WHITE, 0.5, BLACK, 0.5, 5, 5, 5},
    GlowFilter{BLACK, 1, 5, 5, 5},
    DropShadowFilter{7, 90, BLACK, 1, 0, 0, 1},
}};
// The alpha of 0 at 128 leaves the middle of the gradient open, so the text's own colour shows
// between the two yellow ends. bookTitle is built in the same way.
const TextFieldStyle bonusMatch{FONT_GROBOLD, 92, 5, 2, 0xFEFDCD, {
    GradientBevelFilter{40, 270, {{0xFFFFCA, 1, 0}, {0xFFFF00, 1, 95}, {0xFFFF00, 0, 128}, {0xEBD822, 1, 255}},
        50, 50, 10},
    BevelFilter{5, 90, WHITE, 0.5, BLACK, 0.5, 5, 5, 5},
    GlowFilter{BLACK, 1, 5, 5, 5},
    DropShadowFilter{3, 90, BLACK, 1, 5, 5, 2.5},
}};

const TextFieldStyle bigYellow{FONT_GROBOLD, 100, 0, 2, 0xECF60E, {
    BevelFilter{3, 85, WHITE, 0.7, BLACK, 0.5, 2, 2, 4},
    DropShadowFilter{2, 90, BLACK, 1, 9, 9, 10},
}};
const TextFieldStyle summaryLevel{FONT_GROBOLD, 120, 4, 2, 0xEDD46F, {
    BevelFilter{3, 90, WHITE, 1, BLACK, 0.2, 5, 5, 4.34},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};
// The glow's distance goes with the size of the type: 64 at size 82 here, 44 at 55 in
// smallBlueGreen and 36 at 48 in smallBlueGreen48, all three with the same stops. A new size needs
// a new distance, or the colours shift across the letters.
const TextFieldStyle bigBlueGreen{FONT_GROBOLD, 82, 4, 2, 0x03CEE4, {
    GradientGlowFilter{64, 90, {{0xF4D927, 0, 0}, {0x3D7E2F, 0, 0}, {0x069184, 0, 76}, {0x63B0B1, 0.84, 133},
        {0x05858B, 1, 145}, {0x056E37, 1, 255}}, 104, 104, 3.08},
    BevelFilter{3, 90, WHITE, 1, BLACK, 0.2, 5, 5, 4.34},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};
// Has the bevel and shadow of bigBlueGreen but stops and an angle of its own: the alpha reaches
// 0.84 at 111 instead of 133, so the colour sets in earlier.
const TextFieldStyle blueGreenLose{FONT_GROBOLD, 66, 4, 2, 0x03CEE4, {
    GradientGlowFilter{59, 121, {{0xF4D927, 0, 0}, {0x3D7E2F, 0, 0}, {0x069184, 0, 76}, {0x01B6CB, 0.84, 111},
        {0x05858B, 1, 158}, {0x02866E, 1, 255}}, 104, 104, 3.08},
    BevelFilter{3, 90, WHITE, 1, BLACK, 0.2, 5, 5, 4.34},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};
const TextFieldStyle smallBlueGreen{FONT_GROBOLD, 55, 4, 2, 0x03CEE4, {
    GradientGlowFilter{44, 90, {{0xF4D927, 0, 0}, {0x3D7E2F, 0, 0}, {0x069184, 0, 76}, {0x63B0B1, 0.84, 133},
        {0x05858B, 1, 145}, {0x056E37, 1, 255}}, 104, 104, 3.08},
    BevelFilter{3, 90, WHITE, 1, BLACK, 0.2, 5, 5, 4.34},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};
const TextFieldStyle smallBlueGreen48{FONT_GROBOLD, 48, 4, 2, 0x03CEE4, {
    GradientGlowFilter{36, 90, {{0xF4D927, 0, 0}, {0x3D7E2F, 0, 0}, {0x069184, 0, 76}, {0x63B0B1, 0.84, 133},
        {0x05858B, 1, 145}, {0x056E37, 1, 255}}, 90, 90, 3},
    BevelFilter{2, 90, WHITE, 0.7, BLACK, 0.2, 4, 4, 4},
    DropShadowFilter{2, 90, 0x101518, 1, 7, 7, 10},
}};
// The font, size, spacings, text colour and shadow are those of bigYellowOrange, so a text takes
// the same room in either. The darker look comes from the gradient's browner stops.
const TextFieldStyle bigDarkYellowOrange{FONT_GROBOLD, 81, 7, 2, 0xFFEC25, {
    GradientGlowFilter{47, 108, {{0xF4D927, 0, 0}, {0xF9E221, 0, 0}, {0xC89A05, 0.847, 121},
        {0xCB7A03, 0.905, 168}, {0xB46201, 1, 195}, {0xB46301, 1, 255}}, 104, 104, 3.08},
    BevelFilter{1, 90, 0xFEFEFA, 0.776, BLACK, 0.227, 2, 2, 4.34},
    DropShadowFilter{2, 90, 0x101518, 1, 9, 9, 10},
}};
// The gradient starts at 128 with alpha 0 and is solid from 153 on, so it colours one side of the
// bevel and leaves the other to the text colour.
const TextFieldStyle powerupReward{FONT_GROBOLD, 30, 0.8, 2, 0xE8BD24, {
    GradientBevelFilter{5, 90, {{0xF3DC44, 0, 128}, {0xF3DC44, 1, 153}, {0xE8BD24, 1, 255}}, 30, 30, 3},
    BevelFilter{1, 90, WHITE, 0.5, BLACK, 0, 0, 0, 5},
    DropShadowFilter{3, 90, BLACK, 0.75, 3, 4, 1},
}};

const TextFieldStyle bookTitle{FONT_GROBOLD, 32, 0, -4, 0xFFFF00, {
    GradientBevelFilter{10, 90, {{0xFFCC00, 1, 0}, {0xFF6600, 0, 128}, {0xFFCC00, 1, 255}}, 30, 30, 1.5},
    BevelFilter{2, 90, WHITE, 1, BLACK, 0.5, 0, 0, 1},
    GlowFilter{BLACK, 1, 5, 5, 2},
    DropShadowFilter{2, 90, 0x101518, 0.5, 4, 4, 1.5},
}};
const TextFieldStyle blockedChapterTitle{FONT_GROBOLD, 45, 1, 0, 0xFFFF00, {
    DropShadowFilter{2, 90, BLACK, 1, 1, 1, 1},
}};
const TextFieldStyle blockedChapterText{FONT_GROBOLD, 20, 1, 0, WHITE, {
    DropShadowFilter{2, 90, BLACK, 1, 1, 1, 1},
}};
// The empty braces mean no filters, so the letters are drawn bare. gameVersion is the one other
// style like this, and also the only other one in FONT_CINNAMON.
const TextFieldStyle loadingBook{FONT_CINNAMON, 22, 1, 0, 0x333333, {}};
const TextFieldStyle lockedBook{FONT_GROBOLD, 25, 1, 0, 0xFFFF00, {
    DropShadowFilter{3, 45, BLACK, 1, 4, 4, 3},
}};
const TextFieldStyle gameVersion{FONT_CINNAMON, 12, 1, 0, WHITE, {}};

const TextFieldStyle portraitLevel{FONT_GROBOLD, 16, 0, 2, 0xDCD09E, {
    GradientGlowFilter{9, 90, {{WHITE, 0, 0}, {0xB69C4A, 1, 255}}, 20, 20, 4},
    BevelFilter{1, 90, WHITE, 1, WHITE, 0, 0, 0, 1},
    DropShadowFilter{2, 90, BLACK, 1, 2, 2, 2},
}};
const TextFieldStyle portraitName{FONT_GROBOLD, 16, 0, 2, 0xF2BD40, {
    GradientGlowFilter{9, 90, {{WHITE, 0, 0}, {0xE88D22, 1, 255}}, 20, 20, 4},
    BevelFilter{1, 90, WHITE, 1, WHITE, 0, 0, 0, 1},
    DropShadowFilter{2, 90, BLACK, 1, 3, 3, 0.6},
}};
// Two shadows share one distance and angle: a tight one of blur 2 and a wider, fainter one of blur
// 4, which together give a dark core with a soft rim.
const TextFieldStyle portraitRank{FONT_GROBOLD, 12, 0, 2, 0xF7C7DC, {
    GradientGlowFilter{9, 90, {{0xF9D7E6, 0, 0}, {0xC28FA5, 1, 150}}, 20, 20, 4},
    BevelFilter{1, 90, WHITE, 1, WHITE, 0, 0, 0, 1},
    DropShadowFilter{1, 90, BLACK, 1, 2, 2, 0.8},
    DropShadowFilter{1, 90, BLACK, 1, 4, 4, 0.36},
}};
const TextFieldStyle notificationCellTitle{FONT_GROBOLD, 22, 0, 0, WHITE, {
    DropShadowFilter{2, 90, 0x101518, 1, 3, 3, 1},
}};
const TextFieldStyle notificationCellItem{FONT_GROBOLD, 20, 0, 0, 0xFFFF00, {
    DropShadowFilter{2, 90, 0x101518, 1, 3, 3, 1},
}};
// At size 12 the shadow lies 1 away instead of the 2 used for the title and item of the cell.
const TextFieldStyle notificationCellTap{FONT_GROBOLD, 12, 0, 0, WHITE, {
    DropShadowFilter{1, 90, 0x101518, 1, 3, 3, 1},
}};
const TextFieldStyle selectAll{FONT_GROBOLD, 20, 1, 0, 0xFFFF00, {
    DropShadowFilter{2, 45, BLACK, 1, 4, 4, 0.8},
}};
// Uses the shadow of selectAll, with smaller type in white instead of yellow.
const TextFieldStyle search{FONT_GROBOLD, 16, 1, 0, WHITE, {
    DropShadowFilter{2, 45, BLACK, 1, 4, 4, 0.8},
}};

// clang-format on

} // namespace Styles
