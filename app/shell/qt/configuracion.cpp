#include "configuracion.h"

#include <QDir>
#include <QFileDialog>
#include <utility>

#include "app_state.h"
#include "club_config.h"
#include "databases.h"
#include "form_keys.h"
#include "frm_servidor.h"
#include "messages.h"
#include "output_file.h"

namespace kvt {

namespace {

struct OptionField {
  QRadioButton* Ui::Configuracion::*option;
  bool (ClubConfig::*shown)() const;
  void (ClubConfig::*stored)(bool);
};

// Each option button and the field it shows and stores.
constexpr OptionField kOptionFields[] = {
    {&Configuracion::Option3, &ClubConfig::arrivalsAsBasketing,
     &ClubConfig::setArrivalsAsBasketing},
    {&Configuracion::Option4, &ClubConfig::arrivalsAsArrival, &ClubConfig::setArrivalsAsArrival},
    {&Configuracion::Option5, &ClubConfig::membersByLicence, &ClubConfig::setMembersByLicence},
    {&Configuracion::Option6, &ClubConfig::membersByName, &ClubConfig::setMembersByName},
    {&Configuracion::Option7, &ClubConfig::contestsByCode, &ClubConfig::setContestsByCode},
    {&Configuracion::Option8, &ClubConfig::contestsByDate, &ClubConfig::setContestsByDate}};

}  // namespace

Configuracion::Configuracion(QWidget* parent) : QDialog(parent) {
  setupUi(this);
  // A form names its window as a C++ name, without the accent the window's name has always had.
  setObjectName(QStringLiteral("Configuración"));
  // The menu bar stands above the margins, as a main window's does.
  windowLayout->setMenuBar(menus);

  enterMovesFocus(this);
  selectAllOnFocus(Text1);
  connect(confModificar, &QPushButton::clicked, this, &Configuracion::modify);
  connect(ConfAceptar, &QPushButton::clicked, this, &Configuracion::accept);
  connect(confSalir, &QPushButton::clicked, this, &Configuracion::leave);
  connect(chooseFolder, &QPushButton::clicked, this, &Configuracion::pickFolder);
  connect(Registros, &QAction::triggered, this, [this] { frmServidor(this).exec(); });

  modoEdicion = false;
  ConfAceptar->setEnabled(false);
  // A folder is chosen while the record is being changed: before "Modificar" it would be lost.
  chooseFolder->setEnabled(false);
  if (const Result<void> opened =
          rsConfig.open(kConfigConnection, QStringLiteral("select * from config"));
      !opened) {
    showWarning(this, errorText(opened));
  }
  showRecord();
}

void Configuracion::showRecord() {
  const ClubConfig config(rsConfig);
  Text1->setText(config.systemName());
  Text2->setText(config.documentsFolder());
  for (const OptionField& field : kOptionFields) {
    // Each pair is exclusive: setting the chosen one unsets its partner.
    if ((config.*field.shown)()) (this->*field.option)->setChecked(true);
  }
  // A pair the record leaves unset (its fields Null, or no record at all) shows what the program
  // does then: contests by date, members by name; so a save keeps exactly one of each pair.
  for (const auto& [yes, no] :
       {std::pair{Option7, Option8}, std::pair{Option5, Option6}, std::pair{Option3, Option4}}) {
    if (!yes->isChecked() && !no->isChecked()) no->setChecked(true);
  }
}

void Configuracion::pickFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Carpeta de documentos"), Text2->text().trimmed());
  if (!chosen.isEmpty()) Text2->setText(QDir::toNativeSeparators(chosen));
}

void Configuracion::modify() {
  modoEdicion = true;
  showRecord();
  Text1->setFocus();
  confModificar->setEnabled(false);
  ConfAceptar->setEnabled(true);
  chooseFolder->setEnabled(true);
}

void Configuracion::accept() {
  modoEdicion = false;
  ClubConfig config(rsConfig);
  config.setSystemName(Text1->text());
  // Upper-casing a path is harmless only where file names ignore case.
  config.setDocumentsFolder(folderNamesIgnoreCase() ? Text2->text().toUpper() : Text2->text());
  for (const OptionField& field : kOptionFields) {
    (config.*field.stored)((this->*field.option)->isChecked());
  }
  if (const Result<void> saved = config.save(); !saved) {
    // What was typed stays on the screen, still being changed, for another "Aceptar".
    modoEdicion = true;
    showWarning(this, errorText(saved) + QStringLiteral("\nLa configuración no se ha grabado."));
    return;
  }
  confModificar->setEnabled(true);
  ConfAceptar->setEnabled(false);
  chooseFolder->setEnabled(false);
  confModificar->setFocus();
}

void Configuracion::leave() {
  modoEdicion = false;
  // A change that was begun and not written is dropped.
  rsConfig.cancelUpdate();
  done(QDialog::Rejected);
}

void Configuracion::reject() {
  leave();
}

}  // namespace kvt
