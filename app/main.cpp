#include "wordlarkapp.h"

// Builds the application, then returns the exit code of its run.
int main(int argc, char** argv) {
    wl::TWordlarkApp app(argc, argv);
    return app.Run();
}
