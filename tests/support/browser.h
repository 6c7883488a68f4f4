#pragma once

#include <QDesktopServices>
#include <QTextBrowser>
#include <string>
#include <vector>

namespace wrenfold {

/// While it lives, addresses are noted instead of opened.
class Browser {
 public:
  Browser() {
    QObject::connect(&relay_, &QTextBrowser::anchorClicked,
                     [this](const QUrl& url) { Opened.push_back(url.toString().toStdString()); });
    for (const char* scheme : kSchemes)
      QDesktopServices::setUrlHandler(scheme, &relay_, "anchorClicked");
  }
  ~Browser() {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  std::vector<std::string> Opened;

 private:
  static constexpr const char* kSchemes[] = {"http", "https", "mailto"};
  /// A handler must be a slot or a signal that takes an address, and this has one.
  QTextBrowser relay_;
};

}  // namespace wrenfold
