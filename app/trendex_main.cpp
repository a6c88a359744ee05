// The desktop program: the start page is the main window; closing it ends
// the program.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}
