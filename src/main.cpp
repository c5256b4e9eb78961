/*
 * Hands the command line to RunWordlark and returns its exit status as the program's.
 */
#include "gui/app/wordlarkapp.h"

int main(int argc, char** argv) {
    return wl::RunWordlark(argc, argv);
}
