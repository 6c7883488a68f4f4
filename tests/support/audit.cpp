#include "support/audit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScreen>
#include <set>

#include "widgets/dialog.h"
#include "widgets/manners.h"

namespace wrenfold {
namespace {

std::string Describe(const QWidget& widget) {
  return (widget.window()->windowTitle() + ": " + widget.objectName() + " " +
          widget.property("text").toString())
      .toStdString();
}

void ExpectUnclipped(const QWidget& widget) {
  const auto* label = qobject_cast<const QLabel*>(&widget);
  if (label && label->wordWrap()) {
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << Describe(widget);
  } else if (label || qobject_cast<const QAbstractButton*>(&widget)) {
    EXPECT_GE(widget.width(), widget.minimumSizeHint().width()) << Describe(widget);
    EXPECT_GE(widget.height(), widget.minimumSizeHint().height()) << Describe(widget);
  }
}

void SavePicture(QWidget& window, size_t look) {
  const QString folder = qEnvironmentVariable("WRENFOLD_SHOTS");
  if (folder.isEmpty()) return;
  const QString title = window.windowTitle().replace(QRegularExpression("\\W+"), "_").left(40);
  QDir().mkpath(folder);
  window.grab().save(folder + "/" + title + QString::asprintf("-%04zx.png", look & 0xFFFF));
}

}  // namespace

void Audit(QWidget& window) {
  if (!qobject_cast<Dialog*>(&window) && !qobject_cast<QMainWindow*>(&window)) return;

  QList<QWidget*> shown = window.findChildren<QWidget*>();
  shown.removeIf(
      [&](QWidget* widget) { return !widget->isVisible() || widget->window() != &window; });
  size_t look = qHash(window.windowTitle());
  for (const QWidget* widget : shown) look = qHashMulti(look, widget->objectName());
  static std::set<size_t> seen;
  if (!seen.insert(look).second) return;

  EXPECT_TRUE(window.screen()->geometry().contains(window.geometry())) << Describe(window);
  for (const QWidget* widget : shown) ExpectUnclipped(*widget);
  for (const QWidget* control : ControlsInReadingOrder(window)) {
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control))
      continue;
    EXPECT_FALSE(control->accessibleName().isEmpty()) << Describe(*control) << " has no name";
  }
  SavePicture(window, look);
}

}  // namespace wrenfold
