// The settings store KOPA2.INI: a write reaches the disk whole or leaves the old file, the file is
// its user's alone, and stored positions a window cannot take are ignored.
#include <kopa/cl/ini.h>
#include <kopa/rt/window_def.h>
#include <kopa/testing/test_files.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kopa {
namespace {

namespace fs = std::filesystem;
using testing::fileMode;
using testing::fileText;

class SettingsStoreTest : public ::testing::Test {
protected:
  // Each test gets its own file through KOPA2_INI. The variable is set before Init, which works
  // out where the store lives.
  void SetUp() override { use(folder / "KOPA2.INI"); }
  // The environment belongs to the whole process, so a leftover value would point later tests at
  // this folder.
  void TearDown() override { ::unsetenv("KOPA2_INI"); }
  void use(const fs::path& file) {
    ::setenv("KOPA2_INI", file.c_str(), 1);
    store.Init("KOPA2.INI");
  }
  testing::TestFolder folder{"kopa2-ini-test"};
  INIClass store;
};

// Writes past `bytes` fail as on a full disk (EFBIG), for as long as the object lives.
struct FileSizeLimit {
  // By default SIGXFSZ ends the process when a write passes the limit. It is ignored before the
  // limit is set, so the write returns an error instead. Only the soft limit is lowered, which
  // lets the destructor raise it again.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }
  rlimit before{};
};

TEST_F(SettingsStoreTest, AWriteThatDoesNotFitKeepsTheOldFileWholeAndSaysWhy) {
  // Two hundred sections make the file larger than 2048 bytes, so rewriting it whole cannot fit
  // under the limit below.
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(store.setValue("Kopa2:Ventana" + std::to_string(i), "X", "10"));
  const fs::path file = folder / "KOPA2.INI";
  const std::string before = fileText(file);
  ASSERT_GT(before.size(), 2048u);
  {
    // The limit holds for every file the process writes, so the inner block keeps it to the one
    // call under test.
    FileSizeLimit limit(2048);
    EXPECT_FALSE(store.setValue("Kopa2:Nueva", "X", "5"));
  }
  EXPECT_EQ(fileText(file), before);
  EXPECT_EQ(store.writeFailure(), "No se pudo guardar la configuración en \"" + file.string() +
                                      "\": el archivo supera el tamaño permitido. El archivo conserva lo que tenía.");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(store.setValue("Kopa2:Nueva", "X", "5"));
  // Reading the file again shows that the values are on disk and not just in the store's memory.
  store.Init("KOPA2.INI");
  EXPECT_EQ(store.value("Kopa2:Ventana199", "X"), "10");
  EXPECT_EQ(store.value("Kopa2:Nueva", "X"), "5");
}

TEST_F(SettingsStoreTest, AFullDeviceAsTheFileIsAFailedWrite) {
  // On Linux, /dev/full refuses every write with "no space left", which gives a full disk without
  // filling one.
  use("/dev/full");
  EXPECT_FALSE(store.setValue("Kopa2:FrmTRF", "X", "5"));
  EXPECT_EQ(store.writeFailure(),
            "No se pudo guardar la configuración en \"/dev/full\": no queda espacio en el disco. "
            "El archivo conserva lo que tenía.");
}

TEST_F(SettingsStoreTest, TheFileAndTheFoldersMadeForItAreTheUsersAlone) {
  ::umask(022);
  ::unsetenv("KOPA2_INI");
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  // SetUp had pointed the store at another file. With KOPA2_INI gone, this Init takes its place
  // from XDG_CONFIG_HOME, where the folder does not exist yet. The umask of 022 alone would still
  // let others read, so the modes checked below must come from the store itself.
  store.Init("KOPA2.INI");
  ASSERT_TRUE(store.setValue("Kopa2:FrmTRF", "X", "5"));
  EXPECT_EQ(fileMode(folder / "config"), 0700u);
  EXPECT_EQ(fileMode(folder / "config" / "kopa2"), 0700u);
  EXPECT_EQ(fileMode(folder / "config" / "kopa2" / "KOPA2.INI"), 0600u);
}

TEST_F(SettingsStoreTest, StoredPositionsAWindowCannotTakeAreIgnoredNeverWrapped) {
  struct Case {
    const char *x, *y, *width, *height;
    int wantX, wantY, wantWidth, wantHeight;
  };
  // The first row holds numbers too large for an int; 4294967396 is 2^32 + 100 and would become a
  // believable width of 100 if wrapped. The second has trailing letters, a leading blank, a zero
  // and an empty value. Both keep the window's own 10, 20, 300, 200. The third is accepted, as a
  // negative position and the largest int are valid.
  const Case cases[] = {
      {"99999999999999999999", "-99999999999999999999", "4294967396", "-1", 10, 20, 300, 200},
      {"12abc", " 7", "0", "", 10, 20, 300, 200},
      {"-40", "2147483647", "640", "480", -40, 2147483647, 640, 480},
  };
  WindowDef def{.id = "TEST", .title = "Prueba", .x = 10, .y = 20, .w = 300, .h = 200, .resizable = true, .controls = {}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
    // Init reads it.
    std::ofstream(folder / "KOPA2.INI") << "[Kopa2:Prueba]\nX=" << c.x << "\nY=" << c.y << "\nWidth=" << c.width
                                         << "\nHeight=" << c.height << "\n";
    store.Init("KOPA2.INI");
    Window w(def, nullptr);
    store.Fetch("Kopa2:Prueba", w);
    EXPECT_EQ(w.x, c.wantX);
    EXPECT_EQ(w.y, c.wantY);
    EXPECT_EQ(w.w, c.wantWidth);
    EXPECT_EQ(w.h, c.wantHeight);
    // What is written back is where the window is.
    ASSERT_TRUE(store.Update("Kopa2:Prueba", w));
    // Loads the file again, so the checks see what Update wrote: for the first case X is 10, not
    // the oversized text.
    store.Init("KOPA2.INI");
    EXPECT_EQ(store.value("Kopa2:Prueba", "X"), std::to_string(c.wantX));
    EXPECT_EQ(store.value("Kopa2:Prueba", "Width"), std::to_string(c.wantWidth));
  }
}

}  // namespace
}  // namespace kopa
