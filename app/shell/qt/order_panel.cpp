/*
 * Builds the designed order panel and reads or writes its two radio buttons' texts as the
 * firstOrder and secondOrder properties.
 */
#include "order_panel.h"

namespace kvt {

OrderPanel::OrderPanel(QWidget* parent) : QGroupBox(parent) {
  setupUi(this);
}

QString OrderPanel::firstOrder() const {
  return Option1->text();
}

void OrderPanel::setFirstOrder(const QString& text) {
  Option1->setText(text);
}

QString OrderPanel::secondOrder() const {
  return Option2->text();
}

void OrderPanel::setSecondOrder(const QString& text) {
  Option2->setText(text);
}

}  // namespace kvt
