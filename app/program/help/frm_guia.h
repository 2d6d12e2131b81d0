// "Guía del usuario de QuorKVT": the user guide in a window of its own, with its list of contents
// and a search box. The window only wires its controls to the guide's rules (user_guide.h).
#pragma once

#include <QWidget>

#include "ui_frm_guia.h"

namespace kvt {

class frmGuia : public QWidget, private Ui::frmGuia {
  Q_OBJECT

 public:
  // The guide found from programFolder; a guide that is not there is told in the window itself,
  // with the folders looked in.
  explicit frmGuia(const QString& programFolder, QWidget* parent = nullptr);

  // Shows the heading whose title is given; false when the guide has none of that title.
  bool showHeading(const QString& title);

  using Ui::frmGuia::Buscar;     // the words to find
  using Ui::frmGuia::Siguiente;  // "Buscar": the next place, as Enter in Buscar does
  using Ui::frmGuia::Aviso;      // says when the words are nowhere in the guide
  using Ui::frmGuia::Falta;      // a guide or pictures not found, and where they were looked for
  using Ui::frmGuia::Indice;     // the contents: a click shows the heading
  using Ui::frmGuia::Texto;      // the guide

 private:
  void findNext();
  void showPosition(int position);
};

}  // namespace kvt
