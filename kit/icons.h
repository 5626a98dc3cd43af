/*
 * Names the icon letters that buttons, switches and labels show, so that code elsewhere never
 * spells out a code point. The letters lie in Unicode's private use area, so they need a font that
 * has the icons at these places; another font shows a blank or a wrong sign. They are plain C
 * strings, and two of them cannot be joined with +, so a caption goes through WithIcon or a
 * std::string.
 */
#pragma once

// Material Icons. Each is a letter, so it goes wherever text does, also within a caption.
namespace tapyard::kit::icon {

inline constexpr const char* kAdd = "\ue145";
inline constexpr const char* kApps = "\ue5c3";
inline constexpr const char* kBack = "\ue5c4";
inline constexpr const char* kBolt = "\uea0b";
inline constexpr const char* kCamera = "\ue412";
inline constexpr const char* kCart = "\ue8cc";
inline constexpr const char* kCheck = "\ue5ca";
inline constexpr const char* kClose = "\ue5cd";
inline constexpr const char* kDelete = "\ue872";
inline constexpr const char* kFlag = "\ue153";
inline constexpr const char* kOnward = "\ue5c8";
inline constexpr const char* kGift = "\ue8f6";
inline constexpr const char* kGrid = "\ue9b0";
// Also serves as a picture: the revive panel shows it as a large label of its own.
inline constexpr const char* kHeart = "\ue87d";
inline constexpr const char* kHelp = "\ue887";
inline constexpr const char* kHome = "\ue88a";
inline constexpr const char* kInfo = "\ue88e";
inline constexpr const char* kLeaderboard = "\uf20c";
inline constexpr const char* kChevronLeft = "\ue5cb";
inline constexpr const char* kLightbulb = "\ue0f0";
inline constexpr const char* kLock = "\ue897";
inline constexpr const char* kMusic = "\ue405";
inline constexpr const char* kMusicOff = "\ue440";
inline constexpr const char* kNext = "\ue044";
inline constexpr const char* kOffline = "\ue648";
inline constexpr const char* kPause = "\ue034";
inline constexpr const char* kPlay = "\ue037";
inline constexpr const char* kRemove = "\ue15b";
inline constexpr const char* kReplay = "\ue042";
inline constexpr const char* kChevronRight = "\ue5cc";
inline constexpr const char* kSettings = "\ue8b8";
inline constexpr const char* kShare = "\ue80d";
// One face of the sound switch in AddSettingsRow, with kSoundOff as the other.
inline constexpr const char* kSound = "\ue050";
inline constexpr const char* kSoundOff = "\ue04f";
inline constexpr const char* kStar = "\ue838";
inline constexpr const char* kStore = "\uea12";
inline constexpr const char* kThumbUp = "\ue8dc";
inline constexpr const char* kTimer = "\ue425";
inline constexpr const char* kTouch = "\ue913";
inline constexpr const char* kTrophy = "\uea23";
// Marks the buttons for free coins and for the revive.
inline constexpr const char* kVideo = "\ue63a";
inline constexpr const char* kWarning = "\ue002";
inline constexpr const char* kWorld = "\ue80b";

}  // namespace tapyard::kit::icon
