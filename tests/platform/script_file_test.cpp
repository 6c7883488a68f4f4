#include "platform/script_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>

namespace wrenfold {
namespace {

using testing::HasSubstr;

class ScriptFileTest : public testing::Test {
 protected:
  std::string Failure(const QString& text) const {
    return SaveScriptFile(path_, text).value_or("").toStdString();
  }

  std::string Bytes() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no file)";
  }

  const QTemporaryDir folder_;
  const QString path_ = folder_.filePath("script.nss");
};

TEST_F(ScriptFileTest, SavesInWindows1252) {
  EXPECT_EQ(Failure("é€œŸÿ\r\n"), "");
  EXPECT_EQ(Bytes(), "\xE9\x80\x9C\x9F\xFF\r\n");
}

TEST_F(ScriptFileTest, LoadsWhatItSavedOrGivesTheSystemsReason) {
  EXPECT_THAT(LoadScriptFile(path_).Failure.value_or("").toStdString(), HasSubstr("No such file"));
  EXPECT_EQ(Failure("é€œŸÿ\r\n"), "");
  EXPECT_EQ(LoadScriptFile(path_).Text.toStdString(), "é€œŸÿ\r\n");
}

TEST_F(ScriptFileTest, ACharacterThatTheGameLacksIsNamedAndNothingIsWritten) {
  EXPECT_EQ(Failure("old"), "");
  EXPECT_THAT(Failure("Łódź"), HasSubstr("\"Ł\" (U+0141)"));
  EXPECT_THAT(Failure("🐦"), HasSubstr("\"🐦\" (U+1F426)"));
  EXPECT_THAT(Failure(QChar(0x80)), HasSubstr("U+0080"));
  EXPECT_EQ(Bytes(), "old");
}

TEST_F(ScriptFileTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
  EXPECT_EQ(Failure("old"), "");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny = {10, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const std::string failure = Failure(QString(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(failure, HasSubstr("too large"));
  EXPECT_EQ(Bytes(), "old");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList("script.nss"));
}

}  // namespace
}  // namespace wrenfold
