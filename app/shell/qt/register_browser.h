// What the member and the contest browser share: a read-only register list opened with F1 from
// the contest reading screen, with its two orders, its search and its key hints, and the licence or
// code picked with Enter or a double-click, which goes back to the screen that opened the browser
// to pick.
#pragma once

#include <QDialog>
#include <functional>

#include "register_parts.h"
#include "ui_register_browser.h"

namespace kvt {

class RegisterBrowser : public QDialog, public RegisterPanelControls, private Ui::RegisterBrowser {
  Q_OBJECT

 public:
  QTreeWidget* ListView1;  // the records
  // The orders' Option1 and Option2 and the search panel's Text1, Command1 and Command2 come
  // with RegisterPanelControls.
  using Ui::RegisterBrowser::Frame3;  // "&Ordenar por"
  using Ui::RegisterBrowser::Frame1;  // the search panel
  using Ui::RegisterBrowser::Frame2;  // the key hints, shown while Ctrl is held
  using Ui::RegisterBrowser::Toolbar1;

  // Enter and a double-click hand the licence or code of the chosen row to take and close the
  // browser; until then, and for a browser that no screen opened to pick, they pick nothing.
  void pickFor(std::function<void(const QString&)> take) { take_ = std::move(take); }

 protected:
  // list: the register's list; orders: the texts of Option1 and Option2.
  RegisterBrowser(QWidget* parent, const char* name, QTreeWidget* list, const QString& first,
                  const QString& second);
  // The toolbar buttons, left to right, with their keys and texts; all but searchKey and
  // leaveKey are disabled. Then the window opens in the order the configuration asks for.
  void finish(const std::vector<std::pair<const char*, const char*>>& buttons,
              const char* searchKey, const char* leaveKey, bool firstOrder);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Lists the register in the first order or the second; false when it holds no record.
  virtual bool fill(bool firstOrder) = 0;
  virtual bool hasRecords() const = 0;
  // The row the pattern finds, or none.
  virtual QTreeWidgetItem* find(const QString& pattern) = 0;
  // What the pattern box holds when it takes the focus.
  virtual QString patternStart() const = 0;
  virtual void leave() { close(); }

  bool firstOrder() const { return firstOrder_; }

 private:
  void chooseOrder(bool first);
  void startSearch();
  void search();
  void pick();

  bool firstOrder_ = true;
  std::function<void(const QString&)> take_;
};

}  // namespace kvt
