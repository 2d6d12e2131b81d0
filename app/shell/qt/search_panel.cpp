/*
 * Builds the designed search panel whose controls register windows take over.
 */
#include "search_panel.h"

namespace kvt {

SearchPanel::SearchPanel(QWidget* parent) : QGroupBox(parent) {
  setupUi(this);
}

}  // namespace kvt
