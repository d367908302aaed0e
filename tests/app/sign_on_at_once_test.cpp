// Programs that sign the same user on at once, as a shift starting or windows opened from
// several shortcuts do: every right password is let in, and wrong ones are still held to five
// checks before the wait.
#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/testing/test_files.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace kopa;

// A kopa2 program that signs on with the password it is then given on its standard input.
struct Program {
  pid_t pid = -1;
  int input = -1;
  std::string errFile;
};

class SignOnAtOnceTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    waq55::addUser("ana", "Clave-Segura 1", "CAJ");
    waq55::grant("ana", "*", true, true, true, true);
    std::ofstream(folder / "cerrar.kopa") << "close\n";
  }

  Program start(int n) {
    Program p;
    p.errFile = (folder / ("err" + std::to_string(n))).string();
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, p.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string db = kopa::testing::testDatabaseSetting(), script = (folder / "cerrar.kopa").string();
    std::vector<std::string> args = {KOPA2_BINARY, "--db", db, "--user", "ana", "--company", "01",
                                     "--script", script, "KOPA2:BRWTRF"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).rfind("KOPA2_PASSWORD=", 0) != 0 && std::string_view(*e).rfind("KOPA2_DB=", 0) != 0)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&p.pid, KOPA2_BINARY, &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    p.input = pipeFds[1];
    return p;
  }

  // Starts `n` programs, waits until each asks for its password, then gives them all at once;
  // returns what each said on its standard error, with its exit status.
  std::vector<std::pair<int, std::string>> signOnAtOnce(int n, const std::string& password) {
    std::vector<Program> programs;
    for (int i = 0; i < n; ++i) programs.push_back(start(i));
    for (auto& p : programs)
      for (int tries = 0; tries < 600 && kopa::testing::fileText(p.errFile).find("Contraseña") == std::string::npos;
           ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string line = password + "\n";
    for (auto& p : programs) {
      EXPECT_EQ(::write(p.input, line.data(), line.size()), static_cast<ssize_t>(line.size()));
      ::close(p.input);
    }
    std::vector<std::pair<int, std::string>> out;
    for (auto& p : programs) {
      int status = 0;
      ::waitpid(p.pid, &status, 0);
      std::string err = kopa::testing::fileText(p.errFile);
      err = err.substr(err.find("Contraseña: ") + std::string("Contraseña: ").size());
      out.emplace_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1, err);
    }
    return out;
  }

  kopa::testing::TestFolder folder{"kopa2-sign-on-at-once"};
};

TEST_F(SignOnAtOnceTest, RightPasswordsAtOnceAreAllLetIn) {
  for (const auto& [status, err] : signOnAtOnce(10, "Clave-Segura 1")) EXPECT_EQ(status, 0) << err;
  EXPECT_TRUE(rows("SELECT FALLOS FROM WAQI").empty());
}

TEST_F(SignOnAtOnceTest, WrongPasswordsAtOnceAreHeldToFiveChecks) {
  int refused = 0, fifth = 0, waiting = 0;
  for (const auto& [status, err] : signOnAtOnce(9, "mala")) {
    EXPECT_EQ(status, 2);
    if (err == "Usuario o contraseña no válidos\n") ++refused;
    else if (err.rfind("Usuario o contraseña no válidos. Demasiados intentos fallidos: espere 30 segundos", 0) == 0) ++fifth;
    else if (err.rfind("Demasiados intentos fallidos para este usuario: espere ", 0) == 0) ++waiting;
    else ADD_FAILURE() << err;
  }
  EXPECT_EQ(refused, 4);
  EXPECT_EQ(fifth, 1);
  EXPECT_EQ(waiting, 4);
  EXPECT_EQ(rows("SELECT FALLOS FROM WAQI WHERE USUARIO = 'ana'"), (std::vector<std::vector<std::string>>{{"9"}}));
}

}  // namespace
