// The keys that Ctrl with a digit triggers, one label each, hidden until Ctrl is pressed; the
// window that holds the panel names them.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include "ui_hint_panel.h"

namespace kvt {

class HintPanel : public QGroupBox, private Ui::HintPanel {
  Q_OBJECT
  Q_PROPERTY(QStringList hints READ hints WRITE setHints)

 public:
  explicit HintPanel(QWidget* parent = nullptr);

  QStringList hints() const;
  void setHints(const QStringList& hints);
};

}  // namespace kvt
