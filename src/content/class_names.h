// The classes of the clip library that the game's code names itself. The
// library decides what each looks like; code refers to them only through
// these constants, so a class renamed in content is renamed here once.
#pragma once

namespace lk::names {

// The application and its screens.
inline constexpr const char* kRoot = "Root";
inline constexpr const char* kGameScreen = "Symbol188_1";
inline constexpr const char* kWaitScreen = "Symbol226copy_1376";
inline constexpr const char* kPauseOverlay = "Symbol1copy69_1380";
inline constexpr const char* kSoundToggle = "Symbol48copy_1373";
inline constexpr const char* kSaveNotice = "G_SaveNotice";
inline constexpr const char* kAppIcon = "G_AppIcon";

// Buttons on the game screen and in every room.
inline constexpr const char* kResetButton = "Symbol169_107";
inline constexpr const char* kInstructionsButton = "Symbol76copy2_110";
inline constexpr const char* kToTitleButton = "Symbol93_605";
inline constexpr const char* kToMoreGamesButton = "Symbol93copy3_680";
inline constexpr const char* kToLevelSelectButton = "Symbol93copy26_1275";
inline constexpr const char* kToFrame99Button = "Symbol93copy2_662";
inline constexpr const char* kHintButton = "Symbol31copy4_112";
inline constexpr const char* kStoreLinks[] = {"Symbol194_37", "Symbol201_43", "Symbol21_6"};

// What the game creates on its own: the close button of zoom and open
// views, the picture that follows a dragged item, the cue of a refused tap,
// the busy sign.
inline constexpr const char* kCloseButton = "Symbol399copy_177";
// Carries the open views' close button at its place (never built).
inline constexpr const char* kOpenViewClose = "G_OpenViewClose";
inline constexpr const char* kDragProxy = "tweenMc";
inline constexpr const char* kRefusedCue = "G_Refused";
// The sign that a press came while the input lock held the game screen.
inline constexpr const char* kBusySign = "G_Busy";

// Mini-games.
inline constexpr const char* kHexTiles = "Symbol378copy_789";
inline constexpr const char* kArrowTiles = "Symbol55_251";
inline constexpr const char* kPortraitSwap = "Symbol171_567";
inline constexpr const char* kHookSwap = "Symbol39_209";
inline constexpr const char* kZoneSwap = "Symbol90_341";
inline constexpr const char* kTileSwap = "xcvv_472";
inline constexpr const char* kBoxPuzzle = "Symbol13copy_1120";
inline constexpr const char* kSlidingBlocks = "Symbol1copy29_1361";
inline constexpr const char* kArrowHandle = "Symbol1copy44_1366";
inline constexpr const char* kTokenTray = "Symbol3copy17_866";
inline constexpr const char* kTokenDoor = "Tween115_698";
inline constexpr const char* kTokenGarden = "Tween30_1340";
inline constexpr const char* kTrackExchange = "Puzzle02_1313";
inline constexpr const char* kOneStroke = "Symbol60_783";
inline constexpr const char* kLinkedSliders = "Tween2copy2_1287";
inline constexpr const char* kNeighbourRow = "Symbol15copy6_1159";
inline constexpr const char* kSlidingTiles = "Symbol4copy20_1197";
inline constexpr const char* kSlidingTilesHost = "Symbol436_1196";
inline constexpr const char* kBallMazePit = "Tween51_1181";
inline constexpr const char* kBallMazeTrap = "bfdbSymbol10_1212";
inline constexpr const char* kBallMazeHold = "fssg_1108";
inline constexpr const char* kMemoryBig = "Symbol1copy62_1014";
inline constexpr const char* kMemorySmall = "Tween17_448";
inline constexpr const char* kEmptySpotRing = "Symbol64copy2_885";
inline constexpr const char* kEmptySpotTriangles = "cfghfgh_901";
inline constexpr const char* kPictureSwap = "Symbol22copy4_1240";

}  // namespace lk::names
