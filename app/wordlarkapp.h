#pragma once

#include <QApplication>

#include <memory>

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
    void InitMainWindow();

    std::unique_ptr<RealHost> host_;
    std::unique_ptr<TSpellWindow> mainWindow_;
};

} // namespace wl
