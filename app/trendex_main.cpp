// The desktop program: the start page is the main window; closing it ends
// the program.
//
// Option: --quit-after-start shows the start page and closes it again at once
// (used to check that the program starts and ends cleanly).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "core/globals.h"
#include "ui/qthost.h"
#include "ui/startpage.h"

namespace {

bool haveDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return true;  // the user chose a platform
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char** argv)
{
    bool quitAfterStart = false;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--quit-after-start") == 0) quitAfterStart = true;
    }

    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "trendex: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "trendex is a desktop program and needs a windowing system to show its pages.\n"
                     "Without a display, use the command-line companion trendex-cli instead\n"
                     "(run \"trendex-cli --help\" for its commands).\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRENDEX"));

    // The single session state, alive for the whole run. It is large (every
    // series has a fixed capacity), so it lives on the heap.
    auto session = std::make_unique<SESSION>();
    QtHost host;
    TFstartpage startPage(*session, host);
    // Closing the start page (its CLOSE button or the window's close box)
    // ends the program.
    QObject::connect(&startPage, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    startPage.show();
    if (quitAfterStart) QTimer::singleShot(0, &startPage, [&startPage] { startPage.close(); });
    return app.exec();
}
