/*
 * Builds one grid row per fact, with its label, a read-only value, Abrir when the fact has a
 * folder, and Copiar. The value fields and both kinds of button are kept in vectors in row order,
 * with a null in abrir where a row has no Abrir, so the same index reaches the same fact in all
 * three.
 */
#include "frm_acerca.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "about_facts.h"
#include "messages.h"

namespace kvt {

frmAcerca::frmAcerca(const QString& programFolder, QWidget* parent) : QDialog(parent) {
  setupUi(this);
  int row = 0;
  for (const AboutFact& fact : aboutFacts(programFolder)) {
    auto* value = new QLineEdit(fact.value, this);
    value->setReadOnly(true);
    // Set at the start, so a long path shows its beginning.
    value->setCursorPosition(0);
    value->setMinimumWidth(420);
    factsGrid->addWidget(new QLabel(fact.label, this), row, 0);
    factsGrid->addWidget(value, row, 1);
    valores.push_back(value);
    QPushButton* open = nullptr;
    if (!fact.folder.isEmpty()) {
      open = new QPushButton(QStringLiteral("Abrir"), this);
      // Not auto-default, so pressing Enter in the dialog does not press this button.
      open->setAutoDefault(false);
      // Copied out of the loop's fact so that the lambda holds its own value.
      const QString folder = fact.folder;
      connect(open, &QPushButton::clicked, this, [this, folder] {
        // A folder the desktop cannot open is reported with a warning that names it.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
          showWarning(this, QStringLiteral("No se puede abrir la carpeta %1.").arg(folder));
      });
      factsGrid->addWidget(open, row, 2);
    }
    abrir.push_back(open);
    auto* copy = new QPushButton(QStringLiteral("Copiar"), this);
    copy->setAutoDefault(false);
    // The value text is copied for the lambda, which sets the clipboard to it on each click.
    const QString text = fact.value;
    connect(copy, &QPushButton::clicked, this,
            [text] { QApplication::clipboard()->setText(text); });
    factsGrid->addWidget(copy, row, 3);
    copiar.push_back(copy);
    ++row;
  }
  connect(Cerrar, &QPushButton::clicked, this, &QDialog::accept);
  // Focus on Cerrar, so Enter closes the dialog.
  Cerrar->setFocus();
}

}  // namespace kvt
