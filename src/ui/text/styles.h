#pragma once

#include "engine/text/text_field_style.h"

// The looks of text that the screens share. They are built at start-up, so no other global may be made from one.
namespace Styles {

// Buttons and the top bars.
extern const TextFieldStyle buttonBlue;
extern const TextFieldStyle buttonGreen;
extern const TextFieldStyle ribbonButton;
extern const TextFieldStyle topHudScore;
extern const TextFieldStyle topHudTimer;
extern const TextFieldStyle toolTips;

// A name from the social network is cut rather than set smaller than this: in cells shown at three quarters, as most
// are, it is the smallest type that still reads.
constexpr double SMALLEST_NAME = 12;

// Plain white with a dark edge.
extern const TextFieldStyle whiteBlack;
extern const TextFieldStyle whiteBlack20;
extern const TextFieldStyle whiteBlack14;
extern const TextFieldStyle pt20WhiteBlack;

// Objectives and banners.
extern const TextFieldStyle mainObjective;
extern const TextFieldStyle yellowOrangeBanner;
extern const TextFieldStyle yellowDarkBanner;
extern const TextFieldStyle bannerPowerupSelection;
extern const TextFieldStyle smallBlue;
extern const TextFieldStyle go;

// The bonus game.
extern const TextFieldStyle bigYellowOrange;
extern const TextFieldStyle darkLightYellow;
extern const TextFieldStyle lightDarkGrey;
extern const TextFieldStyle bonusCount;
extern const TextFieldStyle bonusMatch;

// Summaries.
extern const TextFieldStyle bigYellow;
extern const TextFieldStyle summaryLevel;
extern const TextFieldStyle bigBlueGreen;
extern const TextFieldStyle blueGreenLose;
extern const TextFieldStyle smallBlueGreen;
extern const TextFieldStyle smallBlueGreen48;
extern const TextFieldStyle bigDarkYellowOrange;
extern const TextFieldStyle powerupReward;

// The shelf and the main menu.
extern const TextFieldStyle bookTitle;
extern const TextFieldStyle blockedChapterTitle;
extern const TextFieldStyle blockedChapterText;
extern const TextFieldStyle loadingBook;
extern const TextFieldStyle lockedBook;
extern const TextFieldStyle gameVersion;

// Friends.
extern const TextFieldStyle portraitLevel;
extern const TextFieldStyle portraitName;
extern const TextFieldStyle portraitRank;
extern const TextFieldStyle notificationCellTitle;
extern const TextFieldStyle notificationCellItem;
extern const TextFieldStyle notificationCellTap;
extern const TextFieldStyle selectAll;
extern const TextFieldStyle search;

} // namespace Styles
