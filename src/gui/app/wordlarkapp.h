#pragma once

#include <QApplication>

#include <memory>
#include <optional>

namespace wl {

class RealHost;
class TSpellWindow;

// The application: one main window for the whole run, over the real host services.
class TWordlarkApp : public QApplication {
public:
    TWordlarkApp(int& argc, char** argv);
    ~TWordlarkApp() override;
    TWordlarkApp(const TWordlarkApp&) = delete;
    TWordlarkApp& operator=(const TWordlarkApp&) = delete;

    // Builds and shows the main window, runs the message loop, and returns its result.
    int Run();

private:
    // Moves into the folder the command line names, seeding a new one from the
    // sample. When it cannot, the user has been told why and the exit status is
    // returned.
    std::optional<int> EnterDataFolder();
    void InitMainWindow();

    std::unique_ptr<RealHost> host_;
    std::unique_ptr<TSpellWindow> mainWindow_;
};

// The whole program: --help and --version answered without a display, else the
// application run.
int RunWordlark(int& argc, char** argv);

} // namespace wl
