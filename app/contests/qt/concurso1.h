// "Mantenimiento de Concursos": the contest register. It lists the contests by code or by date,
// and adds, changes, deletes and finds them.
#pragma once

#include <QDialog>

#include "contest_list.h"
#include "register_parts.h"
#include "ui_concurso1.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kvt {

class Concurso1 : public QDialog, public RegisterPanelControls, private Ui::Concurso1 {
  Q_OBJECT

 public:
  explicit Concurso1(QWidget* parent = nullptr);

  QTreeWidget* ListView1;         // the contests
  // Option1 "&Codigo", Option2 "&Fecha" and the search panel's Text1, Command1 and Command2
  // come with RegisterPanelControls.
  using Ui::Concurso1::Frame3;    // "&Ordenar por"
  using Ui::Concurso1::Toolbar1;
  using Ui::Concurso1::so3;       // "Grabar uno nuevo"
  using Ui::Concurso1::so5;       // "Borrar "
  using Ui::Concurso1::so7;       // "Modificar el Concurso"
  using Ui::Concurso1::so9;       // "Buscar"
  using Ui::Concurso1::so18;      // "Salir "
  using Ui::Concurso1::Frame6;    // the contest panel, for adding and changing
  using Ui::Concurso1::Text6;     // code
  using Ui::Concurso1::Text5;     // name
  using Ui::Concurso1::Text18;    // "Enceste", the basketing date, "__/__/____" while empty
  using Ui::Concurso1::Text20;    // "Suelta", the release date, "__/__/____" while empty
  using Ui::Concurso1::Command7;  // "Aceptar": store the panel
  using Ui::Concurso1::Command8;  // "Cancelar"
  using Ui::Concurso1::Frame1;    // the search panel

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Lists the register again; the contest of that identity is selected and shown, else the row at
  // the remembered position.
  void fillList(std::int64_t selected = 0);
  // Tells why a write was not done; a stale list is read again.
  bool written(const Saved& saved);
  void chooseOrder(ContestOrder order);
  void setToolbarState();
  void add();
  void modify();
  void save();
  void remove();
  void startSearch();
  void search();
  void endSearch();
  bool hasContests() const;

  ContestOrder order_ = ContestOrder::Code;
  int position_ = 1;  // the remembered row, counted from 1
  ContestRegister contests_;  // the register as the list shows it
  // The contest being changed, as it was listed; none while one is added.
  std::optional<Contest> changed_;
  // What the date boxes were given for the contest being changed.
  QString givenBasketing_;
  QString givenRelease_;
};

}  // namespace kvt
