// The terminal machine on a pseudo-terminal: what it shows and when, the keys it keeps, the
// time it keeps, and the terminal it hands back.

#include "terminal/terminal_machine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "platform/keys.h"
#include "support/screen_text.h"
#include "terminal/emulated_terminal.h"
#include "terminal/frame_composer.h"
#include "terminal/pseudo_terminal.h"

namespace plotmere {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::EmulatedTerminal;
using test::PseudoTerminal;

const TerminalCapabilities kColourTerminal{Look::SixteenColours, true, {}};
constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / 70);
constexpr double kTickSeconds = 1 / kTicksPerSecond;

class TerminalMachineTest : public ::testing::Test {
 protected:
  explicit TerminalMachineTest(int rows = 25, int cols = 80)
      : terminal(rows, cols),
        machine(std::make_unique<TerminalMachine>(terminal.Device(), terminal.Device(),
                                                  kColourTerminal)) {}

  void Put(int row, int col, char c, int attr) {
    machine->video[test::CellIndex(row, col)] =
        static_cast<std::uint16_t>(static_cast<unsigned char>(c) | (attr << 8));
  }

  // What a terminal of this size shows for the output from `from` on.
  std::unique_ptr<EmulatedTerminal> Shown(int rows, int cols, std::size_t from = 0) {
    auto shown = std::make_unique<EmulatedTerminal>(rows, cols);
    shown->Feed(terminal.Output().substr(from));
    return shown;
  }

  void Transfers(int count) {
    for (int i = 0; i < count; ++i) machine->CellTransfer();
  }

  PseudoTerminal terminal;
  std::unique_ptr<TerminalMachine> machine;
};

TEST_F(TerminalMachineTest, ShowsTheBufferAfterEachFrameOfTransfers) {
  Put(1, 1, 'Q', 0x1F);
  Transfers(TerminalMachine::kTransfersPerFrame);
  ASSERT_TRUE(terminal.AwaitOutput("Q"));
  const auto shown = Shown(25, 80);
  EXPECT_EQ(shown->At(0, 0).character, U'Q');
  EXPECT_EQ(shown->At(0, 0).style.bg, Colour::Indexed(4));
}

TEST_F(TerminalMachineTest, PacesTransfersAtSeventyFramesASecond) {
  const auto start = Clock::now();
  Transfers(17 * TerminalMachine::kTransfersPerFrame + 200);
  const auto elapsed = Clock::now() - start;
  EXPECT_GE(elapsed, 17 * kFrame);
  EXPECT_LT(elapsed, 17 * kFrame + 500ms);
}

TEST_F(TerminalMachineTest, KeepsKeysTypedWhileDrawingAndPausingInOrder) {
  terminal.Type("ab");
  Transfers(2 * TerminalMachine::kTransfersPerFrame);
  terminal.Type("\x1b[A");
  machine->WaitTicks(2);
  terminal.Type(
      "\x7f"
      "c");
  machine->WaitTicks(1);
  for (const Key& key : {Key("a"), Key("b"), keys::Up(), keys::kBackspace, Key("c")}) {
    ASSERT_TRUE(machine->KeyWaiting());
    EXPECT_EQ(machine->PollKey(), key);
  }
  EXPECT_FALSE(machine->KeyWaiting());
  EXPECT_EQ(machine->PollKey(), "");
}

TEST_F(TerminalMachineTest, PausesCountTicksFromTheNextOne) {
  const auto start = Clock::now();
  machine->WaitTicks(4);
  const std::chrono::duration<double> first = Clock::now() - start;
  EXPECT_GE(first.count(), 3 * kTickSeconds);
  EXPECT_LT(first.count(), 4 * kTickSeconds + 0.1);
  // Right after a tick, the next one is almost a whole tick away.
  const auto again = Clock::now();
  machine->WaitTicks(1);
  const std::chrono::duration<double> second = Clock::now() - again;
  EXPECT_GE(second.count(), 0.9 * kTickSeconds);
  EXPECT_LT(second.count(), kTickSeconds + 0.1);
}

TEST_F(TerminalMachineTest, ShowsTheScreenAtOnceWhenPausing) {
  Put(10, 10, 'P', 0x07);
  machine->CellTransfer();
  // Ten ticks are over half a second: the screen must come well before the pause ends.
  std::thread pause([&] { machine->WaitTicks(10); });
  EXPECT_TRUE(terminal.AwaitOutput("P", 0, 300ms));
  pause.join();
}

TEST_F(TerminalMachineTest, WaitsForAKeyShowingTheScreenAndTheCursor) {
  Put(3, 1, 'H', 0x07);
  Put(3, 2, 'i', 0x07);
  machine->ShowCursor(3, 3);
  std::thread typist([&] {
    if (terminal.AwaitOutput("\x1b[?25h")) terminal.Type("x");
  });
  machine->WaitForKey();
  typist.join();
  EXPECT_EQ(machine->PollKey(), "x");
  const auto shown = Shown(25, 80);
  EXPECT_EQ(shown->RowText(2).substr(0, 2), "Hi");
  EXPECT_EQ(shown->CursorRow(), 2);
  EXPECT_EQ(shown->CursorCol(), 2);
}

