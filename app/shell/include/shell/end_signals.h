#pragma once
// A session that ends (SIGTERM, SIGHUP) ends the program without a window
// being closed: the drawings' lock files it holds go first, then the
// process dies of the signal as it would have. An end through exit() (the
// display's connection lost) lets them go as well.

// Installs the handler and the thread that lets the locks go; once per process.
void InstallEndSignalHandler();
