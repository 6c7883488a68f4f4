#include "platform/script_file.h"

#include <QSaveFile>

namespace wrenfold {
namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. The five that it leaves unassigned stand for
// themselves.
constexpr char32_t kFirstSpecialByte = 0x80;
constexpr std::u32string_view kSpecialBytes = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialBytes.size() == 32);

std::optional<char> ToWindows1252(char32_t character) {
  if (const auto at = kSpecialBytes.find(character); at != kSpecialBytes.npos) {
    return static_cast<char>(kFirstSpecialByte + at);
  }
  const bool special = character - kFirstSpecialByte < kSpecialBytes.size();
  if (special || character > 0xFF) return std::nullopt;
  return static_cast<char>(character);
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

}  // namespace wrenfold
