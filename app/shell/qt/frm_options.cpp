/*
 * A dialog that edits the clock link's settings held in the shared puertoCom and pedirImpresora,
 * which change as soon as the user edits them; "Grabar" also writes them to the settings file. The
 * caller shows it and then calls fillPorts, which lists the ports that open and the serial devices
 * found. useDevice turns a listed device into a COM number through choosePort and lists everything
 * again. The dialog deletes itself on close.
 */
#include "frm_options.h"

#include <QTreeWidget>
#include <algorithm>

#include "app_state.h"
#include "form_style.h"
#include "messages.h"
#include "port_probe.h"
#include "settings.h"

namespace kvt {

frmOptions::frmOptions(QWidget* parent) : QDialog(parent) {
  setupUi(this);
  // The caller creates it with new and keeps no pointer, so closing it frees it.
  setAttribute(Qt::WA_DeleteOnClose);

  Com->setEditText(puertoCom);
  // The setting is text such as " 1", so it is trimmed before the number is read.
  Printer->setChecked(pedirImpresora.trimmed().toInt() == 1);
  EstiloForm(this);

  connect(Com, &QComboBox::editTextChanged, this, &frmOptions::portChanged);
  connect(Printer, &QCheckBox::clicked, this, &frmOptions::printerClicked);
  connect(Return, &QPushButton::clicked, this, &frmOptions::save);
  connect(Usar, &QPushButton::clicked, this, &frmOptions::useDevice);
  connect(Dispositivos, &QTreeWidget::itemActivated, this, &frmOptions::useDevice);
  connect(Dispositivos, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { Usar->setEnabled(current != nullptr); });
}

void frmOptions::fillPorts() {
  {
    // Refilling an editable combo box changes its edit text, and portChanged would then store
    // whatever port came first in the list as puertoCom.
    const QSignalBlocker quiet(Com);
    Com->clear();
    Com->addItems(openablePorts());
    Com->setEditText(puertoCom);
  }
  fillDevices();
}

void frmOptions::fillDevices() {
  devices_ = serialDevices(deviceFolders);
  Dispositivos->clear();
  for (const SerialDevice& device : devices_) {
    // The third column names the device only when it differs from the listed name, and notes a
    // device that cannot be opened for lack of permission.
    QString is = device.device != device.name ? QString::fromStdString(device.device) : QString();
    if (device.refused) {
      if (!is.isEmpty()) is += QStringLiteral(", ");
      is += QStringLiteral("sin permiso (grupo dialout)");
    }
    auto* item =
        new QTreeWidgetItem({device.com ? QStringLiteral("COM%1").arg(*device.com) : QString(),
                             QString::fromStdString(device.name), is});
    item->setToolTip(1, item->text(1));
    item->setToolTip(2, item->text(2));
    Dispositivos->addTopLevelItem(item);
  }
  // Wide enough to read a by-id name and its note whole, as far as the screen allows.
  int width = 2 * Dispositivos->frameWidth() + 24;
  for (int column = 0; column < Dispositivos->columnCount(); ++column) {
    Dispositivos->resizeColumnToContents(column);
    width += Dispositivos->columnWidth(column);
  }
  Dispositivos->setMinimumWidth(std::clamp(width, 560, 1000));
}

void frmOptions::useDevice() {
  const int row = Dispositivos->indexOfTopLevelItem(Dispositivos->currentItem());
  // With no current item the row is -1, and the call does nothing.
  if (row < 0 || row >= static_cast<int>(devices_.size())) return;
  const Result<unsigned> chosen = choosePort(devices_[row], deviceFolders);
  if (!chosen) {
    showWarning(this, errorText(chosen));
    return;
  }
  // Setting the text fires portChanged, so puertoCom follows, and the lists are filled again
  // because choosePort may have written a new entry.
  Com->setEditText(QString::number(*chosen));
  fillPorts();
  // The same device stays chosen, now beside its number.
  Dispositivos->setCurrentItem(Dispositivos->topLevelItem(row));
}

void frmOptions::portChanged(const QString& text) {
  if (!text.isEmpty()) puertoCom = portSetting(text);
}

void frmOptions::printerClicked() {
  pedirImpresora = Printer->isChecked() ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

void frmOptions::save() {
  const Settings settings;
  Result<void> written = settings.setComPort(Com->currentText());
  // The printer setting is written only if the port was, and on failure the dialog stays open.
  if (written) written = settings.setAskForPrinter(Printer->isChecked());
  if (!written) {
    showWarning(this, errorText(written) + QStringLiteral(
                                               "\nLas opciones valen para esta sesión, pero no se "
                                               "han guardado."));
    return;
  }
  close();
}

}  // namespace kvt
