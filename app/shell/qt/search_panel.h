// "&Patron de Busqueda": the pattern a register's list is searched for, hidden until a search
// starts. Its buttons are never default buttons, so that Enter in the pattern moves the focus on
// instead of pressing one.
#pragma once

#include <QGroupBox>

#include "ui_search_panel.h"

namespace kvt {

class SearchPanel : public QGroupBox, private Ui::SearchPanel {
  Q_OBJECT

 public:
  explicit SearchPanel(QWidget* parent = nullptr);

  using Ui::SearchPanel::Text1;     // the pattern
  using Ui::SearchPanel::Command1;  // "&Aceptar": search
  using Ui::SearchPanel::Command2;  // "&Cancelar"
};

}  // namespace kvt
