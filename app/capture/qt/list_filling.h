// "Cancelar" of the capture window: the captured list parsed into the reading screen that asked
// for it, its header line in the header box, a row per pigeon in the list, the count below. Each
// reading screen fills itself with the parser of its own list; messages show over window.
#pragma once

class QWidget;

namespace kvt {

class CaptureText;
class ReadingScreen;

// The basketing or checking list that the contest screen asked for.
void fillWithContestList(ReadingScreen& screen, const CaptureText& capture, QWidget* window);
// The archive list of the pigeon screen.
void fillWithArchiveList(ReadingScreen& screen, const CaptureText& capture, QWidget* window);

}  // namespace kvt
