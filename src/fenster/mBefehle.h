#pragma once

class TTessomat;

// ---- Commands around the designed window -------------------------------------
//
// Undo and redo; opening and saving a lesson; copying, exporting and printing the picture;
// the tactile print: shortcuts of the main window and entries of the context
// menu of the coordinate image and of both lists, each entry showing its
// shortcut. A
// lesson file dropped onto the window opens. The designed controls stay as
// they are.

void BefehleEinrichten(TTessomat *fenster);

// A new main window over the lesson as it stands (its history, file and
// picture), with its commands and the focus where it was; the old one goes.
// The presentation size rebuilds the windows so.
void FensterNeuAufbauen();

void RueckgaengigClick();
void WiederholenClick();
void StundeOeffnenClick();
void StundeSpeichernClick();
void StundeSpeichernUnterClick();
void BildKopierenClick();
void BildExportierenClick();
void DruckenClick();
void TastbildExportierenClick();
