#pragma once

// Reading the system's font configuration (fontconfig parses its XML files
// and maps the font caches) is the longest single step before the first frame,
// and it needs nothing from Qt. Begun on a thread of its own as the program
// starts, it runs while Qt loads its platform plugin and connects to the
// display; the first lookup of a font then finds it done.

// Starts the set-up; call once, before the QApplication exists.
void beginFontSetup();

// Waits until the set-up has finished; call before the first font is looked
// up. Does nothing when the set-up was not begun or is done.
void finishFontSetup();
