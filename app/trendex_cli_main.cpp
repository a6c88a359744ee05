#include <clocale>

#include "app/cli/cli.h"

int main(int argc, char** argv)
{
    // The user's locale, as the desktop program adopts it; numbers are read,
    // printed and written with the full stop whatever it says.
    std::setlocale(LC_ALL, "");
    return trendexCliMain(argc, argv);
}
