#include "ui/plotscreen.h"

void showPlotWindow(SESSION&) {}
