#pragma once

// Values that pass between the program's logic and its host services. They keep
// the numbers the program has always used, so call sites read as they always did.
namespace wl {

// Sound playback flags.
inline constexpr unsigned SND_SYNC = 0x0000;      // return when the sound has been heard
inline constexpr unsigned SND_ASYNC = 0x0001;     // return at once, the sound plays on
inline constexpr unsigned SND_NODEFAULT = 0x0002; // missing or unplayable file: silence

// Message box styles and the beep type.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040; // news, neither a fault nor a question
// No is the default button, so Enter answers No: for questions whose Yes loses something.
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;

// Results of message boxes and modal dialogs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

} // namespace wl
