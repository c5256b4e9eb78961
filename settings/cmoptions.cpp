// Options: directories, the reset count and the preferences, in force at once.
#include "directoryrule.h"
#include "fileutil.h"
#include "spellwindow.h"
#include "toptionsdlg.h"

namespace wl {

void TSpellWindow::CmOptions() {
    OptionsXfer.WavePathText = WavePath;
    OptionsXfer.ListPathText = ListPath;
    OptionsXfer.LogPathText = LogPath;
    OptionsXfer.LogResetText = QString::number(LogReset);
    OptionsXfer.StartupWaveCheck = StartupWave;
    OptionsXfer.ExitWaveCheck = ExitWave;
    OptionsXfer.BitmapOptionCheck = BitmapOption;
    const bool pictureWas = BitmapOption != 0;

    TOptionsDlg dialog(this, OptionsXfer);
    if (host_.Execute(dialog) != IDOK)
        return;

    WavePath = DirectoryWithSeparator(OptionsXfer.WavePathText);
    ListPath = DirectoryWithSeparator(OptionsXfer.ListPathText);
    LogPath = DirectoryWithSeparator(OptionsXfer.LogPathText);
    LogReset = AtoiStyle(OptionsXfer.LogResetText);
    StartupWave = OptionsXfer.StartupWaveCheck;
    ExitWave = OptionsXfer.ExitWaveCheck;
    BitmapOption = OptionsXfer.BitmapOptionCheck;

    // A picture once loaded is kept while switched off, and shown again unread.
    if (BitmapOption != 0 && !pictureWas && !Background && CheckBackgroundFile())
        LoadBackground();
    if ((BitmapOption != 0) != pictureWas)
        centralWidget()->update();

    LastUser.clear();
    LastList.clear();
    RefreshCatalogue();
}

} // namespace wl
