/*
 * A dialog that chooses where the registers live. It opens with the saved settings and the
 * password held for this run. "Probar", "Copiar" and "Grabar" each first store the typed password
 * for the run, then act on shown(), which reads the fields trimmed. The server fields and buttons
 * are enabled only while "Servidor" is checked.
 */
#include "frm_servidor.h"

#include "databases.h"
#include "form_keys.h"
#include "messages.h"
#include "settings.h"

namespace kvt {

frmServidor::frmServidor(QWidget* parent) : QDialog(parent) {
  setupUi(this);
  enterMovesFocus(this);
  // A change of choice toggles Local whichever way it goes, so this one connection covers both
  // buttons.
  connect(Local, &QRadioButton::toggled, this, &frmServidor::chosen);
  connect(Probar, &QPushButton::clicked, this, &frmServidor::test);
  connect(Copiar, &QPushButton::clicked, this, &frmServidor::copy);
  connect(Grabar, &QPushButton::clicked, this, &frmServidor::save);
  connect(Salir, &QPushButton::clicked, this, &QDialog::reject);
  showSettings(readServerSettings());
  Clave->setText(serverPassword());
}

ServerSettings frmServidor::shown() const {
  return {Servidor->isChecked(), Host->text().trimmed(), Puerto->value(),
          BaseDatos->text().trimmed(), Usuario->text().trimmed()};
}

void frmServidor::showSettings(const ServerSettings& settings) {
  (settings.useServer ? Servidor : Local)->setChecked(true);
  Host->setText(settings.host);
  Puerto->setValue(settings.port);
  BaseDatos->setText(settings.database);
  Usuario->setText(settings.user);
  // Called directly because setChecked on a button that is already checked emits no toggled
  // signal.
  chosen();
}

void frmServidor::chosen() {
  for (QWidget* box : std::initializer_list<QWidget*>{Host, Puerto, BaseDatos, Usuario, Clave})
    box->setEnabled(Servidor->isChecked());
  Probar->setEnabled(Servidor->isChecked());
  Copiar->setEnabled(Servidor->isChecked());
}

void frmServidor::test() {
  setServerPassword(Clave->text());
  showNotice(this, testServer(shown()), QStringLiteral("Aviso"));
}

void frmServidor::copy() {
  setServerPassword(Clave->text());
  const Result<QString> copied = copyLocalRegisters(kPalConnection, shown());
  showNotice(this, copied ? *copied : errorText(copied), QStringLiteral("Aviso"));
}

void frmServidor::save() {
  setServerPassword(Clave->text());
  // When the settings cannot be written, the dialog stays open with what was typed.
  if (!saveServerSettings(shown())) {
    showWarning(this,
                QStringLiteral("No se ha podido grabar el archivo de configuración %1.")
                    .arg(Settings::fileName()),
                QStringLiteral("Aviso"));
    return;
  }
  showNotice(this,
             QStringLiteral("Grabado. Los registros se leerán %1 desde la próxima vez que se abra "
                            "el programa.")
                 .arg(Servidor->isChecked() ? QStringLiteral("del servidor")
                                            : QStringLiteral("de este PC")),
             QStringLiteral("Aviso"));
  // The dialog closes only after the user has read where the registers will be read from.
  QDialog::accept();
}

}  // namespace kvt
