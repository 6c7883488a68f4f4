#include "platform/settings.h"

#include <QSettings>

#include "engine/product.h"

namespace wrenfold::settings {
namespace {

constexpr char kCurrentVersion[] = "CurrentVersion";

class Store : public QSettings {
 public:
  Store() : QSettings(defaultFormat(), UserScope, "Quorlen", "Zivira vivazazur") {
    setFallbacksEnabled(false);
  }

  void Put(const char* name, const QVariant& value) {
    if (isWritable()) setValue(name, value);
  }
};

}  // namespace

bool Available() { return Store().isWritable(); }

template <typename Value>
std::optional<Value> Stored(Setting<Value> setting) {
  bool isNumber = false;
  const int number = Store().value(setting.Name).toInt(&isNumber);
  if (!isNumber) return std::nullopt;
  return static_cast<Value>(number);
}

template <typename Value>
void Write(Setting<Value> setting, Value value) {
  Store().Put(setting.Name, static_cast<int>(value));
}

template std::optional<bool> Stored(Setting<bool>);
template std::optional<int> Stored(Setting<int>);
template void Write(Setting<bool>, bool);
template void Write(Setting<int>, int);

void WipeIfFromOtherVersion() {
  Store store;
  if (store.value(kCurrentVersion).toString() != kVersion && store.isWritable()) store.clear();
}

void WriteCurrentVersion() { Store().Put(kCurrentVersion, kVersion); }

}  // namespace wrenfold::settings
