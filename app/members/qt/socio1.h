// "Mantenimiento de Socios": the member register. It lists the members by licence or by name,
// finds them, adds, changes and deletes them, and can empty the register.
#pragma once

#include <QDialog>

#include "member_list.h"
#include "register_parts.h"
#include "ui_socio1.h"

class QFocusEvent;
class QTreeWidget;

namespace kvt {

class Socio1 : public QDialog, public RegisterPanelControls, private Ui::Socio1 {
  Q_OBJECT

 public:
  explicit Socio1(QWidget* parent = nullptr);

  QTreeWidget* ListView1;      // the members
  // Option1 "&Licencia", Option2 "&Nombre" and the search panel's Text1, Command1 and Command2
  // come with RegisterPanelControls.
  using Ui::Socio1::Frame3;    // "&Ordenar por"
  using Ui::Socio1::Frame1;    // the search panel
  using Ui::Socio1::Frame4;    // "Alta de Socio": the first step of adding, the new licence
  using Ui::Socio1::Label11;   // "Licencia"
  using Ui::Socio1::Text2;     // the new licence
  using Ui::Socio1::Command3;  // "&Aceptar": on to the member panel
  using Ui::Socio1::Command4;  // "&Cancelar"
  using Ui::Socio1::Frame6;    // "Socio": the member panel, for a new or changed member
  using Ui::Socio1::Text7;     // licence; at most 5 characters, as the reading screen looks one up
  using Ui::Socio1::Text5;     // name
  using Ui::Socio1::Label2;    // "Nº de Reloj"
  using Ui::Socio1::Text6;     // clock number
  using Ui::Socio1::Command7;  // "Aceptar": store the member
  using Ui::Socio1::Command8;  // "Cancelar"
  using Ui::Socio1::Frame2;    // the key hints, shown while Ctrl is held
  using Ui::Socio1::Toolbar1;
  using Ui::Socio1::soc3;      // "Grabar uno nuevo"
  using Ui::Socio1::soc5;      // "Borrar "
  using Ui::Socio1::soc7;      // "Modificar"
  using Ui::Socio1::soc9;      // "Buscar"
  using Ui::Socio1::soc11;     // "Palomas", which does nothing
  using Ui::Socio1::soc14;     // without text, does nothing
  using Ui::Socio1::soc17;     // "Salir"
  using Ui::Socio1::soc19;     // without text: deletes all members

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool handleKey(QObject* watched, const QKeyEvent* key);
  // Lists the register again; the member of that identity is selected and shown.
  void fillList(std::int64_t selected = 0);
  // Tells why a write was not done; a stale list is read again.
  bool written(const Saved& saved);
  void chooseOrder(MemberOrder order);
  bool hasMembers() const;
  void setToolbarState();
  void disableToolbar();
  void startAdd();
  void newLicenceLeft(const QFocusEvent* event);
  void refuseNewLicence(const QString& refusal);
  void acceptNewLicence();
  void modify();
  void takeSelectedLicence();
  void save();
  void remove();
  void removeAll();
  void startSearch(bool captioned);
  void search();
  void endSearch();

  MemberOrder order_ = MemberOrder::Licence;
  MemberRegister members_;  // the register as the list shows it
  QString licence_;         // the licence of the member being added or changed
  // The member being changed, as he was listed; none while one is added.
  std::optional<Member> changed_;
};

}  // namespace kvt
