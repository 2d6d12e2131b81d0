#include "frm_acerca.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "about_facts.h"
#include "messages.h"

namespace kvt {

frmAcerca::frmAcerca(const QString& programFolder, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAcerca"));
  setWindowTitle(QStringLiteral("Acerca de QuorKVT"));
  auto* grid = new QGridLayout;
  int row = 0;
  for (const AboutFact& fact : aboutFacts(programFolder)) {
    auto* value = new QLineEdit(fact.value, this);
    value->setReadOnly(true);
    value->setCursorPosition(0);
    value->setMinimumWidth(420);
    grid->addWidget(new QLabel(fact.label, this), row, 0);
    grid->addWidget(value, row, 1);
    valores.push_back(value);
    QPushButton* open = nullptr;
    if (!fact.folder.isEmpty()) {
      open = new QPushButton(QStringLiteral("Abrir"), this);
      open->setAutoDefault(false);
      const QString folder = fact.folder;
      connect(open, &QPushButton::clicked, this, [this, folder] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
          showWarning(this, QStringLiteral("No se puede abrir la carpeta %1.").arg(folder));
      });
      grid->addWidget(open, row, 2);
    }
    abrir.push_back(open);
    auto* copy = new QPushButton(QStringLiteral("Copiar"), this);
    copy->setAutoDefault(false);
    const QString text = fact.value;
    connect(copy, &QPushButton::clicked, this,
            [text] { QApplication::clipboard()->setText(text); });
    grid->addWidget(copy, row, 3);
    copiar.push_back(copy);
    ++row;
  }
  Cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  Cerrar->setDefault(true);
  connect(Cerrar, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Cerrar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("<b>QuorKVT</b>: lectura de los relojes Quor de "
                                              "un club colombófilo."),
                               this));
  layout->addLayout(grid);
  layout->addLayout(buttons);
  Cerrar->setFocus();
}

}  // namespace kvt
