// "Guía del usuario de QuorKVT": the user guide in a window of its own, with its list of contents
// and a search box. The window only wires its controls to the guide's rules (user_guide.h).
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

namespace kvt {

class frmGuia : public QWidget {
  Q_OBJECT

 public:
  // The guide found from programFolder; a guide that is not there is told in the window itself,
  // with the folders looked in.
  explicit frmGuia(const QString& programFolder, QWidget* parent = nullptr);

  // Shows the heading whose title is given; false when the guide has none of that title.
  bool showHeading(const QString& title);

  QLineEdit* Buscar;         // the words to find
  QPushButton* Siguiente;    // "Buscar": the next place, as Enter in Buscar does
  QLabel* Aviso;             // says when the words are nowhere in the guide
  QLabel* Falta;             // a guide or pictures not found, and where they were looked for
  QTreeWidget* Indice;       // the contents: a click shows the heading
  QTextBrowser* Texto;       // the guide

 private:
  void findNext();
  void showPosition(int position);
};

}  // namespace kvt
