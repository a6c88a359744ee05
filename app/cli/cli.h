/*
 * Declares the tool's entry point, which takes main's arguments and returns the exit status.
 */
#pragma once
int trendexCliMain(int argc, char** argv);
