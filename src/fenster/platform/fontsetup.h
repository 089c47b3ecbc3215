#pragma once

// The fonts are the longest step before the first frame: fontconfig parses
// its XML files and maps its caches, then Qt lists every installed face and
// the program registers its own. The first part needs nothing from Qt, the
// rest needs only the QApplication, and none of it needs the window. So a
// thread of its own does it all while Qt loads its platform plugin and the
// window's widgets are made; the first lookup of a font then finds it done.

// Starts reading fontconfig's configuration; call once, before the
// QApplication exists.
void beginFontSetup();

// Lives from just after the QApplication is made to before it goes. Made, it
// waits until fontconfig's configuration is read, so that Qt never reads it a
// second time, and lets the thread go on with Qt's font database; gone, it
// waits for the thread. Does nothing when the set-up was not begun.
class FontSetup
{
public:
    FontSetup();
    ~FontSetup();
    FontSetup(const FontSetup &) = delete;
    FontSetup &operator=(const FontSetup &) = delete;
};
