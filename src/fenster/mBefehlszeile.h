#pragma once

#include <QString>

#include <optional>

// ---- Command line --------------------------------------------------------------
//
//   tessomat [DATEI]                 the window, with that lesson open
//   tessomat --groesse PROZENT ...   the window at 100, 125, 150 or 200 %,
//                                    for this start only
//   tessomat --export BILD DATEI     the lesson's picture as PNG, SVG or PDF,
//                                    without a window and without a display
//   tessomat --tastbild PDF DATEI    the lesson's tactile print, the same way
//   tessomat --arbeitsblatt PDF [--tastbar] [--aufgaben ...] [--anzahl N] [--bereich N] [--nummer N]
//                                    a worksheet with solutions, the same way;
//                                    with --tastbar for swell paper, in braille
//   tessomat --help | --version

// Whether the arguments ask for a run without a window (export, help,
// version, a wrong option). Asked before the application exists, so that such a run can do
// without a display.
bool OhneFenster(int argc, char *argv[]);

// Reads the command line once the application exists. Help, version and a
// wrong command line end the program here. Returns the exit code of a run
// without a window, or nothing when the window is to be shown; `datei` is
// then the lesson to open, empty for none.
std::optional<int> Befehlszeile(QString &datei);
