#include "frm_guia.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

#include "user_guide.h"

namespace kvt {

namespace {

constexpr int kPositionRole = Qt::UserRole;

}  // namespace

frmGuia::frmGuia(const QString& programFolder, QWidget* parent) : QWidget(parent, Qt::Window) {
  setupUi(this);
  // The guide takes what the contents leave.
  split->setStretchFactor(1, 1);
  split->setSizes({260, 740});

  const QString folder = guideFolder(programFolder);
  const Result<void> loaded = folder.isEmpty()
                                  ? Result<void>(failure(guideMissingMessage(programFolder)))
                                  : loadGuide(*Texto->document(), folder);
  // The view's cursor stood where the guide went in, so the text left it after the guide's end:
  // a reader starts at the beginning.
  Texto->moveCursor(QTextCursor::Start);
  Falta->setText(errorText(loaded));
  Falta->setVisible(!loaded);
  // Each heading under the last one of a higher level.
  std::vector<QTreeWidgetItem*> parents;
  for (const GuideHeading& heading : guideContents(*Texto->document())) {
    while (!parents.empty() && parents.back()->data(0, Qt::UserRole + 1).toInt() >= heading.level)
      parents.pop_back();
    auto* item = parents.empty() ? new QTreeWidgetItem(Indice)
                                 : new QTreeWidgetItem(parents.back());
    item->setText(0, heading.title);
    item->setData(0, kPositionRole, heading.position);
    item->setData(0, Qt::UserRole + 1, heading.level);
    parents.push_back(item);
  }
  Indice->expandToDepth(0);

  connect(Indice, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr) showPosition(item->data(0, kPositionRole).toInt());
  });
  connect(Buscar, &QLineEdit::returnPressed, this, &frmGuia::findNext);
  connect(Siguiente, &QPushButton::clicked, this, &frmGuia::findNext);
}

bool frmGuia::showHeading(const QString& title) {
  for (const GuideHeading& heading : guideContents(*Texto->document())) {
    if (heading.title == title) {
      showPosition(heading.position);
      return true;
    }
  }
  return false;
}

void frmGuia::findNext() {
  const QTextCursor current = Texto->textCursor();
  // From just after the place shown, so that the same words again go on to the next one.
  const int from = current.hasSelection() ? current.selectionStart() + 1 : current.position();
  const QTextCursor found = findInGuide(*Texto->document(), Buscar->text(), from);
  if (found.isNull()) {
    if (!Buscar->text().trimmed().isEmpty())
      Aviso->setText(QStringLiteral("No se encuentra «%1» en la guía.").arg(Buscar->text()));
    return;
  }
  Aviso->clear();
  Texto->setTextCursor(found);
  Texto->ensureCursorVisible();
}

void frmGuia::showPosition(int position) {
  QTextCursor cursor(Texto->document());
  cursor.setPosition(position);
  Texto->setTextCursor(cursor);
  // The heading at the top of the view, not just somewhere on it.
  Texto->verticalScrollBar()->setValue(Texto->verticalScrollBar()->maximum());
  Texto->ensureCursorVisible();
}

}  // namespace kvt
