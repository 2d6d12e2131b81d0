/*
 * Keeps the hints as QLabel children: hints() reads their texts, and setHints deletes every label
 * and adds one per hint.
 */
#include "hint_panel.h"

#include <QLabel>

namespace kvt {

HintPanel::HintPanel(QWidget* parent) : QGroupBox(parent) {
  setupUi(this);
}

QStringList HintPanel::hints() const {
  QStringList texts;
  for (const QLabel* label : findChildren<QLabel*>()) texts << label->text();
  return texts;
}

void HintPanel::setHints(const QStringList& hints) {
  qDeleteAll(findChildren<QLabel*>());
  for (const QString& hint : hints) hintsLayout->addWidget(new QLabel(hint, this));
}

}  // namespace kvt
