#pragma once

namespace wl {

// The menu's commands, numbered as the program's menu resource numbered them.
enum class Command {
    About = 1,
    PrintSetup = 2,
    Exit = 101,
    TakeTest = 102,
    Options = 103,
    Review = 104,
    CreateList = 105,
    ViewEditList = 106,
    DeleteList = 107,
    ResetEventLog = 108,
    ViewEventLog = 109,
    RecordWords = 110,
    PrintSpellingList = 113,
    PrintEventLog = 114,
    HelpContents = 120,
    OpenDataFolder = 121,
};

} // namespace wl
