#include "widgets/dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/desktop.h"
#include "widgets/manners.h"
#include "widgets/note.h"
#include "widgets/warning_panel.h"

namespace wrenfold {
namespace {

constexpr int kLeastWidthInCharacters = 78;
constexpr int kTitleBarInLines = 2;
constexpr int kWarningInLines = 4;

int HeightAt(const QWidget& widget, int width) {
  return widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height();
}

}  // namespace

Dialog::Dialog(QWidget* opener)
    : QDialog(opener),
      form_(new QWidget),
      scroller_(new QScrollArea),
      footer_(new QWidget),
      footnote_(new Note),
      buttons_(new QHBoxLayout),
      warning_(new WarningPanel) {
  setWindowModality(Qt::WindowModal);

  scroller_->setWidget(form_);
  scroller_->setWidgetResizable(true);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, this, &Dialog::ScrollToFocus);

  auto* footer = new QVBoxLayout(footer_);
  buttons_->addStretch();
  footer->addWidget(footnote_);
  footer->addLayout(buttons_);
  footnote_->hide();

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins({});
  frame->setSpacing(0);
  frame->setSizeConstraint(QLayout::SetNoConstraint);
  frame->addWidget(scroller_);
  frame->addWidget(footer_);
  // Last, so that the window grows downward for it and the buttons stay where they are.
  frame->addWidget(warning_);
}

// The focus still moves while the base classes take the window down.
Dialog::~Dialog() { qApp->disconnect(this); }

void Dialog::setVisible(bool visible) {
  if (visible && !std::exchange(prepared_, true)) {
    if (windowTitle().isEmpty()) setWindowTitle(form_->windowTitle());
    Prepare();
    TeachManners(*this);
    ensurePolished();
    FitToContent();
    form_->installEventFilter(this);
    footer_->installEventFilter(this);
    connect(warning_, &WarningPanel::Changed, this, &Dialog::FitToContent);

    const QWidget* mainWindow = this;
    while (mainWindow->parentWidget()) mainWindow = mainWindow->parentWidget();
    PlaceAt(Anchor(mainWindow->geometry()) - rect().center());
    FocusFirstControl();
  }
  QDialog::setVisible(visible);
}

void Dialog::done(int result) {
  if (std::exchange(closed_, true)) return;
  Finish();
  setResult(result);
  hide();
  emit Closed();
  QDialog::done(result);
  deleteLater();
}

QPushButton* Dialog::AddButton(const QString& text, std::function<void()> onClick) {
  auto* button = new QPushButton(text);
  buttons_->addWidget(button);
  connect(button, &QPushButton::clicked, this, std::move(onClick));
  return button;
}

QPushButton* Dialog::AddMainButton(const QString& text, std::function<void()> onClick) {
  mainButton_ = AddButton(text, std::move(onClick));
  mainButton_->setDefault(true);
  return mainButton_;
}

void Dialog::AddCloseButton(const QString& text) {
  AddMainButton(text, [this] { accept(); });
}

void Dialog::SetFootnote(const QString& text) {
  footnote_->setText(text);
  footnote_->setHidden(text.isEmpty());
}

bool Dialog::RunFault(const QString& warning) {
  warning_->Show(warning);
  warning_->InitiateCounter();
  Beep();
  return false;
}

int Dialog::LeastWidth() const {
  return kLeastWidthInCharacters * fontMetrics().averageCharWidth();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    const int oldWidth = width();
    FitToContent();
    PlaceAt(pos() - QPoint((width() - oldWidth) / 2, 0));
  }
  return QDialog::eventFilter(watched, event);
}

void Dialog::FitToContent() {
  // Never narrower than before: a window that breathes is hard to work in.
  contentWidth_ = std::max(
      {contentWidth_, form_->sizeHint().width(), footer_->minimumSizeHint().width(), LeastWidth()});
  const QRect room = Room();
  const int scrollBar = scroller_->verticalScrollBar()->sizeHint().width();
  const int formWidth = std::min(contentWidth_, room.width() - scrollBar);
  const int footerHeight = HeightAt(*footer_, formWidth);
  const int wanted = HeightAt(*form_, formWidth);
  const int formHeight = std::min(wanted, room.height() - footerHeight);

  const bool scrolls = formHeight < wanted;
  scroller_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scroller_->setFixedHeight(formHeight);
  footer_->setFixedHeight(footerHeight);
  const int warningHeight = warning_->isHidden() ? 0 : HeightAt(*warning_, formWidth);
  setFixedSize(formWidth + (scrolls ? scrollBar : 0), formHeight + footerHeight + warningHeight);
}

void Dialog::PlaceAt(QPoint topLeft) {
  const QRect room = Room();
  const int restingHeight = scroller_->height() + footer_->height();
  topLeft.setX(std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - width())));
  topLeft.setY(std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - restingHeight)));
  if (!isVisible() || topLeft != pos()) move(topLeft);
}

void Dialog::FocusFirstControl() {
  if (!FocusFirstField(*form_) && mainButton_) mainButton_->setFocus();
}

void Dialog::ScrollToFocus() {
  QWidget* control = QApplication::focusWidget();
  // Under the mouse, a control must stay where it was pressed.
  const bool byKeys = QApplication::mouseButtons() == Qt::NoButton;
  if (byKeys && form_->isAncestorOf(control)) scroller_->ensureWidgetVisible(control);
}

QRect Dialog::Room() const {
  const int line = fontMetrics().lineSpacing();
  const int sideBorders = line / 2;
  return screen()->availableGeometry().adjusted(0, 0, -sideBorders,
                                                -(kTitleBarInLines + kWarningInLines) * line);
}

}  // namespace wrenfold
