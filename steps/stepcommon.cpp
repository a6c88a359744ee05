#include "steps/stepcommon.h"

const char* const MSGINTEGERONLY = "Enter integer values only";
