// What the capture window needs of the reading screen that opened it: the rule that keeps the
// screen's list out of all the clock prints, the parser that fills the screen from the capture,
// the header box, the pigeon list and the count label that the parser fills, and the list the user
// asked the clock for. The contest reading screen and the pigeon extraction screen are reading
// screens.
#pragma once

#include <QString>
#include <optional>

#include "list_layout.h"
#include "storing_rules.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace kvt {

class CaptureText;

class ReadingScreen {
 public:
  virtual ~ReadingScreen() = default;
  virtual QLineEdit* headerBox() = 0;     // Text6
  virtual QTreeWidget* pigeonList() = 0;  // ListView1
  virtual QLabel* countLabel() = 0;       // Label35
  // The list chosen on the screen; none when the contest screen has no list type chosen.
  virtual std::optional<ListKind> askedList() const = 0;
  // The trimmed contest code and licence that name a saved capture (empty off the contest screen).
  virtual QString contestCode() const { return {}; }
  virtual QString licence() const { return {}; }
  // Which received lines the capture window stores for this screen's list.
  virtual StoringRuleKind storingRule() const = 0;
  // "Cancelar": the capture parsed into this screen; window is the capture window, over which
  // any message shows.
  virtual void fillFrom(const CaptureText& capture, QWidget* window) = 0;
};

}  // namespace kvt
