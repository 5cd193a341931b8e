// The desktop program: checks for a display, prepares the data folder and shows the table.
#include "ui/desktop/DeskTopApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// --help and --version only print a text, so they answer on a machine without a display too.
bool OnlyAsksForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (OnlyAsksForText(argc, argv)) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!corvane::ui::DisplayAvailable()) {
        std::fputs("corvane: no display is available; start it from a desktop session or under xvfb-run\n", stderr);
        return 1;
    }
    return corvane::ui::RunDeskTop(argc, argv);
}
