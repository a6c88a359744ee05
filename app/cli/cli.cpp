#include "app/cli/cli.h"
int trendexCliMain(int, char**) { return 2; }
