#pragma once
// A session that ends (SIGTERM, SIGHUP) or Ctrl+C (SIGINT) ends the program without a window
// being closed: the reports' list files get the lines they hold and the
// drawings' lock files it holds go first, then the
// process dies of the signal as it would have. An end through exit() (the
// display's connection lost) lets them go as well. A signal ignored when the
// program started (nohup) stays ignored.

// Installs the handler and the thread that lets the locks go; once per process.
void InstallEndSignalHandler();
