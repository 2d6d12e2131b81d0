// "&Ordenar por": the two orders a register is listed in, one radio button each; the window that
// holds the panel names them.
#pragma once

#include <QGroupBox>

#include "ui_order_panel.h"

namespace kvt {

class OrderPanel : public QGroupBox, private Ui::OrderPanel {
  Q_OBJECT
  Q_PROPERTY(QString firstOrder READ firstOrder WRITE setFirstOrder)
  Q_PROPERTY(QString secondOrder READ secondOrder WRITE setSecondOrder)

 public:
  explicit OrderPanel(QWidget* parent = nullptr);

  using Ui::OrderPanel::Option1;  // the first order: by licence or code
  using Ui::OrderPanel::Option2;  // the second order: by name or date

  QString firstOrder() const;
  void setFirstOrder(const QString& text);
  QString secondOrder() const;
  void setSecondOrder(const QString& text);
};

}  // namespace kvt
