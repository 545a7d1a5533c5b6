#pragma once

#include <QString>

namespace comm {

// The file dialogs with which a console chooses a profile file, modal to the
// window of the console in use. Each returns the chosen path with blanks
// removed, or the empty text when the user cancels or the path is longer
// than the 252 bytes the console has always accepted. Adding the extension
// and checking that the file exists are the caller's business.

// "View profile": accepts a typed name of a file that does not exist.
QString OpenProfileDialog();
// "Save profile": asks before it returns the name of an existing file; adds
// no extension.
QString SaveProfileDialog();

// Longest path the dialogs return, in bytes of the local 8-bit encoding.
constexpr int MaxProfilePathBytes = 252;

} // namespace comm