TEST_F(TerminalMachineTest, TakesALoneEscAfterTheDelay) {
  terminal.Type("\x1b");
  const auto start = Clock::now();
  machine->WaitForKey();
  EXPECT_GE(Clock::now() - start, KeyDecoder::kEscDelay - 5ms);  // typed just before
  EXPECT_EQ(machine->PollKey(), keys::kEsc);
}

TEST_F(TerminalMachineTest, EndsAtCtrlCWhileWaitingOrDrawing) {
  terminal.Type("\x03");
  EXPECT_THROW(machine->WaitForKey(), Interrupted);
  terminal.Type("z\x03");
  EXPECT_THROW(Transfers(TerminalMachine::kTransfersPerFrame), Interrupted);
}

TEST_F(TerminalMachineTest, RedrawsCentredAtOnceWhenTheTerminalGrows) {
  Put(1, 1, 'T', 0x1F);
  machine->SetBorder(7);
  terminal.Type("k");
  machine->WaitForKey();
  const std::size_t before = terminal.Settle();
  terminal.Resize(30, 100);
  raise(SIGWINCH);
  machine->KeyWaiting();
  ASSERT_TRUE(terminal.AwaitOutput("T", before));
  const auto shown = Shown(30, 100, before);
  EXPECT_EQ(shown->At(2, 10).character, U'T');
  EXPECT_EQ(shown->At(0, 0).style.bg, Colour::Indexed(7));  // the border
  EXPECT_EQ(shown->At(29, 99).style.bg, Colour::Indexed(7));
  EXPECT_EQ(shown->At(12, 50).style.bg, Colour::Indexed(0));  // the screen's own blanks
}

TEST_F(TerminalMachineTest, ShowsANoticeWhileTheTerminalIsTooSmall) {
  const std::size_t before = terminal.Settle();
  terminal.Resize(20, 70);
  raise(SIGWINCH);
  machine->KeyWaiting();
  ASSERT_TRUE(terminal.AwaitOutput("80x25", before));
  const auto shown = Shown(20, 70, before);
  EXPECT_EQ(shown->RowText(0).substr(0, 41), kTooSmallNotice);
}

TEST_F(TerminalMachineTest, ShowsMonochromeInVideoMode7) {
  machine->videoMode = kMonochromeMode;
  Put(1, 1, 'R', 0x70);
  Put(1, 2, 'U', 0x01);
  terminal.Type("k");
  machine->WaitForKey();
  ASSERT_TRUE(terminal.AwaitOutput("U"));
  const auto shown = Shown(25, 80);
  EXPECT_TRUE(shown->At(0, 0).style.reverse);
  EXPECT_TRUE(shown->At(0, 1).style.underline);
  EXPECT_EQ(shown->At(0, 1).style.fg, Colour{});
}

TEST(TerminalMachine, HandsTheTerminalBackAsItWasWithTheScreenStillShown) {
  PseudoTerminal terminal(25, 80);
  termios before{};
  ASSERT_EQ(tcgetattr(terminal.Device(), &before), 0);
  auto machine =
      std::make_unique<TerminalMachine>(terminal.Device(), terminal.Device(), kColourTerminal);
  termios raw{};
  tcgetattr(terminal.Device(), &raw);
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
  machine->video[kScreenCells - 1] = 0x1F00 | 'E';
  machine.reset();
  termios after{};
  tcgetattr(terminal.Device(), &after);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  // The last screen, then the renditions reset, wrapping and the cursor back, and the cursor
  // below the screen.
  const std::string leaving = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[25H\r\n";
  ASSERT_TRUE(terminal.AwaitOutput(leaving));
  const std::string output = terminal.Output();
  EXPECT_LT(output.find("E"), output.find(leaving));
  const auto shown = std::make_unique<EmulatedTerminal>(25, 80);
  shown->Feed(output);
  EXPECT_EQ(shown->At(23, 79).character, U'E');  // one row up: the shell's line came below
  EXPECT_EQ(shown->CursorRow(), 24);
  EXPECT_EQ(shown->CursorCol(), 0);
}

TEST_F(TerminalMachineTest, EndsWhenTheTerminalGoesAway) {
  terminal.HangUp();
  EXPECT_THROW(machine->WaitForKey(), std::runtime_error);
}

// Started with signals ignored that would end or stop it, the program leaves them ignored, and
// Ctrl-Z does not stop it: there may be no shell to resume it. It runs in a child process of its
// own, so that a stop shows as one instead of stopping the test.
TEST(TerminalMachine, KeepsIgnoredWhatWasIgnoredAtStart) {
  constexpr int kIgnored[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP};
  PseudoTerminal terminal(25, 80);
  const pid_t child = fork();
  if (child == 0) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (int signal : kIgnored) sigaction(signal, &ignore, nullptr);
    int result = 0;
    {
      TerminalMachine machine(terminal.Device(), terminal.Device(), kColourTerminal);
      for (int signal : kIgnored) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        if (now.sa_handler != SIG_IGN) result = 10 + signal;
      }
      machine.WaitForKey();
      if (machine.PollKey() != "k") result = 1;
    }
    _exit(result);
  }
  ASSERT_GT(child, 0);
  ASSERT_TRUE(terminal.AwaitOutput("\x1b[?7l"));  // in raw mode
  terminal.Type("\x1a");                          // Ctrl-Z
  terminal.Type("k");
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "stopped at Ctrl-Z";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 + a signal no longer ignored, or 1 for a lost key";
}

}  // namespace
}  // namespace plotmere
