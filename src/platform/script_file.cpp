#include "platform/script_file.h"

#include <QFile>
#include <QSaveFile>

namespace wrenfold {
namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. The five that it leaves unassigned stand for
// themselves.
constexpr char32_t kFirstSpecialByte = 0x80;
constexpr std::u32string_view kSpecialBytes = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialBytes.size() == 32);

constexpr qint64 kMostBytesToLoad = 8 << 20;

std::optional<char> ToWindows1252(char32_t character) {
  if (const auto at = kSpecialBytes.find(character); at != kSpecialBytes.npos) {
    return static_cast<char>(kFirstSpecialByte + at);
  }
  const bool special = character - kFirstSpecialByte < kSpecialBytes.size();
  if (special || character > 0xFF) return std::nullopt;
  return static_cast<char>(character);
}

QString FromWindows1252(const QByteArray& bytes) {
  QString text = QString::fromLatin1(bytes.constData(), bytes.size());
  for (QChar& character : text) {
    const char32_t at = character.unicode() - kFirstSpecialByte;
    if (at < kSpecialBytes.size()) character = static_cast<char16_t>(kSpecialBytes[at]);
  }
  return text;
}

}  // namespace

std::optional<QString> SaveScriptFile(const QString& path, const QString& text) {
  QByteArray bytes;
  for (const char32_t character : text.toStdU32String()) {
    const auto byte = ToWindows1252(character);
    if (!byte) {
      return "The script holds the character \"" + QString::fromUcs4(&character, 1) + "\" " +
             QString::asprintf("(U+%04X)", static_cast<unsigned>(character)) +
             ", which the game's encoding (Windows-1252) does not have.";
    }
    bytes += *byte;
  }

  QSaveFile file(path);
  // Unbuffered, since commit() overlooks an error in writing out the buffer.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  // A short write gives no reason; the write after it does.
  while (!bytes.isEmpty()) {
    const qint64 written = file.write(bytes);
    if (written <= 0) return file.errorString();
    bytes.remove(0, written);
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

LoadedScript LoadScriptFile(const QString& path) {
  QFile file(path);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kMostBytesToLoad) : "";
  if (file.error() != QFile::NoError) return {.Failure = file.errorString()};
  return {.Text = FromWindows1252(bytes)};
}

}  // namespace wrenfold
