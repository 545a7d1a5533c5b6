#pragma once

namespace console_compact {

// The compact console's pictures, drawn by tools/picture_maker and compiled
// in as Qt resources. Look only: nothing depends on their pixels but the eye.
namespace pictures {

// The window's background photograph, 927 x 563 pixels.
inline constexpr char kBackground[] = ":/compact/background.png";

// Header strips with the column titles of the fader groups.
inline constexpr char kPicture1[] = ":/compact/Picture1.png"; // music page 0
inline constexpr char kPicture2[] = ":/compact/Picture2.png"; // music page 1
inline constexpr char kPicture3[] = ":/compact/Picture3.png"; // microphone
inline constexpr char kPicture5[] = ":/compact/Picture5.png"; // effect

// The window icon in three sizes.
inline constexpr char kIcon16[] = ":/compact/icon16.png";
inline constexpr char kIcon32[] = ":/compact/icon32.png";
inline constexpr char kIcon48[] = ":/compact/icon48.png";

} // namespace pictures

// Registers the pictures' resources; the first call does it, later calls
// nothing. Call it before loading any of the paths above.
void ensurePicturesRegistered();

} // namespace console_compact
