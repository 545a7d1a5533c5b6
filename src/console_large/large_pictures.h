#pragma once

#include <QString>

namespace console_large {

// The large console's pictures, drawn by tools/picture_maker and compiled in
// as Qt resources. Look only: nothing depends on their pixels but the eye.
namespace pictures {

// The window's background photograph, 1010 x 694 pixels.
inline constexpr char kBackground[] = ":/large/background.png";

// Header strips with the column titles of the fader groups, 14 pixels high.
inline constexpr char kPicture1[] = ":/large/Picture1.png"; // music page 0
inline constexpr char kPicture2[] = ":/large/Picture2.png"; // music page 1
inline constexpr char kPicture3[] = ":/large/Picture3.png"; // microphone
inline constexpr char kPicture4[] = ":/large/Picture4.png"; // effect kind 0
inline constexpr char kPicture5[] = ":/large/Picture5.png"; // effect kind 1

// The normal-mode side panel, 109 x 484 pixels.
inline constexpr char kPicture8[] = ":/large/Picture8.png";

// The window icon in three sizes.
inline constexpr char kIcon16[] = ":/large/icon16.png";
inline constexpr char kIcon32[] = ":/large/icon32.png";
inline constexpr char kIcon48[] = ":/large/icon48.png";

// The group strip "B1".."B6" with the button of group 0..5 lit, 60 x 473
// pixels at 32 bits; an empty path for any other group.
QString groupStrip(int group);

} // namespace pictures

// Registers the pictures' resources; the first call does it, later calls
// nothing. Call it before loading any of the paths above.
void ensurePicturesRegistered();

} // namespace console_large
