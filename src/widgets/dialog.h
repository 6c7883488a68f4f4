#pragma once

#include <QDialog>
#include <functional>

class QBoxLayout;
class QScrollArea;

namespace wrenfold {

class Note;
class WarningPanel;

inline constexpr char kInsufficientData[] = "Insufficient data provided!";

/// The frame of every window but the main one: a form, a row of buttons, a warning panel. It blocks
/// the windows below it, is as large as its form needs, and deletes itself once it has closed.
///
/// A subclass sets its layout up on `form()`, whose title becomes the window's.
class Dialog : public QDialog {
  Q_OBJECT

 public:
  explicit Dialog(QWidget* opener);
  ~Dialog() override;

  /// The wizard hands this window control: it was opened, or the dialog above it has closed.
  virtual void Activate() {}

  void setVisible(bool visible) override;
  void done(int result) override;

 signals:
  /// Comes once, however the window was left, and before `accepted`, `rejected` and `finished`.
  void Closed();

 protected:
  QWidget* form() const { return form_; }

  /// Buttons stand in the order in which they are added.
  QPushButton* AddButton(const QString& text, std::function<void()> onClick);
  /// The button that Enter presses.
  QPushButton* AddMainButton(const QString& text, std::function<void()> onClick);
  /// A window's only button: it closes the window.
  void AddCloseButton(const QString& text = "Close");
  /// Stands between the form and the buttons, and does not scroll.
  void SetFootnote(const QString& text);

  /// Beeps and shows the warning for five seconds. Returns false, for `return RunFault(...);`.
  bool RunFault(const QString& warning = kInsufficientData);
  WarningPanel& warningPanel() const { return *warning_; }

  void FocusFirstControl();

  /// Runs once, just before the window first shows.
  virtual void Prepare() {}
  /// Runs once, just before the window closes.
  virtual void Finish() {}

  /// Where the window's centre goes: by default, on the centre of the main window.
  virtual QPoint Anchor(const QRect& mainWindow) const { return mainWindow.center(); }
  /// By default, enough for a note to read well however narrow the form is.
  virtual int LeastWidth() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToContent();
  void PlaceAt(QPoint topLeft);
  /// By itself, a scroll area follows only Tab.
  void ScrollToFocus();
  /// The part of the screen that the window may fill, leaving room for its frame and its warning.
  QRect Room() const;

  QWidget* form_;
  QScrollArea* scroller_;
  QWidget* footer_;
  Note* footnote_;
  QBoxLayout* buttons_;
  WarningPanel* warning_;
  QPushButton* mainButton_ = nullptr;
  int contentWidth_ = 0;
  bool prepared_ = false;
  bool closed_ = false;
};

}  // namespace wrenfold
