#pragma once

// A part of a case that Windows cannot run (most often because it reads the
// output with a tool Windows lacks: poppler's pdftoppm and pdftotext,
// liblouis' command-line translator) is skipped there, with the reason,
// after the checks that can run.

#include <QtTest>

#ifdef Q_OS_WIN
#define NICHT_UNTER_WINDOWS(grund) QSKIP(grund)
#else
#define NICHT_UNTER_WINDOWS(grund) \
    do { \
    } while (false)
#endif

#define OHNE_POPPLER "reads the PDF with poppler's pdftoppm or pdftotext, which Windows lacks"
#define OHNE_LOU_TRANSLATE "compares with liblouis' command-line translator, which Windows lacks"
